/*
 * Measures the embedded pictures and typeface, so that a changed asset no longer matching the
 * drawing code's geometry is noticed. Most picture tests go through forEachPixel, which hands out
 * each pixel's offset from the middle together with its alpha, and sum up areas, moments or error
 * counts from that. Sizes and angles are then derived from the sums, which is finer than looking
 * for single edge pixels. The accessors are also called twice to show that they return the same
 * object.
 */
#include "Source/gui/Resources.h"
#include "Tests/Support/Images.h"

#include <BinaryData.h>
#include <gtest/gtest.h>

namespace test
{
using namespace karvento;

namespace
{
    juce::Point<float> middleOf (const juce::Image& image)
    {
        return image.getBounds().toFloat().getCentre();
    }

    // Offsets run from the image's middle to the pixel's centre, with y growing downwards. In a
    // width of 46 the middle is 23, so column 22 lies at -0.5.
    void forEachPixel (const juce::Image& image, const std::function<void (juce::Point<float>, int alpha)>& visit)
    {
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                visit (juce::Point { (float) x + 0.5f, (float) y + 0.5f } - middleOf (image),
                       image.getPixelAt (x, y).getAlpha());
    }

    /** Has this alpha between the radii and none elsewhere; each edge is found from the area that it encloses. */
    void expectBand (const juce::Image& image, float inner, float outer, int bandAlpha)
    {
        // Two areas are gathered in one pass: the empty part inside the band, and everything
        // within its outer edge. A circle's radius is the root of its area over pi, which gives
        // both edges to a fraction of a pixel.
        auto areaInside = 0.0, areaOutside = 0.0;
        auto numWrong = 0;
        const auto between = 0.5f * (inner + outer);

        forEachPixel (image,
                      [&] (juce::Point<float> offset, int alpha)
                      {
                          const auto radius = offset.getDistanceFromOrigin();
                          // Within a pixel of an edge, smoothing may give any alpha up to the
                          // band's own. A disc, with an inner radius of 0, has no inner edge to
                          // excuse.
                          const auto isOnEdge =
                              std::abs (radius - outer) < 1.0f || (inner > 0.0f && std::abs (radius - inner) < 1.0f);
                          numWrong += (isOnEdge ? alpha > bandAlpha
                                                : alpha != (radius > inner && radius < outer ? bandAlpha : 0))
                                          ? 1
                                          : 0;

                          // A half-covered pixel counts as half, relative to the band's own alpha,
                          // so that a translucent band is measured like an opaque one.
                          const auto coverage = (double) alpha / bandAlpha;
                          areaInside += radius < between ? 1.0 - coverage : 0.0;
                          areaOutside += radius < between ? 1.0 : coverage;
                      });

        EXPECT_EQ (numWrong, 0);
        EXPECT_NEAR (std::sqrt (areaInside / juce::MathConstants<double>::pi), inner, 0.1);
        EXPECT_NEAR (std::sqrt (areaOutside / juce::MathConstants<double>::pi), outer, 0.1);
    }

