/*
 * Checks the exports, the architecture and the imports of the library from the bytes of its file,
 * without loading it. The DOS header leads to the main headers, these to the section table, and
 * atAddress uses that table to turn the addresses found in the file into places in bytes. Every
 * pointer the helpers return leads into bytes and is valid only as long as the fixture. The
 * version resource is read through Windows' own functions instead.
 */
#include "Tests/Support/Bundle.h"

#include <gmock/gmock.h>
#include <span>
#include <windows.h>

namespace test
{
namespace
{
    /** The library's file, read as it lies on the disk. */
    struct LibraryFile : testing::Test
    {
        void SetUp() override { ASSERT_TRUE (getLibrary().loadFileAsData (bytes)); }

        template <typename Type>
        const Type* atOffset (size_t offset) const
        {
            return juce::unalignedPointerCast<const Type*> (bytes.begin() + offset);
        }

        const IMAGE_NT_HEADERS64* getHeaders() const
        {
            // The DOS header at the very start of the file holds the offset of the main headers.
            return atOffset<IMAGE_NT_HEADERS64> ((size_t) atOffset<IMAGE_DOS_HEADER> (0)->e_lfanew);
        }

        std::span<const IMAGE_SECTION_HEADER> getSections() const
        {
            // The section table begins right behind the main headers, so adding one to their
            // pointer steps over them.
            return { reinterpret_cast<const IMAGE_SECTION_HEADER*> (getHeaders() + 1),
                     getHeaders()->FileHeader.NumberOfSections };
        }

        /** What will lie at this distance from the library's start once it is loaded. */
        template <typename Type>
        const Type* atAddress (DWORD address) const
        {
            // The subtraction is unsigned, so one comparison checks both ends. With a section at
            // 0x3000 whose data begin at 0x1C00 in the file, address 0x3010 gives 0x10 and thus
            // offset 0x1C10. For a section at 0x4000 it wraps around to 0xFFFFF010, which is
            // larger than any section.
            for (const auto& section : getSections())
                if (address - section.VirtualAddress < section.SizeOfRawData)
                    return atOffset<Type> (section.PointerToRawData + address - section.VirtualAddress);

            throw std::out_of_range ("an address in no section");
        }

        template <typename Type>
        const Type* getDirectory (int index) const
        {
            // A directory that the file lacks has the address 0. That lies before the first
            // section, so the lookup throws and the test fails.
            return atAddress<Type> (getHeaders()->OptionalHeader.DataDirectory[index].VirtualAddress);
        }

        juce::MemoryBlock bytes;
    };
} // namespace

TEST_F (LibraryFile, ExportsOnlyTheEntryPointsUnderItsModuleName)
{
    const auto* exports = getDirectory<IMAGE_EXPORT_DIRECTORY> (IMAGE_DIRECTORY_ENTRY_EXPORT);
    std::vector<std::string> names;

    // Two lookups are needed: the table holds addresses, and each of them leads to a name. The
    // linker sorts the table, because Windows searches it by halves, so the order expected below
    // is alphabetical.
    for (const auto name : std::span (atAddress<DWORD> (exports->AddressOfNames), exports->NumberOfNames))
        names.emplace_back (atAddress<char> (name));

    EXPECT_STREQ (atAddress<char> (exports->Name), "KARVENTO.dll");
    EXPECT_THAT (names, testing::ElementsAre ("ExitDll", "GetPluginFactory", "InitDll"));
    // Also counts functions that are exported by number alone and so don't show up among the
    // names.
    EXPECT_EQ (exports->NumberOfFunctions, 3u);
}

TEST_F (LibraryFile, IsAStripped64BitLibrary)
{
    EXPECT_EQ (getHeaders()->FileHeader.Machine, IMAGE_FILE_MACHINE_AMD64);
    EXPECT_EQ (getHeaders()->FileHeader.NumberOfSymbols, 0u);

    // The names of debugging sections are too long for the header, which then holds a slash and a number.
    for (const auto& section : getSections())
        EXPECT_NE (section.Name[0], '/');
}

TEST_F (LibraryFile, ImportsOnlyWindowsOwnLibraries)
{
    const auto windowsOwn = juce::StringArray::fromTokens (
        "advapi32 comctl32 comdlg32 d2d1 d3d11 dbghelp dcomp dwmapi dwrite dxgi gdi32 imm32 kernel32 ole32 oleaut32 "
        "shell32 shlwapi user32 version wininet winmm ws2_32",
        false);
    const auto* imports = getDirectory<IMAGE_IMPORT_DESCRIPTOR> (IMAGE_DIRECTORY_ENTRY_IMPORT);
    ASSERT_NE (imports->Name, 0u);

    // The table has no length; an entry without a name ends it. The assertion above rules out a
    // table that is empty from the start, for which the loop would check nothing.
    for (; imports->Name != 0; ++imports)
    {
        // Windows ignores case in these names but the list doesn't, and it leaves out the ending:
        // KERNEL32.dll becomes kernel32.
        const auto name = juce::String (atAddress<char> (imports->Name)).toLowerCase().dropLastCharacters (4);
        EXPECT_TRUE (windowsOwn.contains (name) || name.startsWith ("api-ms-win-")) << name;
    }
}

TEST_F (LibraryFile, CarriesItsVersionResource)
{
    const auto path = getLibrary().getFullPathName();
    std::vector<char> resource (GetFileVersionInfoSizeW (path.toWideCharPointer(), nullptr));
    ASSERT_TRUE (GetFileVersionInfoW (path.toWideCharPointer(), 0, (DWORD) resource.size(), resource.data()));

    const auto query = [&] (const juce::String& key)
    {
        // Will point into resource, so what query returns must not be used after that is gone.
        void* value = nullptr;

        if (UINT size = 0; ! VerQueryValueW (resource.data(), key.toWideCharPointer(), &value, &size))
            throw std::out_of_range ("no " + key.toStdString());

        return value;
    };

    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*> (query ("\\"));
    // Each half packs two numbers of 16 bits: 0x10000 is 1 and 0, and the lower half is 0 and 0,
    // which makes 1.0.0.0.
    EXPECT_EQ (std::pair (fixed->dwFileVersionMS, fixed->dwFileVersionLS), std::pair (0x10000ul, 0ul));

    const auto* translation = static_cast<const WORD*> (query ("\\VarFileInfo\\Translation"));
    // The language and the code page. In hexadecimal they are 0409 and 04E4, which together form
    // the key 040904E4 that the texts below are filed under.
    EXPECT_THAT (std::vector (translation, translation + 2), testing::ElementsAre (0x0409, 1252));

    for (const auto& [key, text] : { std::pair { "CompanyName", L"MIRDAL DSP" },
                                     { "FileDescription", L"KARVENTO" },
                                     { "FileVersion", L"1.0.0" },
                                     { "ProductName", L"KARVENTO" },
                                     { "ProductVersion", L"1.0.0" } })
        EXPECT_STREQ (static_cast<const wchar_t*> (query (juce::String ("\\StringFileInfo\\040904E4\\") + key)), text);
}

} // namespace test
