/*
 * Drives the ember particles by a clock set by hand and checks their birth, motion, death and
 * drawing. Advancing the clock adds a share of an ember to an accumulator, and whole embers are
 * taken out of it. The tests set the embers, intensity and accumulator directly, advance by known
 * steps and compare the fields. The last two tests draw the embers and measure pixels.
 */
#include "Tests/Support/Knob.h"

#include <gmock/gmock.h>

namespace test
{
namespace
{
    using Ember = karvento::KarventoLookAndFeel::Ember;

    struct Embers : testing::Test, KnobUnderTest
    {
        // A clock of zero counts as not yet started, and the first advance would then only set it.
        Embers() { look.lastEmberTimeMs = 1000.0; }

        void advanceBy (double milliseconds) { look.advanceEmbers (look.lastEmberTimeMs + milliseconds); }

        // Without velocity an ember is drawn where it was put. At the default age of 1 in a life
        // of 4 it is at its full opacity of 0.8.
        static Ember still (float x, float y, float age = 1.0f) { return { x, y, 0.0f, 0.0f, age, 4.0f, 2.0f, 0.8f }; }

        static auto fields (const Ember& e)
        {
            // The order must be that of Ember's own members, because expected embers are written
            // as plain lists of values.
            return std::vector { e.x, e.y, e.vx, e.vy, e.age, e.life, e.size, e.alpha };
        }

