/*
 * Compares two ways of drawing the knob's pointer. The direct one blends two neighbouring
 * prerendered frames straight onto the target. The cached one first builds a small composite and
 * draws that, and falls back to the direct way if the pointer doesn't fit. Both need the scaled
 * frames, so the helpers update them for the scale before drawing.
 */
#include "Tests/Support/Knob.h"

#include <gtest/gtest.h>

namespace test
{
namespace
{
    struct Pointer : testing::Test, KnobUnderTest
    {
        juce::Image direct (float pos, float scale = 1.0f)
        {
            look.updateScaledImages (geometry (scale));
            return drawn (side, side, scale,
                          [&] (juce::Graphics& g) { look.drawPointer (g, centre, unit, pos, scale); });
        }

        juce::Image cached (float pos, float scale = 1.0f)
        {
            look.updateScaledImages (geometry (scale));
            return drawn (side, side, scale,
                          [&] (juce::Graphics& g) { look.drawCachedPointer (g, geometry (scale), pos); });
        }
    };
} // namespace

TEST_F (Pointer, RidesOnTheRingAtTheValuesAngle)
{
    for (int percent = 0; percent <= 100; ++percent)
    {
        // The full range of 260 degrees makes 2.6 per percent, from 220 down to -40.
        const auto expected = polar (centre, 107.75887f * unit, 220.0f - 2.6f * (float) percent);
        EXPECT_LT (centroidOf (direct ((float) percent / 100.0f)).getDistanceFrom (expected), 0.9f) << percent;
    }
}

TEST_F (Pointer, LaysTheNextFrameOverTheLowerOneByTheFraction)
{
    look.updateScaledImages (geometry());
    auto& frames = look.scaledImages.pointerFrames;

    // Painting the two frames in use red and blue and the others lime makes a wrong frame show at
    // once.
    for (int i = 0; i < frames.size(); ++i)
        frames[i].clear (frames[i].getBounds(), i == 13   ? juce::Colours::red
                                                : i == 14 ? juce::Colours::blue
                                                          : juce::Colours::lime);

    // At 13.25 blue lies over red at a quarter: red 0.75 * 255 = 191 (bf) and blue 64 (40). A
    // fraction of 0.001 adds nothing visible. At 26 the last frame has no successor and must be
    // drawn alone.
    for (const auto& [inFrames, expected] :
         { std::pair { 13.0f, 0xffff0000 }, { 13.25f, 0xffbf0040 }, { 14.001f, 0xff0000ff }, { 26.0f, 0xff00ff00 } })
    {
        const auto image = direct (inFrames / 26.0f);
        auto wanted = blank (1, 1);
        wanted.setPixelAt (0, 0, juce::Colour (expected));

        const auto middle = centroidOf (image).toInt();
        EXPECT_LE (difference (image.getClippedImage ({ middle.x, middle.y, 1, 1 }), wanted), 2) << inFrames;
    }
}

TEST_F (Pointer, CompositeLooksLikeTheDirectDrawing)
{
    for (const auto scale : { 1.0f, 1.25f, 1.5f, 2.0f })
    {
        for (int percent = 0; percent <= 100; percent += 4)
        {
            const auto pos = (float) percent / 100.0f;
            // Forces a new composite for each value. The check on the key afterwards shows that
            // the fallback wasn't taken, which would make the comparison meaningless.
            look.pointerComposite.key = {};

            EXPECT_LE (difference (cached (pos, scale), direct (pos, scale)), 3) << percent << " at " << scale;
            EXPECT_TRUE (look.pointerComposite.key.isNotEmpty()) << "the composite wasn't used";
        }
    }
}

TEST_F (Pointer, CompositeIsRenderedAgainOnlyForANewKey)
{
    cached (0.5f);
    EXPECT_EQ (look.pointerComposite.key, "0.50000|28|100,3");

    const auto native = look.pointerComposite.native;
    // Wipes the pixels that the cache shares with this handle. A blank drawing then proves that
    // the cache was used as it stood.
    look.pointerComposite.native.clear (native.getBounds());
    // The key holds five decimals, so 0.500001 still matches, while 0.50001 makes a new key and
    // draws into the same image again.
    EXPECT_EQ (difference (cached (0.500001f), blank (side, side)), 0);

    EXPECT_GT (difference (cached (0.50001f), blank (side, side)), 200);
    EXPECT_TRUE (look.pointerComposite.native == native) << "the image should be reused";
}

TEST_F (Pointer, IsDrawnDirectlyIfItDoesNotFitAndNotAtAllWithoutFrames)
{
    const auto expected = direct (0.3f);

    for (const auto size : { 10, 0 })
    {
        // Set after the frames were updated, because the drawing helper updates them again at the
        // same scale and leaves this size alone.
        look.pointerCompositeSize = size;
        EXPECT_EQ (difference (cached (0.3f), expected), 0);
    }

    // Gives the composite its room back, so that the missing frames are the only reason for
    // drawing nothing.
    look.pointerCompositeSize = 28;
    look.scaledImages.pointerFrames.clear();
    EXPECT_EQ (difference (cached (0.3f), blank (side, side)), 0);
    // No composite was ever allocated, neither for the sizes that were too small nor for the
    // missing frames.
    EXPECT_TRUE (look.pointerComposite.native.isNull());
}

} // namespace test
