/*
 * Takes care that pictures are sized, filled and drawn at the display's own resolution. A cached
 * picture gets its size from toDeviceBounds, is drawn in a software image, goes to a native one
 * through copyToNativeImage or toNativeImage, and reaches the screen through drawPixelForPixel.
 * The same pixel scale has to be used for the size and for the drawing, or the picture's pixels
 * won't match the device's.
 */
#include "Drawing.h"

#include "JuceCompatibility.h"

namespace karvento
{

juce::Rectangle<int> snapSquareToPixels (float cx, float cy, float d, float s)
{
    const juce::Point centre { cx * s, cy * s };
    const auto nearestSide = juce::roundToInt (d * s);

    juce::Rectangle<int> best;
    auto bestError = 1.0e9f;

    // With a centre of (10, 10), d = 5 and s = 1, a side of 5 is off by half a pixel on each axis,
    // while 4 and 6 fit exactly. The 4 is kept, as the 6 comes later and isn't better. A d that
    // rounds to 0 still gives one pixel.
    for (auto side = std::max (nearestSide - 1, 1); side <= nearestSide + 1; ++side)
    {
        const auto half = (float) side * 0.5f;
        const auto left = juce::roundToInt (centre.x - half);
        const auto top = juce::roundToInt (centre.y - half);
        const auto error = std::abs (centre.x - ((float) left + half)) + std::abs (centre.y - ((float) top + half));

        if (error < bestError)
        {
            best = { left, top, side, side };
            bestError = error;
        }
    }

    return best;
}

void drawImageHighQuality (juce::Graphics& g, const juce::Image& image, juce::Rectangle<float> area)
{
    if (! image.isValid())
        return;

    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
    g.drawImage (image, area, juce::RectanglePlacement::stretchToFit);
}

void drawPixelForPixel (juce::Graphics& g, const juce::Image& image, float pixelScale, juce::Point<float> topLeft)
{
    // At 125 % or 150 % a component can begin between two device pixels, where interpolating would blur the whole
    // picture. So it goes to the nearer pixel, and a nudge makes every picture settle a tie in the same way.
    const auto nudge = (1.0f / 64.0f) / pixelScale;

    const juce::Graphics::ScopedSaveState savedState (g);
    g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);
    // The scale undoes that of the context, and the translation after it is in logical pixels. At
    // 150 % a left edge at 1 falls on device pixel 1.5, and the nudge makes that about 1.516, so
    // it goes to 2.
    g.drawImageTransformed (
        image, juce::AffineTransform::scale (1.0f / pixelScale).translated (topLeft.translated (nudge, nudge)));
}

float getPixelScale (const juce::Graphics& g)
{
    return g.getInternalContext().getPhysicalPixelScaleFactor();
}

juce::Rectangle<int> toDeviceBounds (juce::Rectangle<int> area, float pixelScale)
{
    // The origin is zero, as it is for an image's own bounds, so callers can compare the two to
    // see whether a picture still has the right size.
    return { std::max (1, juce::roundToInt ((float) area.getWidth() * pixelScale)),
             std::max (1, juce::roundToInt ((float) area.getHeight() * pixelScale)) };
}

juce::Rectangle<float> squareAround (juce::Point<float> centre, float radius)
{
    return { centre.x - radius, centre.y - radius, 2.0f * radius, 2.0f * radius };
}

void fillGlow (juce::Graphics& g,
               juce::Point<float> centre,
               float radius,
               juce::Colour inner,
               std::initializer_list<GradientStop> stops,
               juce::Colour outer)
{
    // The second point lies on the rim, so a stop's proportion is its share of the radius. An
    // outer colour that isn't transparent leaves a hard edge there.
    juce::ColourGradient gradient (inner, centre, outer, centre.translated (radius, 0.0f), true);

    for (const auto& stop : stops)
        gradient.addColour (stop.proportion, stop.colour);

    g.setGradientFill (std::move (gradient));
    g.fillEllipse (squareAround (centre, radius));
}

juce::Image makeSoftwareImage (juce::Rectangle<int> bounds)
{
    return { juce::Image::ARGB, bounds.getWidth(), bounds.getHeight(), true, juce::SoftwareImageType() };
}

juce::Image makeNativeImage (juce::Rectangle<int> bounds)
{
    return { juce::Image::ARGB, bounds.getWidth(), bounds.getHeight(), true, juce::NativeImageType() };
}

juce::Image toNativeImage (const juce::Image& image)
{
    return juce::NativeImageType().convert (image);
}

void copyToNativeImage (const juce::Image& software, juce::Image& native)
{
    // A null image has empty bounds, so the first copy allocates here too. copyPixels needs both
    // images to have one size.
    if (native.getBounds() != software.getBounds())
        native = makeNativeImage (software.getBounds());

    copyPixels (software, native);
}

} // namespace karvento
