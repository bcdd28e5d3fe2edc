/*
 * Turns a shader, a function from position to colour and opacity, into an ARGB image. Samples are
 * summed in linear light, weighted by their alpha, and gamma is applied only to the finished mean,
 * so that edges blend as light does.
 */
#include "Canvas.h"

namespace artwork
{
namespace
{
    juce::Colour toColour (Rgb light, float alpha)
    {
        // Clipping the channels one by one would turn bright bronze green.
        const auto brightest = std::max ({ light.r, light.g, light.b, 1.0f });
        // A light of (2, 1, 0.5) becomes (1, 0.5, 0.25) before encoding; one that stays below 1 is
        // not scaled. The floor of 0 matters because std::pow gives NaN for a negative base.
        const auto encode = [=] (float value) { return std::pow (std::max (value / brightest, 0.0f), 1.0f / gamma); };

        return juce::Colour::fromFloatRGBA (encode (light.r), encode (light.g), encode (light.b), alpha);
    }

    juce::Colour paintPixel (Point corner, int samplesPerSide, const std::function<Sample (Point)>& shader)
    {
        const auto spacing = 1.0f / (float) samplesPerSide;
        Rgb light;
        auto coverage = 0.0f;

        for (int row = 0; row < samplesPerSide; ++row)
        {
            for (int column = 0; column < samplesPerSide; ++column)
            {
                const auto sample = shader (corner + Point { (float) column + 0.5f, (float) row + 0.5f } * spacing);
                light = light + sample.colour * sample.alpha;
                coverage += sample.alpha;
            }
        }

        // Dividing by the summed alpha undoes the weighting, so empty samples do not darken an
        // edge. With 18 of 36 samples opaque, the colour is the mean of those 18 and the alpha is
        // 18 / 36 = 0.5.
        return coverage > 0.0f ? toColour (light * (1.0f / coverage), coverage * spacing * spacing) : juce::Colour();
    }
} // namespace

juce::Image paint (int width, int height, int samplesPerSide, const std::function<Sample (Point)>& shader)
{
    juce::Image image (juce::Image::ARGB, width, height, true, juce::SoftwareImageType());
    const juce::Image::BitmapData bitmap (image, juce::Image::BitmapData::writeOnly);

    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap.setPixelColour (x, y, paintPixel ({ (float) x, (float) y }, samplesPerSide, shader));

    return image;
}

} // namespace artwork
