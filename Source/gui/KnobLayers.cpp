/*  The knob's two cached layers, and the throttle on rendering them. */

#include "Design.h"
#include "Drawing.h"
#include "KarventoLookAndFeel.h"
#include "Resources.h"

namespace karvento
{
namespace
{
    // However fast the knob moves, rendering takes a third of the message thread's time at most.
    constexpr double minRenderIntervalMs = 16.0;
    // The pause is counted from the end of the last render. One that took 20 ms is followed by at
    // least 40 ms without, which makes 20 of every 60 ms.
    constexpr double intervalPerRenderCost = 2.0;
    // A slow render is remembered for a while: after one of 40 ms, faster ones lower the assumed
    // cost to 38 ms, then 36.1 ms. A single quick render therefore doesn't shorten the pause at
    // once.
    constexpr double renderCostDecay = 0.95;

    constexpr int maxBlobs = 48;
    constexpr int minBlobs = 2;
    constexpr float darkUpToPosition = 0.002f;
    constexpr float firstBlobAlpha = 0.045f;
    // Added to firstBlobAlpha in full at the tip, which makes 0.12 there.
    constexpr float blobAlphaRise = 0.075f;

    // In design units.
    constexpr float arcRadius = 78.7553f;
    constexpr float blobRadius = 15.1452f;
    constexpr float textAreaSide = 222.061f;

    constexpr int minTextAreaSide = 4;

    struct TextStyle
    {
        float fontSize, yOffset, glow;
    };

    constexpr TextStyle valueStyle { .fontSize = 76.7359f, .yOffset = -12.1162f, .glow = 1.0f };
    constexpr TextStyle labelStyle { .fontSize = 20.1937f, .yOffset = 42.4067f, .glow = 0.45f };
    constexpr auto label = "MIX";

    /** The label is small, so it is rasterised with about this many samples to a logical pixel. */
    constexpr int labelResolution = 3;

    int textAreaPixels (const KnobGeometry& knob)
    {
        // In logical pixels. Both the rendering and the placing of the texts use this rounded
        // size, so they agree on where the corner is.
        return std::max (minTextAreaSide, juce::roundToInt (knob.unit * textAreaSide));
    }

    juce::Point<float> cornerOfCentredSquare (const KnobGeometry& knob, float side)
    {
        return knob.layerCentre.translated (-side * 0.5f, -side * 0.5f);
    }

    /** Places a picture that has the display's resolution on a layer. */
    juce::AffineTransform placeAt (const KnobGeometry& knob, juce::Point<float> corner)
    {
        // The order counts: the picture is first shrunk from device to logical pixels, then moved
        // by a corner that is already logical. At a pixel scale of 2, a picture 200 pixels wide
        // covers 100.
        return juce::AffineTransform::scale (1.0f / knob.pixelScale).translated (corner);
    }

    /** Makes a layer at the display's resolution, and has it drawn in logical coordinates. */
    juce::Image renderLayer (const KnobGeometry& knob, const std::function<void (juce::Graphics&)>& draw)
    {
        auto layer = makeNativeImage (toDeviceBounds (knob.bounds, knob.pixelScale));

        juce::Graphics g (layer);
        // The drawing functions work in logical pixels from the layer's own corner, which is why
        // they use layerCentre and not centre.
        g.addTransform (juce::AffineTransform::scale (knob.pixelScale));
        g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
        draw (g);

        return layer;
    }

    void drawFace (juce::Graphics& g, const KnobGeometry& knob, const juce::Image& scaledFace)
    {
        const auto diameter = knob.unit * design::faceDiameter;
        const auto corner = cornerOfCentredSquare (knob, diameter);
        // Rounds the corner to a whole device pixel, so that the scaled face isn't blurred by
        // interpolation. At a pixel scale of 2, 10.3 becomes 20.6, then 21, then 10.5.
        const auto onDevicePixel = (corner * knob.pixelScale).roundToInt().toFloat() / knob.pixelScale;

        if (scaledFace.isValid())
            g.drawImageTransformed (scaledFace, placeAt (knob, onDevicePixel));
        else
            drawImageHighQuality (g, getKnobFaceImage(), { corner.x, corner.y, diameter, diameter });
    }

    /** The blobs lie at fixed steps, so the arc lengthens with their number. It is brightest at its tip. */
    void drawGlowArc (juce::Graphics& g, const KnobGeometry& knob, int numBlobs)
    {
        for (int index = 0; index < numBlobs; ++index)
        {
            // The place depends on the index alone and the brightness on the index within the lit
            // arc. With 24 blobs the last one lies at 23 / 47 = 0.49 of the sweep and has the full
            // 0.12; with 48 blobs the same one is dimmer.
            const auto alongSweep = (float) index / (float) (maxBlobs - 1);
            const auto alongArc = (float) index / (float) std::max (numBlobs - 1, 1);
            const auto alpha = alongArc * blobAlphaRise * alongArc + firstBlobAlpha;
            const auto centre = design::pointOnSweep (knob.layerCentre, arcRadius * knob.unit, alongSweep);

            fillGlow (g, centre, blobRadius * knob.unit, accentColour.withAlpha (alpha), {},
                      accentColour.withAlpha (0.0f));
        }
    }

    void drawTextImage (juce::Graphics& g, const KnobGeometry& knob, const TextImage& text)
    {
        const auto origin = cornerOfCentredSquare (knob, (float) textAreaPixels (knob));
        g.drawImageTransformed (text.image, placeAt (knob, origin.translated (text.dx, text.dy)));
    }