        static auto areAbout (const Ember& ember)
        {
            return testing::Pointwise (testing::FloatNear (1.0e-4f), fields (ember));
        }
    };
} // namespace

TEST_F (Embers, WaitForTimeToPass)
{
    look.lastEmberTimeMs = 0.0;
    look.intensity = 1.0f;
    look.spawnAccumulator = 5.0f;

    // Starts the clock. The 5 seconds since zero must not count as elapsed time, though five
    // embers are already owed.
    look.advanceEmbers (5000.0);
    advanceBy (0.0);
    advanceBy (-10.0);
    EXPECT_TRUE (look.embers.isEmpty());

    advanceBy (1.0);
    EXPECT_EQ (look.embers.size(), 5);
}

TEST_F (Embers, SpawnWithTheSquareOfTheIntensity)
{
    // The rate is 15 per second times the intensity squared. Over 20 steps of 50 ms, an intensity
    // of 0.5 earns 15 * 0.25 = 3.75, so three embers are born and 0.75 is carried over.
    for (const auto& [intensity, owed] : { std::pair { 0.0f, 0.0f }, { 0.5f, 3.75f }, { 0.9f, 12.15f } })
    {
        look.embers.clear();
        look.spawnAccumulator = 0.0f;
        look.intensity = intensity;

        for (int tick = 0; tick < 20; ++tick)
            advanceBy (50.0);

        EXPECT_EQ (look.embers.size(), (int) owed);
        EXPECT_NEAR (look.spawnAccumulator, owed - std::floor (owed), 1.0e-4f);
    }
}

TEST_F (Embers, AreMadeFromSixDrawsAndALongPauseCountsAsATenthOfASecond)
{
    // The same seed gives the same sequence, so these six numbers are the ones the ember will be
    // made from. Changing the order or number of draws breaks the test.
    juce::Random twin (99);
    std::array<float, 6> r;
    std::ranges::generate (r, [&] { return twin.nextFloat(); });

    look.random.setSeed (99);
    look.intensity = 1.0f;
    // Seven seconds are cut to 0.1, which at full intensity earns 1.5: one ember and a remainder
    // of 0.5.
    advanceBy (7000.0);

    ASSERT_EQ (look.embers.size(), 1);
    EXPECT_FLOAT_EQ (look.spawnAccumulator, 0.5f);
    // The sixth draw sets both size and opacity, so larger embers are fainter. The age is still 0,
    // because a newborn ember isn't moved in the step that creates it.
    EXPECT_THAT (fields (look.embers[0]), areAbout ({ 88 * r[0] - 44, 10 * r[1] + 52, 11 * r[2] - 5.5f, -22 - 18 * r[3],
                                                      0, 1.8f * r[4] + 2.4f, 1.6f * r[5] + 0.85f, 1 - 0.45f * r[5] }));
}

TEST_F (Embers, StopAtSixteenWithoutABacklog)
{
    look.embers.insertMultiple (0, still (0.0f, 0.0f), 15);
    // Nearly three are owed but only one place is free. The rest is dropped, or a burst would
    // follow as soon as places came free.
    look.spawnAccumulator = 2.9f;
    advanceBy (1.0);

    EXPECT_EQ (look.embers.size(), 16);
    EXPECT_EQ (look.spawnAccumulator, 0.0f);
}

TEST_F (Embers, RiseSlowSidewaysAndDieInOrder)
{
    // The first moves by its old velocity, 10 + 5 * 0.1 = 10.5, and then its sideways speed drops
    // to 5 * (1 - 0.11) = 4.45. The second reaches age 4.05, past its life of 4, and must go
    // without disturbing the order of the others.
    look.embers = { { 10.0f, 50.0f, 5.0f, -30.0f, 1.0f, 3.0f, 1.0f, 1.0f },
                    still (1.0f, 0.0f, 3.95f),
                    still (2.0f, 0.0f),
                    still (3.0f, 0.0f) };
    advanceBy (100.0);

    ASSERT_EQ (look.embers.size(), 3);
    EXPECT_THAT (fields (look.embers[0]), areAbout ({ 10.5f, 47.0f, 4.45f, -30.4f, 1.1f, 3.0f, 1.0f, 1.0f }));
    EXPECT_EQ (std::pair (look.embers[1].x, look.embers[2].x), std::pair (2.0f, 3.0f));
}

TEST_F (Embers, FadeWithAgeAndDistance)
{
    constexpr auto scale = 4.0f;
    // Opacity starts at 0 and is half way up at age 0.2, and half way down again at 2.9. With
    // distance it is full at 52, half at 65, which is the length of (-39, -52), and gone at 78.
    const std::pair<Ember, float> opacities[] { { still (0.0f, 0.0f, 0.0f), 0.0f },  { still (0.0f, 0.0f, 0.2f), 0.4f },
                                                { still (0.0f, 52.0f, 1.0f), 0.8f }, { still (0.0f, 0.0f, 2.9f), 0.4f },
                                                { still (-39.0f, -52.0f), 0.4f },    { still (78.0f, 0.0f), 0.0f } };

    for (const auto& [ember, opacity] : opacities)
    {
        look.embers = { ember };
        const auto image =
            drawn (side, side, scale, [&] (juce::Graphics& g) { look.drawEmbers (g, geometry (scale)); });
        // Reads the alpha at a distance to the right of the ember. Where core and halo overlap,
        // their transparencies multiply: at opacity 0.8 they cover 0.92 and 0.44, which gives 1 -
        // 0.08 * 0.56 = 0.955.
        const auto alphaAt = [&, e = ember] (float distance) {
            return colourAt (image, (centre + juce::Point { e.x + distance, e.y } * unit) * scale).getFloatAlpha();
        };

        // The core over the middle of the halo, then the halo alone at 0.3 of its radius of 19, then beyond it.
        EXPECT_NEAR (alphaAt (0.0f), 1.0f - (1.0f - 1.15f * opacity) * (1.0f - 0.55f * opacity), 0.03f);
        EXPECT_NEAR (alphaAt (5.7f), 0.13f * opacity, 0.015f);
        EXPECT_EQ (alphaAt (19.5f), 0.0f);
    }
}

TEST_F (Embers, GlowOverTheFaceAndUnderTheReadoutWithoutRenderingEither)
{
    const auto without = paint (1.0f, 2.0f);
    const auto ringLayer = look.layerCache.ringLayer;

    // The first lies behind the stem of the 1 in "100".
    look.embers = { still (-41.0f, -12.0f), still (25.0f, 25.0f) };
    const auto with = paint (1.0f, 2.0f);

    const auto gainAt = [&] (const Ember& ember)
    {
        const auto point = (centre + juce::Point { ember.x, ember.y } * unit) * 2.0f;
        return colourAt (with, point).getBlue() - colourAt (without, point).getBlue();
    };

    // The readout covers this ember completely, so the pixel must not change at all.
    EXPECT_EQ (gainAt (look.embers[0]), 0);
    EXPECT_GT (gainAt (look.embers[1]), 100);
    // Equal handles mean the same pixels, so the embers were drawn between cached layers without
    // rendering the ring again.
    EXPECT_TRUE (look.layerCache.ringLayer == ringLayer);
}

} // namespace test
