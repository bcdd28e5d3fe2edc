#pragma once

#include "Shading.h"

namespace artwork
{

/** A line of capitals as a shape that can be asked about any point. Everything is in design units. */
class Lettering
{
public:
    /** tracking is the extra room between letters, in font heights. */
    Lettering (juce::Typeface::Ptr, const juce::String& text, Point centre, float fontHeight, float tracking);

    juce::Rectangle<float> getBounds() const { return bounds; }

    /** The distance from the nearest edge of a letter: positive inside, and never less than -reach. */
    float depthAt (Point) const;

    static constexpr float reach = 6.0f;

private:
    juce::Rectangle<float> bounds;
    std::vector<juce::Line<float>> edges;
};

} // namespace artwork