    /** The light is painted into the ring that stands still, so that only the grain turns. */
    void drawRings (juce::Graphics& g,
                    const KnobGeometry& knob,
                    const KarventoLookAndFeel::ScaledImages& images,
                    float pos)
    {
        const auto placement = placeAt (knob, cornerOfCentredSquare (knob, knob.unit * design::ringDiameter));
        // Zero at the middle position, with half the sweep to either side.
        const auto turn = juce::degreesToRadians ((pos - 0.5f) * design::sweepDegrees);

        g.drawImageTransformed (images.litRing, placement);
        // The turn is appended after the placement, so it goes round the knob's centre in layer
        // coordinates and not round the picture's corner.
        g.drawImageTransformed (images.sheenRing, placement.rotated (turn, knob.layerCentre.x, knob.layerCentre.y));
    }

    juce::String makeSizeKey (const KnobGeometry& knob, int sizePx)
    {
        // Holds the size of the bounds but not their position: the layers are drawn from their own
        // corner, so a knob that is merely moved keeps them.
        return juce::String (knob.bounds.getWidth()) + "x" + juce::String (knob.bounds.getHeight()) + "|"
               + juce::String (sizePx) + "|" + juce::String ((double) knob.pixelScale, 3);
    }
} // namespace

int glowArcCount (float pos)
{
    // Position 0.5 gives 24 blobs. Position 0.01 would round to none, but is past the dark range
    // and gets the minimum of 2.
    return pos <= darkUpToPosition ? 0 : std::max (minBlobs, juce::roundToInt (pos * (float) maxBlobs));
}

void KarventoLookAndFeel::updateLayers (const KnobGeometry& knob, float pos, const std::function<double()>& clockMs)
{
    // Expects updateScaledImages() to have run for this paint, since the keys and the rendering
    // below read scaledImages.
    const auto numBlobs = glowArcCount (pos);
    const auto sizeKey = makeSizeKey (knob, scaledImages.sizePx);
    // Uses the number of blobs instead of the position, so small turns that leave the number alone
    // keep the face layer. The ring key follows the position to four decimals.
    const auto faceKey = juce::String (numBlobs) + "|" + sizeKey;
    const auto ringKey = juce::String ((double) pos, 4) + "|" + sizeKey + "|" + label;

    const auto startMs = clockMs();
    const auto isStale = faceKey != layerCache.faceKey || ringKey != layerCache.ringKey;
    const auto isTooSoon =
        startMs - lastRenderMs < std::max (intervalPerRenderCost * renderCostMs, minRenderIntervalMs);

    // Without a ring layer there would be nothing to show, so the first render isn't put off.
    // Otherwise the old layers stay on screen, and the flag is set anew on every call, which also
    // clears it.
    renderDeferred = isStale && isTooSoon && layerCache.ringLayer.isValid();

    if (! isStale || renderDeferred)
        return;

    if (faceKey != layerCache.faceKey || layerCache.faceLayer.isNull())
    {
        layerCache.faceLayer = renderFaceLayer (knob, numBlobs);
        layerCache.faceKey = faceKey;
    }

    // The texts must be up to date before the ring layer is rendered, because it draws their
    // cached images.
    updateTexts (knob, pos);
    layerCache.ringLayer = renderRingLayer (knob, pos);
    layerCache.ringKey = ringKey;

    // Read again after the work: it is both the start of the next pause and the end of the
    // measured cost.
    lastRenderMs = clockMs();
    renderCostMs = std::max (renderCostDecay * renderCostMs, lastRenderMs - startMs);
}

void KarventoLookAndFeel::updateTexts (const KnobGeometry& knob, float pos)
{
    const auto update = [&] (TextImage& cached, const juce::String& text, const TextStyle& style, int oversample)
    {
        // The value is a whole percentage, so positions 0.501 and 0.504 both read 50 and share one
        // picture, although the ring layer is rendered for each.
        const auto key = text + "|" + juce::String (scaledImages.sizePx);

        if (key == cached.key)
            return;

        cached = renderGlowText (text, style.fontSize, style.yOffset, knob.unit, textAreaPixels (knob), coreColour,
                                 style.glow, oversample, knob.pixelScale);
        // Must follow the assignment, which replaces the whole TextImage and its key with it.
        cached.key = key;
    };

    // Sharper displays need less oversampling: a pixel scale of 1 gives 3, a scale of 2 gives 1.5
    // and so 2. Very high scales would round to 0, hence the lower limit of 1 below.
    const auto labelOversample = juce::roundToInt ((float) labelResolution / std::max (knob.pixelScale, 1.0f));

    update (valueText, juce::String (juce::roundToInt (pos * 100.0f)), valueStyle, 1);
    update (labelText, label, labelStyle, std::max (1, labelOversample));
}

juce::Image KarventoLookAndFeel::renderFaceLayer (const KnobGeometry& knob, int numBlobs) const
{
    return renderLayer (knob,
                        [&] (juce::Graphics& g)
                        {
                            drawFace (g, knob, scaledImages.face);
                            drawGlowArc (g, knob, numBlobs);
                        });
}

juce::Image KarventoLookAndFeel::renderRingLayer (const KnobGeometry& knob, float pos) const
{
    return renderLayer (knob,
                        [&] (juce::Graphics& g)
                        {
                            // The texts go first, so that the rings lie over any glow that reaches
                            // them.
                            drawTextImage (g, knob, valueText);
                            drawTextImage (g, knob, labelText);
                            drawRings (g, knob, scaledImages, pos);
                        });
}

} // namespace karvento
