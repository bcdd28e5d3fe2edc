#pragma once

#include <juce_graphics/juce_graphics.h>

#include <cmath>

/*  The colours and the geometry that the editor's components and its artwork share. */
namespace karvento
{

inline const juce::Colour accentColour { 0xffffc460 }; // amber
inline const juce::Colour coreColour { 0xfffff6e0 };   // warm white

/*  Lengths are in design units. Each component scales them by its unit: its width in pixels over its design width. */
namespace design
{
    constexpr float windowWidth = 450.0f;

    constexpr juce::Point<float> dotScaleCentre { 224.82f, 299.13f };
    constexpr float dotScaleWidth = 312.04f;
    constexpr float dotRingRadius = 147.02f;

    constexpr juce::Point<float> knobCentre { 224.57f, 298.974f };
    constexpr float knobWidth = 253.8683f;
    constexpr float ringDiameter = 243.8683f;
    constexpr float faceDiameter = 199.9172f;

    constexpr int numPointerFrames = 27;

    /** The knob turns from the lower left, over the top, to the lower right. Angles run anticlockwise from the right.
     */
    constexpr float sweepStartDegrees = 220.0f;
    constexpr float sweepDegrees = 260.0f;

    /** The point on a circle to which the knob points at a position from 0 to 1. */
    inline juce::Point<float> pointOnSweep (juce::Point<float> centre, float radius, float position)
    {
        const auto angle = juce::degreesToRadians (sweepStartDegrees - position * sweepDegrees);
        return { centre.x + std::cos (angle) * radius, centre.y - std::sin (angle) * radius };
    }
} // namespace design

} // namespace karvento
