/*  The knob's pointer. Its filmstrip has the lighting for every tenth degree; a frame is turned the rest of the way. */

#include "Design.h"
#include "Drawing.h"
#include "KarventoLookAndFeel.h"

namespace karvento
{
namespace
{
    constexpr int lastFrame = design::numPointerFrames - 1;
    constexpr int degreesPerFrame = 10;
    // With 27 frames, the last one stands at -130 + 26 * 10 = 130 degrees.
    constexpr int firstFrameDegrees = -130;
    constexpr float negligibleOpacity = 0.002f;

    /** In design units: the middle of the bronze ring. */
    constexpr float pointerRadius = 107.75887f;

    /** Where each frame shows its bar, from the knob's centre. Only the directions count. */
    constexpr juce::Point<float> pointerFrameOffsets[design::numPointerFrames] {
        { -81.7517f, 69.5914f },  { -92.8008f, 54.4203f },   { -100.6267f, 37.3817f }, { -105.575f, 19.2098f },
        { -107.4188f, 0.3393f },  { -105.6134f, -18.2244f }, { -101.143f, -36.0933f }, { -92.9547f, -53.0602f },
        { -82.3179f, -68.5658f }, { -69.1502f, -81.8244f },  { -53.6168f, -92.9118f }, { -36.5639f, -100.732f },
        { -18.7648f, -105.665f }, { 0.0979f, -107.1712f },   { 18.6935f, -105.6853f }, { 36.8321f, -100.8308f },
        { 53.8144f, -92.9885f },  { 68.9601f, -82.3397f },   { 82.293f, -69.1497f },   { 93.0754f, -53.5149f },
        { 100.9284f, -36.5748f }, { 105.9688f, -18.6032f },  { 107.4766f, 0.2516f },   { 105.9977f, 18.8404f },
        { 100.8682f, 37.0213f },  { 93.1148f, 54.0408f },    { 82.1758f, 69.1864f },
    };

    /** The pointer's angle, clockwise from straight up, and the frames on either side of it. */
    struct PointerPose
    {
        // Position 0.51 gives 0.51 * 260 - 130 = 2.6 degrees, which is 13.26 frames from the
        // start. So frame 13, painted at 0 degrees, is the lower one, and frame 14, at 10 degrees,
        // lies over it with an opacity of 0.26.
        explicit PointerPose (float pos)
            : degrees (pos * (float) lastFrame * (float) degreesPerFrame + (float) firstFrameDegrees)
        {
            const auto inFrames = (degrees - (float) firstFrameDegrees) / (float) degreesPerFrame;

            lowerFrame = juce::jlimit (0, lastFrame, (int) std::floor (inFrames));
            // At the end of the sweep both frames are the last one and the upper opacity is 0. The
            // limits also keep the indices within the table for positions outside 0 to 1.
            upperFrame = std::min (lowerFrame + 1, lastFrame);
            upperOpacity = juce::jlimit (0.0f, 1.0f, inFrames - (float) lowerFrame);
        }

        float degrees;
        int lowerFrame, upperFrame;
        float upperOpacity;
    };

    /** Where a frame lies as it was painted, in logical coordinates, and the turn from there to the pointer's angle. */
    struct FramePlacement
    {
        juce::Rectangle<float> area;
        float turnRadians;
    };

    FramePlacement placeFrame (
        const juce::Image& frame, int index, float degrees, juce::Point<float> centre, float unit, float pixelScale)
    {
        const auto offset = pointerFrameOffsets[index];
        // Keeps the direction and sets the length to pointerRadius. The table's lengths differ a
        // little, the first being about 107.36, and without this the bar would shift inwards and
        // outwards as the frames change.
        const auto onRing = offset * pointerRadius / std::sqrt (offset.getDistanceSquaredFromOrigin());
        // The frames are already in device pixels, so dividing by the pixel scale gives their
        // logical size.
        const auto size = frame.getBounds().toFloat() / pixelScale;

        // The turn is what the frame's own angle lacks. For a pointer at 2.6 degrees, frame 13
        // turns by 2.6 and frame 14 by -7.4, so that both bars coincide.
        return { size.withCentre (centre + onRing * unit),
                 juce::degreesToRadians (degrees - (float) (degreesPerFrame * index + firstFrameDegrees)) };
    }

    /** The logical bounds of both frames, once they are turned. */
    juce::Rectangle<float> getPointerBounds (const juce::Array<juce::Image>& frames,
                                             const KnobGeometry& knob,
                                             float pos)
    {
        const PointerPose pose (pos);
        juce::Rectangle<float> bounds;

        for (const auto index : { pose.lowerFrame, pose.upperFrame })
        {
            const auto [area, turn] =
                placeFrame (frames[index], index, pose.degrees, knob.centre, knob.unit, knob.pixelScale);
            // An empty rectangle adds nothing to a union, so the first frame sets the bounds. With
            // no frames loaded they stay empty, and placeComposite() then returns nothing.
            bounds = bounds.getUnion (
                area.transformedBy (juce::AffineTransform::rotation (turn, knob.centre.x, knob.centre.y)));
        }

        return bounds;
    }

