/*
 * Checks the image scaling, from single kernel weights up to whole pictures. The kernel tests pin
 * its layout, in which each output pixel has a first source pixel, a count and an offset into one
 * flat list of weights. Resampled pictures must then differ by 0 from those of a separate
 * reference, and the box filter is checked against sums worked out by hand.
 */
#include "Source/gui/Resampling.h"
#include "Source/gui/Resources.h"
#include "Tests/Support/Images.h"
#include "Tests/Support/ReferenceResize.h"

#include <gmock/gmock.h>

namespace test
{
using namespace karvento;
using testing::ElementsAre;

namespace
{
    auto near (std::vector<float> values)
    {
        // Pointwise also fails if the lengths differ.
        return testing::Pointwise (testing::FloatNear (1.0e-4f), values);
    }
} // namespace

TEST (LanczosKernel, HasTheKnownWeights)
{
    // Each output pixel takes two weights, so the offsets go up in twos, and each pair sums to 1,
    // as in 1.1755 - 0.1755.
    const auto doubling = buildLanczosKernel (2, 4);
    EXPECT_THAT (doubling.first, ElementsAre (0, 0, 0, 0));
    EXPECT_THAT (doubling.offset, ElementsAre (0, 2, 4, 6));
    EXPECT_THAT (doubling.weights, near ({ 1.1755f, -0.1755f, 0.7671f, 0.2329f, 0.2329f, 0.7671f, -0.1755f, 1.1755f }));

    EXPECT_THAT (buildLanczosKernel (3, 1).weights, near ({ 0.3092f, 0.3816f, 0.3092f }));
    EXPECT_THAT (buildLanczosKernel (1, 3).weights, ElementsAre (1.0f, 1.0f, 1.0f));
    // The counts fit a reach of four source pixels, cut off at the borders: output 0 lies at -0.25
    // and reaches pixels 0 to 3, output 1 lies at 0.25 and reaches pixel 4 too.
    EXPECT_THAT (buildLanczosKernel (8, 16).count, ElementsAre (4, 5, 5, 6, 6, 7, 7, 8, 8, 7, 7, 6, 6, 5, 5, 4));

    EXPECT_TRUE (buildLanczosKernel (5, 0).first.empty());
    EXPECT_THAT (buildLanczosKernel (0, 2).count, ElementsAre (0, 0));
}

TEST (ResampleLanczos, GivesTheReferencesBytesForEveryFormat)
{
    for (const auto format : { juce::Image::ARGB, juce::Image::RGB, juce::Image::SingleChannel })
    {
        // Clipped, so that its lines are further apart than they are long.
        const auto source = noisyImage (31, 19, format).getClippedImage ({ 2, 1, 23, 17 });
        // Copying a juce::Image shares its pixels, so only a deep copy can show whether the source
        // was written to.
        const auto untouched = source.createCopy();

        for (const auto& [width, height] : { std::pair { 7, 5 }, { 61, 40 }, { 50, 6 }, { 23, 9 }, { 1, 1 } })
            EXPECT_EQ (
                difference (resampleLanczos (source, width, height), ReferenceResize::resize (source, width, height)),
                0)
                << "format " << format << " to " << width << " x " << height;

        EXPECT_EQ (difference (source, untouched), 0);
    }

    EXPECT_EQ (difference (resampleLanczos (getBackgroundImage(), 405, 490),
                           ReferenceResize::resize (getBackgroundImage(), 405, 490)),
               0);
}

TEST (ResampleLanczos, KeepsAFlatColourUpToTheBorders)
{
    // Survives only if the weights still sum to 1 where a border cuts the kernel off.
    for (const auto colour : { juce::Colour (0xff3c82c8), juce::Colours::transparentBlack })
    {
        for (const auto side : { 3, 40 })
        {
            auto source = blank (11, 11), expected = blank (side, side);
            source.clear (source.getBounds(), colour);
            expected.clear (expected.getBounds(), colour);

            EXPECT_EQ (difference (resampleLanczos (source, side, side), expected), 0);
        }
    }
}

TEST (Filters, ReturnTheSourceWhenThereIsNothingToDo)
{
    const auto source = noisyImage (5, 4, juce::Image::RGB);

    // For images, == asks whether they share their pixel data, so an equal copy would fail here.
    EXPECT_TRUE (resampleLanczos ({}, 3, 3).isNull());
    EXPECT_TRUE (resampleLanczos (source, 5, 4) == source);
    EXPECT_TRUE (resampleLanczos (source, 0, 3) == source);
    EXPECT_TRUE (resampleLanczos (source, 3, -1) == source);
    EXPECT_TRUE (downsampleBox (source, 1) == source);
    EXPECT_TRUE (downsampleBox (source, 0) == source);
}

TEST (DownsampleBox, AveragesStoredBytesDownwardsAndDropsTheRemainder)
{
    auto source = blank (5, 3);
    source.clear (source.getBounds(), juce::Colours::white);
    // The white fifth column and third row fill no block of two and must not leak in. The left
    // block has alphas 255, 255, 255 and 254, and 1019 / 4 is cut to 254, or 0xfe. The right has
    // one coloured pixel among three clear ones: 255 / 4 gives 0x3f, 0x80 / 4 gives 0x20 and 7 / 4
    // gives 1.
    source.clear ({ 0, 0, 2, 2 }, juce::Colours::black);
    source.setPixelAt (1, 1, juce::Colour (0xfe000000));
    source.clear ({ 2, 0, 2, 2 });
    source.setPixelAt (3, 0, juce::Colour (0xffff8007));

    const auto result = downsampleBox (source, 2);
    ASSERT_EQ (std::pair (result.getWidth(), result.getHeight()), std::pair (2, 1));

    const juce::Image::BitmapData bitmap (result, juce::Image::BitmapData::readOnly);
    EXPECT_EQ (juce::readUnaligned<juce::uint32> (bitmap.getPixelPointer (0, 0)), 0xfe000000);
    EXPECT_EQ (juce::readUnaligned<juce::uint32> (bitmap.getPixelPointer (1, 0)), 0x3f3f2001u);

    // A width of 2 holds no block of 3, yet the result is one pixel wide, and blank.
    EXPECT_EQ (difference (downsampleBox (noisyImage (2, 7), 3), blank (1, 2)), 0);
}

} // namespace test
