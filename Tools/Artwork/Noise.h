#pragma once

#include "Shading.h"

namespace artwork
{

/** Smooth noise from -1 to 1 with features about one unit across, the same on every run. It repeats after
    periodX units of x, so that it can be wrapped around a circle.
*/
inline float noise (float x, float y, int periodX = 1 << 20)
{
    const auto atCorner = [periodX] (int column, int row)
    {
        auto bits =
            (juce::uint32) juce::negativeAwareModulo (column, periodX) * 0x9e3779b1u + (juce::uint32) row * 0x85ebca77u;

        for (const auto multiplier : { 0x7feb352du, 0x846ca68bu })
            bits = (bits ^ (bits >> 15)) * multiplier;

        return (float) (bits >> 16) / 32767.5f - 1.0f;
    };

    const auto column = (int) std::floor (x);
    const auto row = (int) std::floor (y);
    const auto across = smoothRamp (0.0f, 1.0f, x - (float) column);
    const auto down = smoothRamp (0.0f, 1.0f, y - (float) row);

    return mix (mix (atCorner (column, row), atCorner (column + 1, row), across),
                mix (atCorner (column, row + 1), atCorner (column + 1, row + 1), across), down);
}

/** Noise with so many features to a full turn around the origin, each of them radialLength long. */
inline float polarNoise (Point offset, int featuresPerTurn, float radialLength)
{
    const auto turns = std::atan2 (offset.y, offset.x) / juce::MathConstants<float>::twoPi;
    return noise (turns * (float) featuresPerTurn, offset.getDistanceFromOrigin() / radialLength, featuresPerTurn);
}

/** The streaks of metal brushed from left to right, from about -1 to 1. In design units. */
inline float brushMarks (Point point)
{
    return 0.6f * noise (point.x / 26.0f, point.y / 0.5f) + 0.4f * noise (point.x / 70.0f + 40.0f, point.y / 1.1f);
}

} // namespace artwork