    float brightnessAt (const juce::Image& image, float radius, float degrees)
    {
        return colourAt (image, polar (middleOf (image), radius, degrees)).getPerceivedBrightness();
    }
} // namespace

TEST (Resources, ArePlainRgbaPngsOfTheirSizesAndAreDecodedOnce)
{
    const struct
    {
        const juce::Image& (*get)();
        // Byte 24 of a PNG follows the 8 of the signature, 4 each of chunk length and type, and 4
        // each of width and height.
        const char* png;
        int width, height;
    } pictures[] { { getBackgroundImage, BinaryData::Background_png, 1350, 1633 },
                   { getLitRingImage, BinaryData::RingBg_png, 725, 725 },
                   { getSheenRingImage, BinaryData::RingActive_png, 725, 725 },
                   { getKnobFaceImage, BinaryData::Lens_png, 594, 594 },
                   { getPointerFilmstripImage, BinaryData::RingPtr_png, 46, 1242 },
                   { getDotSocketImage, BinaryData::Drop_png, 34, 33 } };

    for (const auto& [get, png, width, height] : pictures)
    {
        // Copies the handle and keeps the pixels alive, so a second decoding would have other
        // pixel data and fail the comparison below.
        const auto first = get();
        EXPECT_EQ (std::pair (first.getWidth(), first.getHeight()), std::pair (width, height));
        EXPECT_TRUE (get() == first);

        // From the header: 8 bits, RGBA, the one compression and filter method, not interlaced.
        EXPECT_EQ (std::string (png + 24, 5), std::string ("\x08\x06\0\0\0", 5));
    }

    EXPECT_LT (BinaryData::Background_pngSize, 2000000) << "decoding it is most of the first opening";
}

TEST (Resources, BackgroundIsOpaqueWithADarkWellBehindTheKnob)
{
    const auto& image = getBackgroundImage();
    auto numWrong = 0;

    forEachPixel (image,
                  [&] (juce::Point<float> offset, int alpha)
                  {
                      // Half the size is 675 by 816.5, so this picks the first and last columns,
                      // at 674.5, and the top row, at -816, but not the bottom one.
                      const auto isOutermost = std::abs (offset.x) > 674.0f || offset.y < -815.5f;
                      numWrong += alpha < (isOutermost ? 228 : 255) ? 1 : 0;
                  });

    EXPECT_EQ (numWrong, 0);

    // In the picture's own pixels, about (673.7, 896.9).
    const auto knob = juce::Point { 224.57f, 298.974f } * 3.0f;

    for (auto degrees = 0.0f; degrees < 360.0f; degrees += 15.0f)
        EXPECT_LT (colourAt (image, polar (knob, 369.0f, degrees)).getBrightness(),
                   0.5f * colourAt (image, polar (knob, 441.0f, degrees)).getBrightness())
            << degrees;
}

TEST (Resources, RingsAndFaceHaveTheirRadii)
{
    // The sheen is translucent throughout, with an alpha of 115 at most.
    expectBand (getLitRingImage(), 280.0f, 356.75f, 255);
    expectBand (getSheenRingImage(), 278.5f, 356.5f, 115);
    expectBand (getKnobFaceImage(), 0.0f, 294.5f, 255);
}

TEST (Resources, AreLitFromTheUpperRight)
{
    for (const auto lit : { 45.0f, 225.0f })
        for (const auto shaded : { 135.0f, 315.0f })
            EXPECT_GT (brightnessAt (getLitRingImage(), 320.0f, lit),
                       2.0f * brightnessAt (getLitRingImage(), 320.0f, shaded));

    EXPECT_GT (brightnessAt (getKnobFaceImage(), 200.0f, 45.0f),
               2.0f * brightnessAt (getKnobFaceImage(), 200.0f, 225.0f));
    // The other way round from the face, as the socket is a hollow and its far lip catches the
    // light.
    EXPECT_GT (brightnessAt (getDotSocketImage(), 13.0f, 225.0f), brightnessAt (getDotSocketImage(), 13.0f, 45.0f));
}

TEST (Resources, EachPointerFrameShowsTheBarAtItsAngle)
{
    for (int k = 0; k < 27; ++k)
    {
        SCOPED_TRACE (k);
        const auto frame = getPointerFilmstripImage().getClippedImage ({ 0, 46 * k, 46, 46 });
        // Frame 0 stands at 220 degrees and frame 26 at -40, which is the pointer's whole sweep of
        // 260 degrees.
        const auto along = polar ({}, 1.0f, 220.0f - 10.0f * (float) k);
        const auto across = polar ({}, 1.0f, 130.0f - 10.0f * (float) k);
        // A default range is empty at 0, so the unions below include 0, which does no harm as the
        // bar lies across the middle.
        juce::Range<float> length, width;
        auto alongSquared = 0.0f, skew = 0.0f;

        forEachPixel (frame,
                      [&] (juce::Point<float> offset, int alpha)
                      {
                          const auto x = offset.getDotProduct (along), y = offset.getDotProduct (across);
                          // Second moments along and across the expected direction. Half the angle
                          // of (alongSquared, 2 * skew) is the tilt of the bar's long axis from
                          // that direction, and it is 0 if both sides balance. Ends that are
                          // swapped give the same result.
                          alongSquared += (float) alpha * (x * x - y * y);
                          skew += (float) alpha * x * y;

                          // Leaves the soft edges out of the length and width.
                          if (alpha > 190)
                          {
                              length = length.getUnionWith (x);
                              width = width.getUnionWith (y);
                          }
                      });

        EXPECT_NEAR (juce::radiansToDegrees (0.5f * std::atan2 (2.0f * skew, alongSquared)), 0.0f, 0.5f);
        EXPECT_NEAR (length.getLength(), 35.0f, 1.5f);
        EXPECT_NEAR (width.getLength(), 12.0f, 1.5f);
        EXPECT_LT (centroidOf (frame).getDistanceFrom (middleOf (frame)), 0.1f);
    }
}

TEST (Resources, SocketIsARoundHoleJustAboveTheCentre)
{
    auto area = 0.0f, height = 0.0f;

    forEachPixel (getDotSocketImage(),
                  [&] (juce::Point<float> offset, int alpha)
                  {
                      // Counts solid pixels. A diameter of 24 needs about 452 of them.
                      area += alpha > 170 ? 1.0f : 0.0f;
                      // A sum of y offsets despite its name; over the area it gives the mean,
                      // which is negative above the centre.
                      height += alpha > 170 ? offset.y : 0.0f;
                      EXPECT_TRUE (offset.getDistanceFromOrigin() < 17.5f || alpha == 0);
                  });

    EXPECT_NEAR (2.0f * std::sqrt (area / juce::MathConstants<float>::pi), 24.0f, 1.0f);
    EXPECT_NEAR (height / area, -0.6f, 0.5f);
}

TEST (Resources, TypefaceIsTheEmbeddedOne)
{
    const auto typeface = getCustomTypeface();
    ASSERT_NE (typeface, nullptr);

    EXPECT_EQ (BinaryData::Fonts_ttfSize, 163904);
    EXPECT_TRUE (typeface->getName().endsWith ("Ops One")) << "DirectWrite takes the Black for a weight";
    // The same pointer, so it is made once and shared.
    EXPECT_EQ (getCustomTypeface(), typeface);
    // At so large a height, half a unit of tolerance is only a small fraction of the ascent.
    EXPECT_NEAR (juce::Font (juce::FontOptions (typeface).withHeight (2560.0f)).getAscent(), 1871.0f, 0.5f);
}

} // namespace test
