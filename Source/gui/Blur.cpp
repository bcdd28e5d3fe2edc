/*
 * Approximates a Gaussian on one-byte pixels with three box blurs. boxRadiiFor turns sigma into
 * three radii, and for each of them gaussianBlur calls boxBlurLines twice: along the rows from the
 * image into a scratch buffer, then down the columns from there back into the image. The two calls
 * belong together, since after the first the new pixels are in the scratch buffer alone.
 */
#include "Blur.h"

#include <array>
#include <cmath>
#include <vector>

namespace karvento
{
namespace
{
    constexpr int numPasses = 3;
    constexpr int minImageSide = 3;
    constexpr float negligibleSigma = 0.3f;

    /** A box of width w has the variance (w * w - 1) / 12, and the variances of passes add up. Boxes have odd widths,
        so the passes are shared between the two widths on either side of the ideal one.
    */
    std::array<int, numPasses> boxRadiiFor (float sigma)
    {
        const auto twelveVariances = (sigma * sigma) * 12.0f;
        const auto idealWidth = (int) std::floor (std::sqrt (twelveVariances / (float) numPasses + 1.0f));
        const auto narrow = std::max (1, idealWidth % 2 == 1 ? idealWidth : idealWidth - 1);
        const auto wide = narrow + 2;

        // In twelfths, three wide boxes give 3 * narrow * narrow + 12 * narrow + 9, and swapping
        // one for a narrow box takes off 4 * narrow + 4. For a squared sigma of 8 the target is 96
        // and narrow is 5, so -48 / -24 asks for two narrow passes, with radii 2, 2 and 3.
        const auto missedByAllWide = twelveVariances - (float) (narrow * narrow) * 3.0f - (float) narrow * 12.0f - 9.0f;
        const auto numNarrow = juce::roundToInt (missedByAllWide / (float) (-4 - 4 * narrow));

        std::array<int, numPasses> radii;

        for (int pass = 0; pass < numPasses; ++pass)
            radii[(size_t) pass] = ((pass < numNarrow ? narrow : wide) - 1) / 2;

        return radii;
    }
} // namespace

void gaussianBlur (juce::Image& image, float sigma)
{
    const auto width = image.getWidth();
    const auto height = image.getHeight();

    if (sigma <= negligibleSigma || width < minImageSide || height < minImageSide)
        return;

    const juce::Image::BitmapData bitmap (image, juce::Image::BitmapData::readWrite);
    std::vector<juce::uint8> scratch ((size_t) width * (size_t) height);

    for (const auto radius : boxRadiiFor (sigma))
    {
        if (radius == 0)
            continue;

        boxBlurLines (bitmap.data, scratch.data(), width, height, bitmap.lineStride, width, bitmap.pixelStride, 1,
                      radius);
        boxBlurLines (scratch.data(), bitmap.data, height, width, 1, bitmap.pixelStride, width, bitmap.lineStride,
                      radius);
    }
}

void boxBlurLines (const juce::uint8* src,
                   juce::uint8* dst,
                   int length,
                   int lineCount,
                   int srcLineStride,
                   int dstLineStride,
                   int srcStep,
                   int dstStep,
                   int radius)
{
    constexpr int fractionBits = 16;
    constexpr juce::uint32 one = 1 << fractionBits;
    // Rounded down, so that a window full of 255s can't come out above 255, and the product below
    // stays within 32 bits.
    const auto reciprocal = one / (juce::uint32) (2 * radius + 1);

    for (int line = 0; line < lineCount; ++line)
    {
        const auto* taps = src + line * srcLineStride;
        auto* results = dst + line * dstLineStride;
        juce::uint32 sum = 0;

        for (int x = 0; x <= std::min (radius, length - 1); ++x)
            sum += taps[x * srcStep];

        // The window reaches from x - radius to x + radius. src and dst must not overlap, or the
        // byte taken off as it leaves could be a blurred one instead of the one that was added.
        for (int x = 0; x < length; ++x)
        {
            results[x * dstStep] = (juce::uint8) ((sum * reciprocal + one / 2) >> fractionBits);

            if (x + radius + 1 < length)
                sum += taps[(x + radius + 1) * srcStep];

            if (x - radius >= 0)
                sum -= taps[(x - radius) * srcStep];
        }
    }
}

} // namespace karvento
