/*
 * Builds saved states for the tests, from the XML text outwards: a value goes into a PARAM
 * element, that into the Parameters root, and that into a binary wrapper with a length. Each layer
 * has its own function, so a test can break one and keep the rest well formed. Text goes in
 * without escaping.
 */
#pragma once

#include <juce_core/juce_core.h>

#include <string>

/*  Saved states, put together byte by byte. They are strings so that a failed comparison can be read. */
namespace test
{

// Puts the lowest byte first: 258 in 4 bytes becomes 2, 1, 0, 0. numBytes can be 8 at most, as a
// wider shift of a 64-bit value is undefined.
inline std::string littleEndian (uint64_t value, int numBytes)
{
    std::string bytes;

    for (int i = 0; i < numBytes; ++i)
        bytes += (char) (value >> (8 * i));

    return bytes;
}

inline std::string wrapped (const std::string& text)
{
    // The length leaves out the final zero byte.
    return "VC2!" + littleEndian (text.size(), 4) + text + '\0';
}

inline std::string dryWetChild (const std::string& value)
{
    return R"(<PARAM id="drywet" value=")" + value + R"("/>)";
}

inline std::string stateWithRoot (const std::string& root)
{
    return wrapped (R"(<?xml version="1.0" encoding="UTF-8"?> )" + root);
}

inline std::string stateWithChildren (const std::string& children)
{
    return stateWithRoot ("<Parameters>" + children + "</Parameters>");
}

inline std::string stateWithValue (const std::string& value)
{
    return stateWithChildren (dryWetChild (value));
}

/** What the VST3 client appends to the processor's state. */
inline std::string bypassData (bool bypassed)
{
    using namespace std::string_literals;

    // The s suffix keeps the zero bytes inside the literal, where a plain C string would end at
    // the first. The tree is 29 bytes long, and that number follows it.
    const auto tree = "JUCEPrivateData\0\1\1Bypass\0\1\1"s + (bypassed ? '\2' : '\3') + '\0';
    return std::string (8, '\0') + tree + littleEndian (tree.size(), 8) + "JUCEPrivateData";
}

inline std::string toString (const juce::MemoryBlock& block)
{
    // Takes the whole range, so zero bytes survive.
    return { block.begin(), block.end() };
}

inline juce::MemoryBlock toBlock (const std::string& bytes)
{
    return { bytes.data(), bytes.size() };
}

/** Damages the bytes in a few places, blindly or with pieces that mean something to a parser. */
inline std::string mutated (std::string bytes, juce::Random& random)
{
    // clang-format off
    static const char* const pieces[] {
        "<", ">", "/>", "</", "<a>", "\"", "'", "=", " ", ";", "&", "&#", "&#x", "&#xffffffff;", "&lt;", "&<a b='", "<!--",
        "-->", "<?", "?>", "<![CDATA[", "]]>", "<!DOCTYPE a [<!ENTITY e '&e;'>]>", "&e;", "nan", "-inf", "e39", "-", ".",
        "99999999999", "e99999999999", "base64:", " base64:b='-1.'", " id='drywet'", " value='NaN'", "<PARAM id='drywet'/>",
        "\xc3", "\xf0", "\xff\xff\xff\x7f", "\xc3\xa9"
    };
    // clang-format on

    for (auto edits = 1 + random.nextInt (4); edits > 0 && ! bytes.empty(); --edits)
    {
        // Lies inside the string, so none of the edits below can throw for its position. The
        // loop's check for emptiness keeps the range above zero.
        const auto place = (size_t) random.nextInt ((int) bytes.size());
        const auto length = (size_t) random.nextInt (12);
        const auto kind = random.nextInt (10);

        // Kinds 0 and 1 overwrite up to 11 bytes with a piece, and 2 to 4 insert one. Then come a
        // random byte, a repeated stretch of up to 44 bytes, a short deletion and, for 9, cutting
        // off the whole tail.
        if (kind < 5)
            bytes.replace (place, kind < 2 ? length : 0, pieces[random.nextInt ((int) std::size (pieces))]);
        else if (kind < 7)
            bytes[place] = (char) random.nextInt (256);
        else if (kind == 7)
            bytes.insert (place, bytes.substr (place, 4 * length));
        else
            bytes.erase (place, kind == 8 ? length : bytes.size());
    }

    return bytes;
}

} // namespace test
