#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace test
{

inline juce::Image blank (int width, int height, juce::Image::PixelFormat format = juce::Image::ARGB)
{
    return { format, width, height, true, juce::SoftwareImageType() };
}

inline juce::Image noisyImage (int width, int height, juce::Image::PixelFormat format = juce::Image::ARGB)
{
    auto image = blank (width, height, format);
    juce::Random random (width * 1000 + height);

    // Half of the pixels are wholly clear or opaque, for edges that make a filter ring.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixelAt (x, y,
                              juce::Colour ((juce::uint32) random.nextInt())
                                  .withAlpha ((juce::uint8) juce::jlimit (0, 255, random.nextInt (512) - 128)));

    return image;
}

/** What a drawing function puts on a transparent display of this logical size and pixel scale. */
inline juce::Image drawn (int width, int height, float scale, const std::function<void (juce::Graphics&)>& draw)
{
    const auto image = blank (juce::roundToInt ((float) width * scale), juce::roundToInt ((float) height * scale));
    juce::Graphics g (image);
    g.addTransform (juce::AffineTransform::scale (scale));
    draw (g);
    return image;
}

inline juce::Image painted (juce::Component& component, float scale = 1.0f)
{
    return drawn (component.getWidth(), component.getHeight(), scale,
                  [&] (juce::Graphics& g) { component.paintEntireComponent (g, true); });
}

/** The largest difference between two pictures' stored bytes, or 256 if their sizes or formats differ. */
inline int difference (const juce::Image& a, const juce::Image& b)
{
    if (a.isNull() || a.getBounds() != b.getBounds() || a.getFormat() != b.getFormat())
        return 256;

    const juce::Image::BitmapData first (a, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData second (b, juce::Image::BitmapData::readOnly);
    auto largest = 0;

    for (int y = 0; y < first.height; ++y)
        for (int i = 0; i < first.width * first.pixelStride; ++i)
            largest = std::max (largest, std::abs (first.getLinePointer (y)[i] - second.getLinePointer (y)[i]));

    return largest;
}

/** The point at an angle anticlockwise from the right. */
inline juce::Point<float> polar (juce::Point<float> centre, float radius, float degrees)
{
    return centre.getPointOnCircumference (radius, juce::degreesToRadians (90.0f - degrees));
}

inline juce::Colour colourAt (const juce::Image& image, juce::Point<float> point)
{
    return image.getPixelAt ((int) point.x, (int) point.y);
}

/** The centre of gravity of a picture's alpha. */
inline juce::Point<float> centroidOf (const juce::Image& image)
{
    juce::Point<double> moment;
    auto mass = 0.0;

    for (int y = 0; y < image.getHeight(); ++y)
    {
        for (int x = 0; x < image.getWidth(); ++x)
        {
            const double alpha = image.getPixelAt (x, y).getAlpha();
            moment += juce::Point { x + 0.5, y + 0.5 } * alpha;
            mass += alpha;
        }
    }

    return (moment / mass).toFloat();
}

} // namespace test
