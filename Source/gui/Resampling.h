#pragma once

#include <juce_graphics/juce_graphics.h>

#include <vector>

/*  The two filters that bring pictures to the display's resolution, for the message thread. Each returns a new ARGB
    software image, or the source itself if there is nothing to do.
*/
namespace karvento
{

/** The weights of a Lanczos-3 resize along one axis. All but weights have one element for each destination pixel. */
struct LanczosKernel
{
    std::vector<int> first;     /**< The first source pixel that contributes. */
    std::vector<int> count;     /**< How many source pixels contribute. */
    std::vector<float> weights; /**< The weights of all destination pixels, one pixel's after another's. */
    std::vector<int> offset;    /**< Where the pixel's weights begin. */
};

LanczosKernel buildLanczosKernel (int srcSize, int dstSize);

/** Stretches a picture of any format to exactly this size. */
juce::Image resampleLanczos (const juce::Image& source, int width, int height);

/** Averages an ARGB picture over squares of factor by factor pixels. What is left over at the edges is dropped. */
juce::Image downsampleBox (const juce::Image& source, int factor);

} // namespace karvento
