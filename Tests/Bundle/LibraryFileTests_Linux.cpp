/*
 * Has nm list the library's dynamic symbols, sorted by name, and expects nothing but the three
 * entry points of a VST3 module on Linux.
 */
#include "Tests/Support/Bundle.h"

#include <gtest/gtest.h>

namespace test
{

TEST (LibraryFile, ExportsOnlyTheEntryPoints)
{
    juce::ChildProcess nm;
    ASSERT_TRUE (nm.start ({ "nm", "--dynamic", "--defined-only", "--just-symbols", getLibrary().getFullPathName() }));

    EXPECT_EQ (nm.readAllProcessOutput(), "GetPluginFactory\nModuleEntry\nModuleExit\n");
}

} // namespace test
