/*
 * Finds the library inside the bundle, and calls InitDll after the library member has opened it
 * and ExitDll before it closes.
 */
#include "Bundle.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace test
{

juce::File getLibrary()
{
    return getBundle().getChildFile ("Contents/x86_64-win/KARVENTO.vst3");
}

bool isLibraryLoaded()
{
    return GetModuleHandleW (L"KARVENTO.vst3") != nullptr;
}

LoadedLibrary::LoadedLibrary()
{
    EXPECT_TRUE (getFunction<bool()> ("InitDll")());
}

LoadedLibrary::~LoadedLibrary()
{
    EXPECT_TRUE (getFunction<bool()> ("ExitDll")());
}

} // namespace test
