#pragma once

#include "Images.h"
#include "Source/gui/KarventoLookAndFeel.h"

namespace test
{

/** The look-and-feel with a knob of the editor's size. */
struct KnobUnderTest
{
    static constexpr int side = 228;
    static constexpr float unit = side / 253.8683f;
    static constexpr juce::Point<float> centre { 0.5f * side, 0.5f * side };

    static karvento::KnobGeometry geometry (float scale = 1.0f) { return { { side, side }, scale }; }

    /** A paint that comes long enough after the last one for the throttle to let it through. */
    void draw (juce::Graphics& g, float pos)
    {
        look.lastRenderMs = -1.0e9;
        look.drawRotarySlider (g, 0, 0, side, side, pos, 0.0f, 0.0f, slider);
    }

    juce::Image paint (float pos, float scale = 1.0f)
    {
        return drawn (side, side, scale, [&] (juce::Graphics& g) { draw (g, pos); });
    }

    karvento::KarventoLookAndFeel look;
    juce::Slider slider;
};

} // namespace test
