/*
 * Checks how the knob is rendered, cached and put together. A paint scales the source pictures for
 * the display, renders a face layer, a ring layer and two texts, and keeps each under a key made
 * from what it depends on. The tests compare keys and image handles to see which caches were
 * rendered again, and sample pixels to see that the result is right. One test replaces the clock
 * to check how costly rendering is throttled.
 */
#include "Tests/Support/Knob.h"
#include "Tests/Support/Printers.h"

#include <gtest/gtest.h>

namespace test
{
namespace
{
    struct Knob : testing::Test, KnobUnderTest
    {
        /** Updates the layers by a clock on which rendering them takes costMs. Returns whether it did render. */
        bool updateAt (double nowMs, float pos, double costMs = 0.0)
        {
            // Keeping the old handle stops its address from being reused, so a different handle
            // afterwards proves a new render.
            const auto before = look.layerCache.ringLayer;
            look.updateScaledImages (geometry());
            // Each reading returns the time and then moves it on by costMs, so readings at the
            // start and end of a render lie exactly that far apart.
            look.updateLayers (geometry(), pos, [&] { return std::exchange (nowMs, nowMs + costMs); });
            return look.layerCache.ringLayer != before;
        }

        /** The names of the caches that a paint replaces. Holding the old images keeps their addresses from reuse. */
        juce::String renderedBy (float pos, float scale)
        {
            const auto caches = [this]
            {
                return std::vector<std::pair<const char*, juce::Image>> { { "pictures", look.scaledImages.litRing },
                                                                          { "face", look.layerCache.faceLayer },
                                                                          { "ring", look.layerCache.ringLayer },
                                                                          { "value", look.valueText.image },
                                                                          { "label", look.labelText.image } };
            };

            const auto before = caches();
            paint (pos, scale);
            const auto after = caches();
            juce::StringArray names;

            // Both snapshots list the caches in the same order, which is also the order of the
            // names in the expected strings.
            for (size_t i = 0; i < before.size(); ++i)
                if (after[i].second != before[i].second)
                    names.add (after[i].first);

            return names.joinIntoString (" ");
        }
    };
} // namespace

TEST (GlowArc, HasItsNumberOfBlobs)
{
    // The count is 48 times the value, rounded with ties to even, so 2.5 gives 2 and 3.5 gives 4.
    // Above 0.002 there are at least two: 0.0021 * 48 is only 0.1.
    for (const auto& [pos, count] : { std::pair { 0.002f, 0 },
                                      { 0.0021f, 2 },
                                      { 2.5f / 48.0f, 2 },
                                      { 3.5f / 48.0f, 4 },
                                      { 0.5f, 24 },
                                      { 1.0f, 48 } })
        EXPECT_EQ (karvento::glowArcCount (pos), count) << pos;
}

TEST_F (Knob, CachesAtTheDisplaysResolution)
{
    // Reads the caches afresh at each call, so one list serves both scales.
    const auto sizes = [this]
    {
        const auto& images = look.scaledImages;
        return std::vector { images.litRing.getWidth(),
                             images.sheenRing.getWidth(),
                             images.face.getWidth(),
                             images.pointerFrames.size(),
                             images.pointerFrames[26].getWidth(),
                             look.pointerCompositeSize,
                             look.layerCache.faceLayer.getWidth(),
                             look.layerCache.ringLayer.getHeight() };
    };

    paint (0.5f, 1.0f);
    EXPECT_EQ (sizes(), (std::vector { 219, 219, 180, 27, 14, 28, 228, 228 }));
    EXPECT_EQ (look.layerCache.faceKey, "24|228x228|219|1.000");
    EXPECT_EQ (look.layerCache.ringKey, "0.5000|228x228|219|1.000|MIX");
    EXPECT_EQ (look.labelText.key, "MIX|219");

    paint (1.0f, 2.0f);
    // Most sizes double, but the face goes from 180 to 359 and the composite from 28 to 48. Each
    // must be computed for its scale, not by doubling a rounded size. The number of pointer frames
    // stays at 27.
    EXPECT_EQ (sizes(), (std::vector { 438, 438, 359, 27, 28, 48, 456, 456 }));
}

TEST_F (Knob, ShowsItsValueInWholePercent)
{
    // Halves go to the even number: 12.5 shows as 12 and 37.5 as 38.
    for (const auto& [pos, key] :
         { std::pair { 0.0f, "0|219" }, { 0.125f, "12|219" }, { 0.375f, "38|219" }, { 1.0f, "100|219" } })
    {
        paint (pos);
        EXPECT_EQ (look.valueText.key, key);
    }

    // Inside the rings, the layer holds the readout above the centre and the label below it.
    const auto text = [this] (int top, int bottom)
    {
        // The centroid is relative to the clipped part, so its corner is added back before
        // comparing with the centre of the knob.
        return centroidOf (look.layerCache.ringLayer.getClippedImage ({ 54, top, 120, bottom - top }))
            .translated (54.0f, (float) top);
    };

    EXPECT_LT (text (64, 136).getDistanceFrom (centre.translated (0.0f, -12.1f * unit)), 3.0f);
    EXPECT_LT (text (138, 168).getDistanceFrom (centre.translated (0.0f, 42.4f * unit)), 1.5f);
}

TEST_F (Knob, RendersOnlyWhatHasChanged)
{
    EXPECT_EQ (renderedBy (0.5f, 1.0f), "pictures face ring value label");
    EXPECT_EQ (renderedBy (0.5f, 1.0f), "");
    // The ring's key holds four decimals, so this value still reads 0.5000 and nothing is
    // rendered.
    EXPECT_EQ (renderedBy (0.50004f, 1.0f), "");
    // The face still has 24 blobs (24.1 rounded) and the readout still says 50, so only the ring
    // turns. At 0.508 the readout becomes 51, and at 0.6 the blobs become 29.
    EXPECT_EQ (renderedBy (0.502f, 1.0f), "ring");
    EXPECT_EQ (renderedBy (0.508f, 1.0f), "ring value");
    EXPECT_EQ (renderedBy (0.6f, 1.0f), "face ring value");
    // The scale is part of the layers' keys, but 219 * 1.001 still rounds to 219, so pictures and
    // texts remain valid.
    EXPECT_EQ (renderedBy (0.6f, 1.001f), "face ring");
    EXPECT_EQ (renderedBy (0.6f, 2.0f), "pictures face ring value label");
}

TEST_F (Knob, ThrottlesRenderingByItsCost)
{
    EXPECT_TRUE (updateAt (1.0, 0.1f, 3.0)) << "the first render can't wait";

    // The first render ended at 1 + 3 = 4. At least 16 ms must pass after that, so 19.9 is too
    // early and 20.0 is not.
    EXPECT_FALSE (updateAt (19.9, 0.2f));
    EXPECT_TRUE (look.renderDeferred);
    EXPECT_TRUE (updateAt (20.0, 0.2f, 30.0)) << "16 ms after the last one ended";
    EXPECT_FALSE (look.renderDeferred);

    EXPECT_FALSE (updateAt (109.9, 0.3f));
    // The render begun at 20 took 30 and ended at 50, so the next is due at 50 + 2 * 30 = 110.
    EXPECT_TRUE (updateAt (110.0, 0.3f, 1.0)) << "twice the cost after the last one ended";
    // A cheap render lowers the remembered cost by only 5 percent, 30 * 0.95, so one quick frame
    // doesn't end the throttling.
    EXPECT_DOUBLE_EQ (look.renderCostMs, 28.5);

    EXPECT_FALSE (updateAt (112.0, 0.4f));
    // Position 0.3 is what the layers already show. No render is needed, and the deferral from the
    // call before must be withdrawn, or the timer would go on asking for repaints.
    EXPECT_FALSE (updateAt (113.0, 0.3f));
    EXPECT_FALSE (look.renderDeferred) << "the knob is back where it was rendered";
}

TEST_F (Knob, ArcGlowsUpToTheValueAndBrightensTowardsItsTip)
{
    paint (0.0f);
    // At zero no blob is lit, so this layer is the baseline. The handle keeps it when the next
    // paint replaces the layer.
    const auto dark = look.layerCache.faceLayer;
    paint (0.5f);

    const auto glowAt = [&] (float degrees)
    {
        const auto point = polar (centre, 78.7553f * unit, degrees);
        return colourAt (look.layerCache.faceLayer, point).getRed() - colourAt (dark, point).getRed();
    };

    // The arc starts at 220 degrees and at half value ends at 90. The first two points lie inside
    // it, near the start and near the tip, and the last two lie just beyond either end.
    EXPECT_GT (glowAt (205.0f), 10);
    EXPECT_GT (glowAt (103.0f), glowAt (205.0f) + 10);
    EXPECT_EQ (glowAt (78.0f), 0);
    EXPECT_EQ (glowAt (235.0f), 0);
}

TEST_F (Knob, GrainTurnsWithTheValueAndTheRingStandsStill)
{
    // Each ring is replaced by a single spot at its top, 100 pixels from the centre.
    look.updateScaledImages (geometry());

    for (const auto& [ring, colour] : { std::pair { &look.scaledImages.litRing, juce::Colours::red },
                                        { &look.scaledImages.sheenRing, juce::Colours::blue } })
    {
        *ring = blank (219, 219);
        // The middle of a 219 pixel ring is 109.5. Rows 1 to 5 put the red spot 106 above it, and
        // rows 7 to 11 put the blue one at 100, so the two can't cover each other.
        ring->clear ({ 107, ring == &look.scaledImages.litRing ? 1 : 7, 5, 5 }, colour);
    }

    // The range covers 260 degrees, falling from 220: at 0.75 that is 220 - 195 = 25.
    for (const auto& [pos, degrees] :
         { std::pair { 0.0f, 220.0f }, { 0.5f, 90.0f }, { 0.75f, 25.0f }, { 1.0f, -40.0f } })
    {
        paint (pos);
        EXPECT_GT (colourAt (look.layerCache.ringLayer, polar (centre, 100.0f, degrees)).getBlue(), 250) << pos;
        EXPECT_GT (colourAt (look.layerCache.ringLayer, polar (centre, 106.0f, 90.0f)).getRed(), 250) << pos;
    }
}

TEST_F (Knob, IsDrawnWhereItIsAskedToBeAndNotAtAllWithoutASize)
{
    const auto drawAt = [this] (juce::Rectangle<int> area)
    {
        return drawn (300, 300, 1.0f,
                      [&] (juce::Graphics& g) {
                          look.drawRotarySlider (g, area.getX(), area.getY(), area.getWidth(), area.getHeight(), 0.5f,
                                                 1.0f, 2.0f, slider);
                      });
    };

    EXPECT_EQ (difference (drawAt ({ 0, side }), blank (300, 300)), 0);
    EXPECT_EQ (difference (drawAt ({ side, -1 }), blank (300, 300)), 0);
    // The clock of the embers is still unset, so drawing stopped before it reached any animation.
    EXPECT_EQ (look.lastEmberTimeMs, 0.0);

    // A shifted knob must match one at the origin within two levels.
    const auto moved = drawAt ({ 30, 50, side, side });
    EXPECT_LE (difference (moved.getClippedImage ({ 30, 50, side, side }), paint (0.5f)), 2);
}

} // namespace test
