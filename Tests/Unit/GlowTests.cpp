/*
 * Checks the blur, the halo made from it and the finished glowing text. A slow and simple
 * reference blur and halo are computed here pixel by pixel, and the real code must match them byte
 * for byte. Hand-worked values pin down single steps, so that an error shared with the reference
 * would still show. The text tests then rebuild the whole picture from a mask, its halo and the
 * coloured letters.
 */
#include "Source/gui/Blur.h"
#include "Source/gui/GlowText.h"
#include "Source/gui/Resources.h"
#include "Tests/Support/Images.h"

#include <gtest/gtest.h>

namespace test
{
using namespace karvento;

namespace
{
    /** The radii of the three box blurs that stand for a halo's radius. */
    const std::map<int, std::array<int, 3>> passRadii { { 1, { 0, 1, 1 } },  { 2, { 1, 1, 2 } },  { 3, { 1, 1, 2 } },
                                                        { 4, { 1, 2, 2 } },  { 5, { 2, 2, 2 } },  { 9, { 3, 3, 3 } },
                                                        { 10, { 3, 3, 4 } }, { 13, { 3, 4, 4 } }, { 14, { 4, 4, 4 } },
                                                        { 24, { 5, 5, 5 } }, { 26, { 5, 5, 6 } }, { 30, { 6, 6, 6 } } };

    // Builds a picture of the same size whose alpha comes from a function. The result is narrowed
    // to a byte, so the function must stay within 0 to 255.
    juce::Image mapAlpha (juce::Rectangle<int> bounds, const std::function<int (int x, int y)>& alphaAt)
    {
        auto image = blank (bounds.getWidth(), bounds.getHeight(), juce::Image::SingleChannel);

        for (int y = 0; y < bounds.getHeight(); ++y)
            for (int x = 0; x < bounds.getWidth(); ++x)
                image.setPixelAt (x, y, juce::Colours::white.withAlpha ((juce::uint8) alphaAt (x, y)));

        return image;
    }

    /** Sums every window afresh. Pixels outside a picture read as transparent. */
    juce::Image referenceBlur (juce::Image image, int haloRadius)
    {
        // A radius missing from the table throws, so a new one must be added there before it can
        // be tested.
        for (const auto radius : passRadii.at (haloRadius))
        {
            for (const auto step : { juce::Point { 1, 0 }, { 0, 1 } })
            {
                // Each direction reads the finished picture of the one before. The new picture is
                // assigned only when complete, so no window mixes old and new pixels.
                image = mapAlpha (image.getBounds(),
                                  [&] (int x, int y)
                                  {
                                      auto sum = 0;

                                      for (auto i = -radius; i <= radius; ++i)
                                          sum += image.getPixelAt (x + i * step.x, y + i * step.y).getAlpha();

                                      // The division is done as a multiplication by a truncated
                                      // 16-bit reciprocal, plus a half for rounding. A true
                                      // division could differ by one level, and the comparisons
                                      // allow no difference. For radius 1 and a full window, 765 *
                                      // 21845 + 32768 shifted right by 16 gives 255.
                                      return (sum * (65536 / (2 * radius + 1)) + 32768) >> 16;
                                  });
            }
        }

        return image;
    }

