#pragma once

#include <juce_core/juce_core.h>

/*  Where the build left the plug-in, and what the operating system says about its library. */
namespace test
{

/** The build gives its own machine's paths; under Wine, those lie on the current drive. */
inline juce::File builtFile (const char* path)
{
    return juce::File::getCurrentWorkingDirectory().getChildFile (juce::CharPointer_UTF8 (path));
}

inline juce::File getBundle()
{
    return builtFile (KARVENTO_BUNDLE);
}

juce::File getLibrary();
bool isLibraryLoaded();

/** Loads the library and calls its entry point as a host does, and undoes both when destroyed. */
class LoadedLibrary
{
public:
    LoadedLibrary();
    ~LoadedLibrary();

    template <typename Signature>
    Signature* getFunction (const char* name)
    {
        return reinterpret_cast<Signature*> (library.getFunction (name));
    }

private:
    juce::DynamicLibrary library { getLibrary().getFullPathName() };
};

} // namespace test
