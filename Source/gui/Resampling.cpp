/*
 * Resizes pictures in two ways: with a Lanczos filter to a chosen size, or by averaging whole
 * squares of pixels. The Lanczos path works in two passes, first along the rows and then down the
 * columns, with premultiplied floats between them, and goes back to 8-bit colour at the very end.
 * Each pass builds one kernel, a table that gives every new pixel its first source pixel and its
 * run of weights, and uses it for the whole picture. The averaging path works directly on the
 * bytes and therefore needs ARGB pictures.
 */
#include "Resampling.h"

#include "Drawing.h"

#include <array>
#include <cmath>
#include <numeric>
#include <span>

namespace karvento
{
namespace
{
    using Bitmap = juce::Image::BitmapData;

    constexpr float numLobes = 3.0f;

    // Expects a distance of zero or more.
    float lanczosWeight (float distance)
    {
        // The formula below would divide zero by zero here; its limit is 1.
        if (distance < 1.0e-5f)
            return 1.0f;

        if (distance >= numLobes)
            return 0.0f;

        const auto phase = distance * juce::MathConstants<float>::pi;
        // The product of sinc (d) and sinc (d / 3). At a distance of 1.5 it gives 1 * -1 * 3 /
        // 22.2 = -0.135, one of the negative weights that sharpen edges.
        return (std::sin (phase / numLobes) * (std::sin (phase) * numLobes)) / (phase * phase);
    }

    /** Near a border some taps are missing. The rest then carry the whole weight, so that it doesn't fade. */
    void normalise (std::span<float> weights)
    {
        const auto sum = std::accumulate (weights.begin(), weights.end(), 0.0f);

        if (sum > 1.0e-6f)
            for (auto& weight : weights)
                weight /= sum;
    }

    std::span<const float> weightsOf (const LanczosKernel& kernel, size_t pixel)
    {
        // A view into the kernel's own weights, so the kernel must outlive it.
        return std::span { kernel.weights }.subspan ((size_t) kernel.offset[pixel], (size_t) kernel.count[pixel]);
    }

    //==============================================================================
    /** Premultiplied colour, laid out so that the compiler works on all four channels at once. */
    struct alignas (16) FloatPixel
    {
        void addWeighted (const FloatPixel& other, float weight)
        {
            red += weight * other.red;
            green += weight * other.green;
            blue += weight * other.blue;
            alpha += weight * other.alpha;
        }

        float red = 0.0f, green = 0.0f, blue = 0.0f, alpha = 0.0f;
    };

    // Weighting must be done on premultiplied values, or the hidden colour of transparent pixels
    // would bleed into the edges. Red 200 at alpha 128 becomes 0.784 * 0.502 = 0.394.
    FloatPixel premultiplied (juce::PixelARGB straight)
    {
        // Looking the quotients up spares four divisions a pixel.
        static constexpr auto byteOver255 = []
        {
            std::array<float, 256> quotients {};

            for (size_t byte = 0; byte < quotients.size(); ++byte)
                quotients[byte] = (float) byte / 255.0f;

            return quotients;
        }();

        const auto alpha = byteOver255[straight.getAlpha()];

        return { byteOver255[straight.getRed()] * alpha, byteOver255[straight.getGreen()] * alpha,
                 byteOver255[straight.getBlue()] * alpha, alpha };
    }

    /** The filter's negative lobes overshoot at sharp edges; making a Colour limits every channel. */
    juce::Colour toColour (const FloatPixel& pixel)
    {
        const auto alpha = juce::jlimit (0.0f, 1.0f, pixel.alpha);
        // Nearly transparent pixels become fully black and transparent instead of being divided by
        // almost nothing.
        const auto inverse = alpha > 1.0e-5f ? 1.0f / alpha : 0.0f;

        return juce::Colour::fromFloatRGBA (inverse * pixel.red, inverse * pixel.green, inverse * pixel.blue, alpha);
    }

    void readRow (const Bitmap& bitmap, int y, std::span<FloatPixel> row)
    {
        // For ARGB, which all our large pictures are, this is getPixelColour() without its calls.
        if (bitmap.pixelFormat == juce::Image::ARGB)
        {
            const auto* bytes = bitmap.getLinePointer (y);

            for (auto& pixel : row)
            {
                pixel = premultiplied (juce::readUnaligned<juce::PixelARGB> (bytes).getUnpremultiplied());
                bytes += bitmap.pixelStride;
            }

            return;
        }

        for (size_t x = 0; x < row.size(); ++x)
            row[x] = premultiplied (bitmap.getPixelColour ((int) x, y).getNonPremultipliedPixelARGB());
    }

    /** Returns the source's rows at their new width, one after another. Only one source row is ever held as floats. */
    std::vector<FloatPixel> resampleRows (const juce::Image& source, int width)
    {
        const Bitmap bitmap (source, Bitmap::readOnly);
        // All rows have the same width, so one kernel serves them all.
        const auto kernel = buildLanczosKernel (bitmap.width, width);

        std::vector<FloatPixel> sourceRow ((size_t) bitmap.width), rows;
        rows.reserve ((size_t) width * (size_t) bitmap.height);

        for (int y = 0; y < bitmap.height; ++y)
        {
            readRow (bitmap, y, sourceRow);

            for (size_t x = 0; x < (size_t) width; ++x)
            {
                // The kernel has already limited first and count to the row, so the taps need no
                // check against its ends.
                const auto* tap = sourceRow.data() + kernel.first[x];
                FloatPixel sum;

                for (const auto weight : weightsOf (kernel, x))
                    sum.addWeighted (*tap++, weight);

                rows.push_back (sum);
            }
        }

        return rows;
    }