    // Lays the wide blur over itself twice and the narrow one once, by multiplying what each lets
    // through. The grouping of the products is part of the reference, as float rounding can depend
    // on it.
    juce::Image referenceHalo (const juce::Image& mask, float glow, int wideRadius, int narrowRadius)
    {
        const auto wide = referenceBlur (mask, wideRadius), narrow = referenceBlur (mask, narrowRadius);

        return mapAlpha (mask.getBounds(),
                         [&] (int x, int y)
                         {
                             const auto a =
                                 1.0f - (wide.getPixelAt (x, y).getAlpha() * (glow * 0.42f)) * (1.0f / 255.0f);
                             const auto b =
                                 1.0f - (narrow.getPixelAt (x, y).getAlpha() * (glow * 0.7f)) * (1.0f / 255.0f);
                             // A strong glow can overshoot. For solid pixels at glow 3, a = -0.26
                             // and b = -1.1, so the sum comes to about 274 and must be capped.
                             // Ties round to even in the default rounding mode.
                             return std::min (255, (int) std::nearbyint ((1.0f - (a * a) * b) * 255.0f));
                         });
    }
} // namespace

TEST (Blur, BoxFadesTowardsTheEndsOfALine)
{
    using Line = std::vector<juce::uint8>;
    // Pixels beyond the ends count as zero while the divisor stays that of the full window. At an
    // end with radius 1 that is 510 / 3 = 170. In the last case the window of 9 is longer than the
    // line, and 765 / 9 = 85.
    const std::tuple<Line, int, Line> cases[] { { { 255, 255, 255, 255, 255 }, 1, { 170, 255, 255, 255, 170 } },
                                                { { 0, 0, 255, 0, 0 }, 1, { 0, 85, 85, 85, 0 } },
                                                { { 255, 255, 255 }, 4, { 85, 85, 85 } } };

    for (const auto& [line, radius, expected] : cases)
    {
        Line result (line.size());
        boxBlurLines (line.data(), result.data(), (int) line.size(), 1, 0, 0, 1, 1, radius);
        EXPECT_EQ (result, expected);
    }
}

TEST (Blur, LeavesAloneWhatIsTooSmallToBlur)
{
    // The first has too small a sigma, the others a side of only two pixels. Each must come back
    // byte for byte.
    for (const auto& [width, height, sigma] : { std::tuple { 9, 9, 0.3f }, { 9, 2, 3.0f }, { 2, 9, 3.0f } })
    {
        auto image = noisyImage (width, height, juce::Image::SingleChannel);
        gaussianBlur (image, sigma);
        EXPECT_EQ (difference (image, noisyImage (width, height, juce::Image::SingleChannel)), 0);
    }
}

// Varies the wide radius over the whole table with the narrow one fixed at 4. The glow of 3 is
// there to reach the cap at 255.
TEST (GlowMask, GivesTheReferencesBytesAtEveryRadius)
{
    const auto mask = noisyImage (37, 22);

    for (const auto& [radius, passes] : passRadii)
        for (const auto glow : { 1.0f, 0.45f, 3.0f })
            EXPECT_EQ (difference (makeGlowMask (mask, glow, radius, 4), referenceHalo (mask, glow, radius, 4)), 0)
                << "radius " << radius << ", glow " << glow;

    // Images share their pixels between handles, so a blur done in place would have damaged the
    // caller's mask.
    EXPECT_EQ (difference (mask, noisyImage (37, 22)), 0);
}

// The middle is 20 pixels from each edge, while the blurs reach 6 at most, so it stays at full
// alpha. At glow 1 the result is 1 - 0.58 * 0.58 * 0.3 = 0.899, times 255 is 229. At 0.45 it is 1
// - 0.811 * 0.811 * 0.685 = 0.549, which gives 140.
TEST (GlowMask, IsAtItsKnownStrengthInsideASolidShape)
{
    auto solid = blank (41, 41);
    solid.clear (solid.getBounds(), juce::Colours::white);

    EXPECT_EQ (makeGlowMask (solid, 1.0f, 5, 1).getPixelAt (20, 20).getAlpha(), 229);
    EXPECT_EQ (makeGlowMask (solid, 0.45f, 5, 1).getPixelAt (20, 20).getAlpha(), 140);
}

TEST (GlowText, IsTheTextOverItsAmberHalo)
{
    const auto text = renderGlowText ("35", 76.7359f, -12.1162f, 1.0f, 222, juce::Colours::red, 1.0f, 1, 1.0f);
    // The canvas sits on whole pixels near the middle of the box of 222: 12 + 199 / 2 = 111.5
    // across, and 33 + 131 / 2 = 98.5 down, against 111 - 12.1 = 98.9.
    EXPECT_EQ (std::pair (text.dx, text.dy), std::pair (12.0f, 33.0f));
    EXPECT_TRUE (text.key.isEmpty());

    // Used twice, in white for the mask and in red for the visible letters, so that both have
    // exactly the same outlines.
    const auto write = [] (juce::Graphics& g, juce::Colour colour)
    {
        g.setFont (juce::FontOptions (getCustomTypeface()).withHeight (76.7359f));
        g.setColour (colour);
        g.drawFittedText ("35", 0, 0, 199, 131, juce::Justification::centred, 1);
    };

    const auto mask = drawn (199, 131, 1.0f, [&] (juce::Graphics& g) { write (g, juce::Colours::white); });
    const auto expected = drawn (199, 131, 1.0f,
                                 [&] (juce::Graphics& g)
                                 {
                                     g.setColour (juce::Colour (0xffffc460));
                                     // The last argument makes the halo a stencil for the current
                                     // colour. It has to come before the letters, which lie on top
                                     // of it.
                                     g.drawImageAt (referenceHalo (mask, 1.0f, 14, 4), 0, 0, true);
                                     write (g, juce::Colours::red);
                                 });

    // If the font failed to load, text and expectation could both be empty and still agree. Full
    // strength somewhere in the mask rules that out.
    EXPECT_EQ (difference (mask, blank (199, 131)), 255) << "the font draws nothing";
    EXPECT_EQ (difference (text.image, expected), 0);
}

TEST (GlowText, IsReducedFromItsOversampledCanvas)
{
    const auto text = renderGlowText ("MIX", 20.1937f, 42.4067f, 1.0f, 222, juce::Colours::white, 0.45f, 3, 1.0f);

    EXPECT_EQ (std::pair (text.image.getWidth(), text.image.getHeight()), std::pair (198, 49));
    // The offsets are whole pixels of the threefold canvas, so they come out in thirds. 35 / 3
    // plus half the width of 198 is 110.67, close to the middle of 222.
    EXPECT_EQ (std::pair (text.dx, text.dy), std::pair (35.0f / 3.0f, 386.0f / 3.0f));
    EXPECT_NEAR (text.dx + centroidOf (text.image).x, 111.0f, 1.5f);
}

TEST (GlowText, IsNothingWithoutATextOrABox)
{
    EXPECT_TRUE (renderGlowText ({}, 20.0f, 0.0f, 1.0f, 222, juce::Colours::white, 1.0f, 1, 1.0f).image.isNull());

    const auto image = drawn (40, 40, 1.0f,
                              [] (juce::Graphics& g)
                              {
                                  const juce::Font font (juce::FontOptions (getCustomTypeface()).withHeight (20.0f));
                                  // The box has no width, so there is no room to draw in and the
                                  // canvas must stay blank.
                                  drawGlowingText (g, "8", font, { 20, 10, 0, 20 }, juce::Colours::white, 1.0f, 1.0f);
                              });

    EXPECT_EQ (difference (image, blank (40, 40)), 0);
}

} // namespace test
