#pragma once

#include "Shading.h"

namespace artwork
{

constexpr float pixelsPerUnit = 3.0f;

/** What a picture shows at one point. The default is nothing. */
struct Sample
{
    Rgb colour;
    float alpha = 0.0f;
};

/** Paints a picture by averaging a grid of samples in each pixel. The shader is given positions in pixels. */
juce::Image paint (int width, int height, int samplesPerSide, const std::function<Sample (Point)>& shader);

} // namespace artwork
