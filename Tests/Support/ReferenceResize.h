/*
 * Computes the picture that a Lanczos-3 resize should give. The source is read into floats with
 * premultiplied alpha, narrowed or widened row by row, then resized column by column, and written
 * back as an ARGB image. Both passes take their weights from tapsFor, which lists for each target
 * pixel the source pixels it draws on. Nothing is rounded or clamped until the end.
 */
#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>
#include <cmath>
#include <vector>

namespace test
{

/** The Lanczos-3 resize at its plainest, pixel by pixel over three whole buffers, with nothing of the plug-in's code.
 */
class ReferenceResize
{
public:
    static juce::Image resize (const juce::Image& source, int width, int height)
    {
        const auto pixels = read (source);
        const auto columns = tapsFor (source.getWidth(), width);
        const auto rows = tapsFor (source.getHeight(), height);
        // The vector value-initialises its pixels, so both sums start from zero.
        Buffer narrowed (width, source.getHeight()), finished (width, height);

        for (int y = 0; y < source.getHeight(); ++y)
            for (int x = 0; x < width; ++x)
                for (const auto& [index, weight] : columns[(size_t) x])
                    for (size_t channel = 0; channel < 4; ++channel)
                        narrowed.at (x, y)[channel] += weight * pixels.at (index, y)[channel];

        // This pass reads the first pass's result, which has the new width but still the source's
        // height.
        for (int x = 0; x < width; ++x)
            for (int y = 0; y < height; ++y)
                for (const auto& [index, weight] : rows[(size_t) y])
                    for (size_t channel = 0; channel < 4; ++channel)
                        finished.at (x, y)[channel] += weight * narrowed.at (x, index)[channel];

        return write (finished, width, height);
    }

private:
    using Pixel = std::array<float, 4>;
    using Taps = std::vector<std::pair<int, float>>;

    struct Buffer
    {
        Buffer (int w, int h)
            : width (w),
              pixels ((size_t) (w * h))
        {
        }

        Pixel& at (int x, int y) { return pixels[(size_t) (y * width + x)]; }
        const Pixel& at (int x, int y) const { return pixels[(size_t) (y * width + x)]; }

        int width;
        std::vector<Pixel> pixels;
    };

    // Lists the source indices and weights for each target pixel along one axis. Going from 20 to
    // 10 pixels, target 5 has its centre at 5.5 * 2 - 0.5 = 10.5 and gets taps 4 to 17, of which
    // the outer two weigh nothing.
    static std::vector<Taps> tapsFor (int from, int to)
    {
        const auto scale = (float) from / (float) to;
        // Shrinking stretches the kernel by the scale, so that every source pixel contributes.
        // Enlarging keeps it at three source pixels on each side.
        const auto d = std::max (scale, 1.0f);
        std::vector<Taps> all ((size_t) to);

        for (int i = 0; i < to; ++i)
        {
            const auto f = ((float) i + 0.5f) * scale - 0.5f;
            // Taps beyond the picture are left out, not replaced by repeated edge pixels.
            const auto last = std::min (from - 1, (int) std::ceil (f + d * 3.0f));
            auto sum = 0.0f;

            for (auto j = std::max (0, (int) std::floor (f - d * 3.0f)); j <= last; ++j)
            {
                const auto x = std::abs (((float) j - f) / d);
                const auto p = x * 3.1415927f;
                // The centre is a case of its own, because the formula would divide zero by zero
                // there.
                const auto weight = x < 1.0e-5f ? 1.0f
                                    : x >= 3.0f ? 0.0f
                                                : (std::sin (p / 3.0f) * (std::sin (p) * 3.0f)) / (p * p);

                all[(size_t) i].emplace_back (j, weight);
                sum += weight;
            }

            // Makes the weights add up to one, so that flat areas keep their value, also near the
            // edges, where taps are missing.
            for (auto& tap : all[(size_t) i])
                tap.second /= sum;
        }

        return all;
    }

    static Buffer read (const juce::Image& image)
    {
        const juce::Image::BitmapData bitmap (image, juce::Image::BitmapData::readOnly);
        Buffer buffer (bitmap.width, bitmap.height);

        for (int y = 0; y < bitmap.height; ++y)
        {
            for (int x = 0; x < bitmap.width; ++x)
            {
                const auto colour = bitmap.getPixelColour (x, y);
                // Colours are weighted by alpha, so that the hidden colour of a clear pixel can't
                // bleed into its neighbours.
                const auto a = colour.getAlpha() / 255.0f;
                buffer.at (x, y) = { (colour.getRed() / 255.0f) * a, (colour.getGreen() / 255.0f) * a,
                                     (colour.getBlue() / 255.0f) * a, a };
            }
        }

        return buffer;
    }

    static juce::Image write (const Buffer& buffer, int width, int height)
    {
        juce::Image image (juce::Image::ARGB, width, height, true, juce::SoftwareImageType());
        const juce::Image::BitmapData bitmap (image, juce::Image::BitmapData::writeOnly);
        const auto limit = [] (float value) { return std::clamp (value, 0.0f, 1.0f); };

        for (int y = 0; y < height; ++y)
        {
            for (int x = 0; x < width; ++x)
            {
                const auto [r, g, b, alpha] = buffer.at (x, y);
                const auto a = limit (alpha);
                // Undoes the premultiplication. Almost clear pixels get zero instead of a division
                // by next to nothing.
                const auto k = a > 1.0e-5f ? 1.0f / a : 0.0f;
                // The kernel's negative lobes can push sums below 0 or above 1, so each channel is
                // limited as well.
                bitmap.setPixelColour (x, y,
                                       juce::Colour::fromFloatRGBA (limit (k * r), limit (k * g), limit (k * b), a));
            }
        }

        return image;
    }
};

} // namespace test