    /** Sums whole rows at a time: each pixel's taps keep their order, and memory is read straight through. */
    juce::Image resampleColumns (const std::vector<FloatPixel>& rows, int width, int height)
    {
        // The rows lie one after another, so their number, the source's height, is the total
        // divided by the width.
        const auto kernel = buildLanczosKernel ((int) (rows.size() / (size_t) width), height);

        auto result = makeSoftwareImage ({ width, height });
        const Bitmap bitmap (result, Bitmap::writeOnly);
        std::vector<FloatPixel> sums;

        for (size_t y = 0; y < (size_t) height; ++y)
        {
            // Starts at the first row this line needs. The loops below take one whole row for each
            // weight, and the pointer runs on into the next row by itself.
            const auto* tap = rows.data() + (size_t) kernel.first[y] * (size_t) width;
            // Sets the sums back to zero for each line, without allocating again.
            sums.assign ((size_t) width, {});

            for (const auto weight : weightsOf (kernel, y))
                for (auto& sum : sums)
                    sum.addWeighted (*tap++, weight);

            for (int x = 0; x < width; ++x)
                bitmap.setPixelColour (x, (int) y, toColour (sums[(size_t) x]));
        }

        return result;
    }

    void averageSquare (const Bitmap& source, int left, int top, int side, juce::uint8* destination)
    {
        std::array<int, sizeof (juce::PixelARGB)> sums {};

        for (auto y = top; y < top + side; ++y)
            for (auto x = left; x < left + side; ++x)
                for (size_t channel = 0; channel < sums.size(); ++channel)
                    sums[channel] += source.getPixelPointer (x, y)[channel];

        // The bytes are premultiplied, so transparent pixels add no colour, and the order of the
        // channels doesn't matter. The division rounds down: 255, 255, 0 and 0 average to 127.
        for (size_t channel = 0; channel < sums.size(); ++channel)
            destination[channel] = (juce::uint8) (sums[channel] / (side * side));
    }
} // namespace

//==============================================================================
LanczosKernel buildLanczosKernel (int srcSize, int dstSize)
{
    // Shrinking widens the window, so that detail finer than the new pixels is averaged instead of aliased.
    const auto scale = (float) srcSize / (float) dstSize;
    // Shrinking 400 pixels to 100 gives a stretch of 4 and a reach of 12 source pixels to each
    // side. When enlarging it stays at 1, with a reach of 3.
    const auto stretch = std::max (scale, 1.0f);
    const auto support = stretch * numLobes;

    LanczosKernel kernel;

    for (int pixel = 0; pixel < dstSize; ++pixel)
    {
        // Pixel centres lie at halves, so the sizes are matched edge to edge. From 400 to 100,
        // pixel 0 covers source pixels 0 to 3, and its centre is 0.5 * 4 - 0.5 = 1.5.
        const auto centre = ((float) pixel + 0.5f) * scale - 0.5f;
        // In that example the window from -10.5 to 13.5 is cut to the taps 0 to 14. Rounding
        // outwards may add a tap beyond the reach, which gets a weight of 0.
        const auto first = std::max (0, (int) std::floor (centre - support));
        const auto last = std::min (srcSize - 1, (int) std::ceil (centre + support));
        // Must be read before the weights are added, since it marks where this pixel's run begins.
        const auto offset = kernel.weights.size();

        kernel.first.push_back (first);
        kernel.count.push_back (last - first + 1);
        kernel.offset.push_back ((int) offset);

        for (auto tap = first; tap <= last; ++tap)
            kernel.weights.push_back (lanczosWeight (std::abs (((float) tap - centre) / stretch)));

        normalise (std::span { kernel.weights }.subspan (offset));
    }

    return kernel;
}

juce::Image resampleLanczos (const juce::Image& source, int width, int height)
{
    // Nothing to do or no valid size: the caller gets the source itself, which shares its pixels
    // and isn't a copy. Sizes below 1 would otherwise lead to a division by zero.
    if (source.isNull() || width < 1 || height < 1 || source.getBounds() == juce::Rectangle { width, height })
        return source;

    return resampleColumns (resampleRows (source, width), width, height);
}

juce::Image downsampleBox (const juce::Image& source, int factor)
{
    if (factor <= 1)
        return source;

    jassert (source.isARGB());

    // Pixels left over at the right and bottom are dropped: 101 pixels at a factor of 2 give 50,
    // and the last column isn't read.
    const auto width = source.getWidth() / factor;
    const auto height = source.getHeight() / factor;
    auto result = makeSoftwareImage ({ std::max (1, width), std::max (1, height) });

    const Bitmap from (source, Bitmap::readOnly);
    const Bitmap to (result, Bitmap::writeOnly);

    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            averageSquare (from, x * factor, y * factor, factor, to.getPixelPointer (x, y));

    return result;
}

} // namespace karvento
