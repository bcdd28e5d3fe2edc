#pragma once

#include <juce_graphics/juce_graphics.h>

/*  The editor's six pictures. Their sizes and radii are what the drawing code and its tests rely on. */
namespace artwork
{

juce::Image paintPanel (juce::Typeface::Ptr);
juce::Image paintLitRing();
juce::Image paintSheenRing();
juce::Image paintFace();
juce::Image paintPointerFilmstrip();
juce::Image paintDotSocket();

} // namespace artwork
