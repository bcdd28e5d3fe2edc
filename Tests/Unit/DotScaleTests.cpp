/*
 * Checks which dots of the scale light up, when it asks for a repaint and how it keeps its
 * pictures up to date. The tests look at two of them: softwareImage, where dots are drawn, and
 * nativeImage, which must equal a fresh full draw. A red mark in the first one's corner shows
 * whether the whole canvas was redrawn. Some tests paint through JUCE, while others call
 * updateCanvas with times of their own, so that no test has to wait.
 */
#include "Source/gui/DotScale.h"
#include "Tests/Support/Images.h"
#include "Tests/Support/RepaintSpy.h"

#include <gtest/gtest.h>

namespace test
{
namespace
{
    struct Dots : testing::Test
    {
        Dots()
        {
            dots.setSize (281, 281);
            // A hidden component makes no repaint requests, and RepaintSpy would hear nothing.
            dots.setVisible (true);
        }

        static juce::Image fullDraw (float value, float scale)
        {
            return drawn (281, 281, scale,
                          [=] (juce::Graphics& g) {
                              karvento::DotScale::drawAllDots (g, { 140.5f, 140.5f }, 281.0f / 312.04f, value);
                          });
        }

        /** Puts a mark in the canvas's corner, where no dot is. It stays until the whole canvas is redrawn. */
        void mark() { dots.softwareImage.setPixelAt (0, 0, juce::Colours::red); }
        bool isMarked() const { return dots.softwareImage.getPixelAt (0, 0) == juce::Colours::red; }

        karvento::DotScale dots;
    };
} // namespace

TEST_F (Dots, LightUpAlongTheSweep)
{
    // The 41 dots are 0.025 apart and the first belongs to 0, so 0.5 lights dots 0 to 20. A value
    // just short of a dot, like 0.024999, still lights it, but 0.0249 doesn't.
    const std::pair<float, int> cases[] { { 0.0f, 1 },  { 0.0249f, 1 },  { 0.024999f, 2 },
                                          { 0.5f, 21 }, { 0.9749f, 39 }, { 0.975f, 40 },
                                          { 1.0f, 41 }, { 1.5f, 41 },    { -0.01f, 0 } };

    for (const auto& [value, numLit] : cases)
    {
        dots.setValue (value);
        const auto image = painted (dots, 2.0f);

        for (int i = 0; i < 41; ++i)
        {
            // At scale 2 the centre lies at 281 pixels. Dot 0 is at 220 degrees, dot 20 at 90,
            // which is the top, and dot 40 at -40, so the sweep runs clockwise.
            const auto colour = colourAt (image, polar ({ 281.0f, 281.0f }, 264.79f, 220.0f - 6.5f * (float) i));
            EXPECT_GT (colour.getAlpha(), 240) << "dot " << i;
            EXPECT_EQ (colour.getRed() > 200, i < numLit) << "dot " << i << " at " << value;
        }
    }
}

TEST_F (Dots, RepaintOnlyWhenTheirNumberChanges)
{
    dots.setValue (0.5f);
    auto& repaints = RepaintSpy::on (dots);

    // The next dot comes at 0.525, so 0.52 still lights 21 and 0.53 lights 22.
    dots.setValue (0.52f);
    EXPECT_TRUE (repaints.take().isEmpty());
    EXPECT_EQ (dots.value, 0.52f);

    dots.setValue (0.53f);
    EXPECT_FALSE (repaints.take().isEmpty());
}

TEST_F (Dots, PartialUpdatesEndEqualToAFullDraw)
{
    for (const auto scale : { 1.0f, 1.25f, 1.5f, 2.0f })
    {
        // The number of lit dots goes 10, 15, 10, 41, 1, so dots are both lit and put out on a
        // canvas that is kept between paints.
        for (const auto value : { 0.23f, 0.35f, 0.23f, 1.0f, 0.0f })
        {
            dots.setValue (value);
            painted (dots, scale);
            EXPECT_EQ (difference (dots.nativeImage, fullDraw (value, scale)), 0) << value << " at " << scale;
        }
    }
}

TEST_F (Dots, AreRedrawnWholeOnceAQuarterOfASecondAfterTheLastChange)
{
    dots.setValue (0.2f);
    dots.updateCanvas (1.0f, 1000.0);
    // The first update draws everything, so no later redraw is due.
    EXPECT_EQ (dots.nextFullRedrawMs, 0.0);
    mark();

    // The last change comes at 2200, which makes the redraw due at 2450. The call at 2449 brings
    // no change and must not put it off.
    for (const auto& [value, nowMs] : { std::pair { 0.4f, 2000.0 }, { 0.3f, 2200.0 }, { 0.3f, 2449.0 } })
    {
        dots.setValue (value);
        dots.updateCanvas (1.0f, nowMs);
        EXPECT_TRUE (isMarked()) << nowMs;
    }

    dots.updateCanvas (1.0f, 2450.0);
    EXPECT_FALSE (isMarked());

    // Nothing has changed since, so the redraw must not come a second time.
    mark();
    dots.updateCanvas (1.0f, 9000.0);
    EXPECT_TRUE (isMarked());
}

TEST_F (Dots, AnUnchangedPaintNeitherDrawsNorCopies)
{
    dots.setValue (0.5f);
    const auto first = painted (dots);
    mark();

    // The mark would show up here if the paint had copied the canvas again.
    EXPECT_EQ (difference (painted (dots), first), 0);
    EXPECT_TRUE (isMarked());
}

TEST_F (Dots, CopeWithNextToNoSize)
{
    dots.setValue (0.5f);
    dots.setSize (0, 10);
    // Calls paint directly, on a picture with a size of its own, since painted would make one of
    // zero width.
    drawn (10, 10, 1.0f, [&] (juce::Graphics& g) { dots.paint (g); });
    EXPECT_TRUE (dots.softwareImage.isNull());

    dots.setSize (1, 1);
    drawn (10, 10, 0.25f, [&] (juce::Graphics& g) { dots.paint (g); });
    // One unit at scale 0.25 would round to no pixels, so the picture has to be kept at one.
    EXPECT_EQ (dots.nativeImage.getWidth(), 1);
}

} // namespace test
