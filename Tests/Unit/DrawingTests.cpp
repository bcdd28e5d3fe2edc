/*
 * Checks three drawing helpers by exact or near-exact pixels. The first test compares plain
 * rectangles. The other two build a small picture, draw it through a graphics context and compare
 * the result with the picture expected.
 */
#include "Source/gui/Drawing.h"
#include "Tests/Support/Images.h"
#include "Tests/Support/Printers.h"

#include <gtest/gtest.h>

namespace test
{
using namespace karvento;

TEST (Drawing, SnapsASquareToTheBestCentredPixels)
{
    // Size is traded against centring. In the first row 312.04 * 0.9 = 280.8 gives 281, and 224.82
    // * 0.9 - 140.5 = 61.8 gives 62. A 5 wide square centred on the pixel edge at 10 shrinks to 4,
    // because an odd width can't be centred there.
    const struct
    {
        float cx, cy, d, s;
        juce::Rectangle<int> expected;
    } cases[] { { 224.82f, 299.13f, 312.04f, 0.9f, { 62, 129, 281, 281 } },
                { 224.82f, 299.13f, 312.04f, 1.0f, { 69, 143, 312, 312 } },
                { 10.0f, 10.0f, 5.0f, 1.0f, { 8, 8, 4, 4 } },
                { 10.5f, 10.5f, 5.0f, 1.0f, { 8, 8, 5, 5 } },
                { 10.0f, 10.0f, 0.4f, 1.0f, { 10, 10, 1, 1 } },
                { 10.0f, 10.0f, 1.2f, 1.0f, { 9, 9, 2, 2 } } };

    for (const auto& [cx, cy, d, s, expected] : cases)
        EXPECT_EQ (snapSquareToPixels (cx, cy, d, s), expected);
}

TEST (Drawing, StretchesAPictureIntoItsAreaAndSkipsANullOne)
{
    auto red = blank (3, 7);
    red.clear (red.getBounds(), juce::Colours::red);

    auto expected = blank (20, 20);
    expected.clear ({ 2, 4, 12, 5 }, juce::Colours::red);

    const auto actual = drawn (20, 20, 1.0f,
                               [&] (juce::Graphics& g)
                               {
                                   // A null picture given the whole canvas must leave it
                                   // untouched.
                                   drawImageHighQuality (g, {}, { 20.0f, 20.0f });
                                   drawImageHighQuality (g, red, { 2.0f, 4.0f, 12.0f, 5.0f });
                               });

    EXPECT_LE (difference (actual, expected), 1);
}

TEST (Drawing, PutsCachedPixelsOnDevicePixelsEvenFromBetweenThem)
{
    auto picture = blank (9, 9);
    // One-pixel lines would blur or move if the picture were resampled or misplaced.
    picture.clear ({ 0, 0, 1, 9 }, juce::Colours::white);
    picture.clear ({ 0, 4, 9, 1 }, juce::Colours::red);

    // A component at (155, 155) begins at 232.5 device pixels, or at 193.75.
    for (const auto& [scale, firstPixel] : { std::pair { 1.0f, 155 }, { 1.25f, 194 }, { 1.5f, 233 }, { 2.0f, 310 } })
    {
        for (int offsetPx = 0; offsetPx < 40; ++offsetPx)
        {
            const auto screen =
                drawn (220, 220, scale,
                       [&, s = scale] (juce::Graphics& g)
                       {
                           g.setOrigin (155, 155);
                           // Dividing by the scale makes each offset a whole number of device
                           // pixels from the component's fractional origin.
                           drawPixelForPixel (g, picture, s, juce::Point { offsetPx, offsetPx }.toFloat() / s);
                       });

            const auto corner = firstPixel + offsetPx;
            ASSERT_EQ (difference (screen.getClippedImage ({ corner, corner, 9, 9 }), picture), 0)
                << scale << ", " << offsetPx;
        }
    }
}

} // namespace test