    /** The square of device pixels that is centred on the bounds, if they fit into it. */
    std::optional<juce::Rectangle<int>> placeComposite (juce::Rectangle<float> bounds, int side, float pixelScale)
    {
        // Rounding to whole device pixels lets the finished composite be copied without
        // resampling. The pointer's fraction of a pixel is kept inside the composite.
        const auto middle = (bounds.getCentre() * pixelScale).roundToInt();
        const juce::Rectangle square { middle.x - side / 2, middle.y - side / 2, side, side };

        // Compared in device pixels, on all four sides. A pointer that reached past the square
        // would be cut off at its edge.
        const auto fits = (float) square.getX() <= pixelScale * bounds.getX()
                          && (float) square.getY() <= pixelScale * bounds.getY()
                          && pixelScale * bounds.getRight() <= (float) square.getRight()
                          && pixelScale * bounds.getBottom() <= (float) square.getBottom();

        if (bounds.isEmpty() || ! fits)
            return std::nullopt;

        return square;
    }
} // namespace

void KarventoLookAndFeel::drawCachedPointer (juce::Graphics& g, const KnobGeometry& knob, float pos)
{
    const auto bounds = getPointerBounds (scaledImages.pointerFrames, knob, pos);
    const auto square = placeComposite (bounds, pointerCompositeSize, knob.pixelScale);

    // The pointer is then drawn straight into the paint, which looks the same but resamples the
    // frames each time. With no frames, drawPointer() draws nothing.
    if (! square.has_value())
    {
        drawPointer (g, knob.centre, knob.unit, pos, knob.pixelScale);
        return;
    }

    // The square's position belongs in the key because the pointer's offset within the square can
    // change when the knob moves.
    const auto key = juce::String ((double) pos, 5) + "|" + juce::String (pointerCompositeSize) + "|"
                     + juce::String (square->getX()) + "," + juce::String (square->getY());

    if (key != pointerComposite.key || pointerComposite.native.isNull())
    {
        renderPointerComposite (knob, pos, *square);
        pointerComposite.key = key;
    }

    drawPixelForPixel (g, pointerComposite.native, knob.pixelScale, square->getPosition().toFloat() / knob.pixelScale);
}

void KarventoLookAndFeel::renderPointerComposite (const KnobGeometry& knob, float pos, juce::Rectangle<int> deviceArea)
{
    auto& canvas = pointerComposite.software;

    // A canvas of the right size is used again, but must be cleared first, since the new pointer
    // is blended over what is there.
    if (canvas.getBounds() == deviceArea.withZeroOrigin())
        canvas.clear (canvas.getBounds());
    else
        canvas = makeSoftwareImage (deviceArea);

    {
        // The block ends the graphics context before the canvas is copied below.
        juce::Graphics g (canvas);
        // Scales to device pixels first and then moves the square's corner to the origin, so
        // drawPointer() can use the same coordinates as in the paint. At a pixel scale of 2 with
        // the square at (300, 80), the point (160, 50) becomes (320, 100) and lands on (20, 20).
        g.addTransform (juce::AffineTransform::scale (knob.pixelScale).translated (-deviceArea.getPosition()));
        drawPointer (g, knob.centre, knob.unit, pos, knob.pixelScale);
    }

    copyToNativeImage (canvas, pointerComposite.native);
}

void KarventoLookAndFeel::drawPointer (
    juce::Graphics& g, juce::Point<float> centre, float unit, float pos, float pixelScale) const
{
    if (scaledImages.pointerFrames.isEmpty())
        return;

    const PointerPose pose (pos);

    const auto drawPointerFrame = [&] (int index, float opacity)
    {
        const auto frame = scaledImages.pointerFrames[index];
        const auto [area, turn] = placeFrame (frame, index, pose.degrees, centre, unit, pixelScale);

        g.setOpacity (opacity);
        // The same placement as in getPointerBounds(), built as one transform: to logical size, to
        // the frame's painted place, then round the knob's centre.
        g.drawImageTransformed (frame, juce::AffineTransform::scale (1.0f / pixelScale)
                                           .translated (area.getPosition())
                                           .rotated (turn, centre.x, centre.y));
    };

    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
    // The lower frame is drawn in full and the upper one over it with its share, which mixes them
    // where both are solid. Fading both would let the ring show through: two halves cover just
    // 0.75.
    drawPointerFrame (pose.lowerFrame, 1.0f);

    if (pose.upperFrame != pose.lowerFrame && pose.upperOpacity > negligibleOpacity)
        drawPointerFrame (pose.upperFrame, pose.upperOpacity);

    // The opacity would otherwise carry over to whatever the caller draws next with the same
    // context.
    g.setOpacity (1.0f);
}

} // namespace karvento
