/*
 * Finds the built library, and calls ModuleEntry after the library member has opened it and
 * ModuleExit before it closes.
 */
#include "Bundle.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

namespace test
{

juce::File getLibrary()
{
    return builtFile (KARVENTO_LIBRARY);
}

bool isLibraryLoaded()
{
    // RTLD_NOLOAD loads nothing, but a handle it returns still counts as a reference, hence the
    // dlclose.
    auto* handle = dlopen (getLibrary().getFullPathName().toRawUTF8(), RTLD_LAZY | RTLD_NOLOAD);

    if (handle != nullptr)
        dlclose (handle);

    return handle != nullptr;
}

LoadedLibrary::LoadedLibrary()
{
    EXPECT_TRUE (getFunction<bool (void*)> ("ModuleEntry") (library.getNativeHandle()));
}

LoadedLibrary::~LoadedLibrary()
{
    EXPECT_TRUE (getFunction<bool()> ("ModuleExit")());
}

} // namespace test
