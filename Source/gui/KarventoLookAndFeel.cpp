/*
 * Draws a rotary slider as a stack of pictures made for the size and resolution at hand. Each call
 * to drawRotarySlider works out a KnobGeometry, brings the scaled artwork and then the layers up
 * to date, and paints from the bottom up: face, embers, ring, pointer. The artwork is resampled
 * again only when the ring's size in device pixels changes, so a repaint at the same size reuses
 * it.
 */
#include "KarventoLookAndFeel.h"

#include "Design.h"
#include "Drawing.h"
#include "Resampling.h"
#include "Resources.h"

namespace karvento
{
namespace
{
    // This is design::faceDiameter over design::ringDiameter, 199.9172 / 243.8683, and has to
    // change along with them.
    constexpr float faceShareOfRing = 0.8197753f;

    /** The ring's diameter at the filmstrip's resolution. The ring's own picture is a little smaller than this. */
    constexpr float ringDiameterInFilmstripPixels = 731.6049f;

    /** Room in the pointer's composite for rounding, and for the spread of resampling. */
    constexpr int compositeMarginPx = 8;

    int scaledSide (int side, float scale)
    {
        return std::max (1, juce::roundToInt ((float) side * scale));
    }

    juce::Image toNativeSquare (const juce::Image& picture, int side)
    {
        return toNativeImage (resampleLanczos (picture, side, side));
    }

    /** The frames stay software images, as they are drawn into the pointer's software composite. */
    juce::Array<juce::Image> cutIntoFrames (const juce::Image& filmstrip, float scale)
    {
        // The frames lie one below the other at the strip's full width. A null strip yields no
        // frames, which updateScaledImages allows for.
        const auto width = filmstrip.getWidth();
        const auto height = filmstrip.getHeight() / design::numPointerFrames;
        juce::Array<juce::Image> frames;

        for (int index = 0; index < design::numPointerFrames && filmstrip.isValid(); ++index)
        {
            // The clipped image is just a view of the strip; createCopy() gives the frame pixels
            // of its own.
            const auto frame = filmstrip.getClippedImage ({ 0, index * height, width, height }).createCopy();
            frames.add (resampleLanczos (frame, scaledSide (width, scale), scaledSide (height, scale)));
        }

        return frames;
    }

    int diagonalOf (const juce::Image& image)
    {
        return juce::roundToInt (
            std::sqrt ((float) (juce::square (image.getWidth()) + juce::square (image.getHeight()))));
    }
} // namespace

// An area at (10, 20) with sides of 100 has its centre at (60, 70) in the slider and its
// layerCentre at (50, 50), for drawing into a picture that starts at the area's corner.
KnobGeometry::KnobGeometry (juce::Rectangle<int> area, float devicePixelsPerLogicalPixel)
    : bounds (area),
      centre (area.toFloat().getCentre()),
      layerCentre (area.withZeroOrigin().toFloat().getCentre()),
      unit ((float) area.getWidth() / design::knobWidth),
      pixelScale (devicePixelsPerLogicalPixel)
{
}

void KarventoLookAndFeel::drawRotarySlider (
    juce::Graphics& g, int x, int y, int width, int height, float sliderPosProportional, float, float, juce::Slider&)
{
    if (width <= 0 || height <= 0)
        return;

    const KnobGeometry knob ({ x, y, width, height }, getPixelScale (g));
    const auto drawLayerImage = [&] (const juce::Image& layer)
    { drawPixelForPixel (g, layer, knob.pixelScale, knob.bounds.getPosition().toFloat()); };

    updateScaledImages (knob);
    // Hands over the clock function itself, where advanceEmbers below gets a reading of it.
    updateLayers (knob, sliderPosProportional, juce::Time::getMillisecondCounterHiRes);

    drawLayerImage (layerCache.faceLayer);
    advanceEmbers (juce::Time::getMillisecondCounterHiRes());
    drawEmbers (g, knob);
    drawLayerImage (layerCache.ringLayer);
    drawCachedPointer (g, knob, sliderPosProportional);
}

void KarventoLookAndFeel::updateScaledImages (const KnobGeometry& knob)
{
    // An area 254 wide at a pixel scale of 2 gives a ring of 488 device pixels. A size that rounds
    // to 0 leaves the earlier images in place.
    const auto sizePx = juce::roundToInt ((knob.unit * design::ringDiameter) * knob.pixelScale);

    if (sizePx <= 0 || sizePx == scaledImages.sizePx)
        return;

    // All the pictures are replaced together with the size that they were made for, so the check
    // above holds for each of them.
    scaledImages = {
        .sizePx = sizePx,
        .litRing = toNativeSquare (getLitRingImage(), sizePx),
        .sheenRing = toNativeSquare (getSheenRingImage(), sizePx),
        .pointerFrames = cutIntoFrames (getPointerFilmstripImage(), (float) sizePx / ringDiameterInFilmstripPixels),
        .face = toNativeSquare (getKnobFaceImage(), scaledSide (sizePx, faceShareOfRing)),
    };

    // The frames are all of one size, and however one is turned, it fits within its diagonal.
    if (! scaledImages.pointerFrames.isEmpty())
        pointerCompositeSize = diagonalOf (scaledImages.pointerFrames.getFirst()) + compositeMarginPx;
}

} // namespace karvento
