#pragma once

#include <juce_graphics/juce_graphics.h>

#include <ostream>

/*  So that GoogleTest shows JUCE's values in a failure, and not their bytes. */
namespace juce
{

inline void PrintTo (const String& text, std::ostream* out)
{
    *out << text.quoted();
}

inline void PrintTo (const Rectangle<int>& area, std::ostream* out)
{
    *out << area.toString();
}

} // namespace juce
