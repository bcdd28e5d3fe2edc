#pragma once

#include <juce_graphics/juce_graphics.h>

/*  Blurs for single-channel software images, on the message thread. */
namespace karvento
{

/** Blurs in place with three box blurs that together come close to a Gaussian of sigma pixels. */
void gaussianBlur (juce::Image& image, float sigma);

/** Box-blurs lineCount lines of length bytes from src into dst, at the same cost for any radius.

    The strides are the distances between lines and the steps those within a line, so a line can be a row or a column.
    Beyond its ends a line counts as zero.
*/
void boxBlurLines (const juce::uint8* src,
                   juce::uint8* dst,
                   int length,
                   int lineCount,
                   int srcLineStride,
                   int dstLineStride,
                   int srcStep,
                   int dstStep,
                   int radius);

} // namespace karvento
