/*  The knob's pictures and the dots' socket. Lengths are in pixels of each picture. */

#include "Canvas.h"
#include "Noise.h"
#include "Pictures.h"
#include "Source/gui/Design.h"

namespace artwork
{
namespace
{
    constexpr int samplesPerSide = 6;

    constexpr int ringSide = 725;
    constexpr float ringInnerRadius = 280.0f;
    constexpr float ringOuterRadius = 356.75f;
    // From the middle outwards: a bevel up to here, the crowned top up to knurlStart, then the
    // knurled edge up to ringOuterRadius. The shaders and the height below share these limits, so
    // they have to keep this order.
    constexpr float innerBevelEnd = 293.0f;
    constexpr float knurlStart = 342.0f;

    /** Paints a band around the middle of a square picture. The shader is given offsets from the middle. */
    juce::Image paintBand (int side, float innerRadius, float outerRadius, float alpha, Rgb (*shader) (Point))
    {
        // The radius test is a hard one. The soft edge comes from paint, which averages the
        // samples that fall on either side of it.
        return paint (
            side, side, samplesPerSide,
            [=] (Point pixel)
            {
                // The middle of a picture with an odd side lies in the centre of a pixel: 725
                // gives 362.5.
                const auto offset = pixel - Point { 0.5f, 0.5f } * (float) side;
                const auto radius = offset.getDistanceFromOrigin();
                return radius >= innerRadius && radius <= outerRadius ? Sample { shader (offset), alpha } : Sample {};
            });
    }

    /** The fine line that a lathe leaves between the ring's top and its knurled edge. */
    float partingLine (float radius)
    {
        // The line is centred at a radius of 341, one pixel inside the knurl.
        return bell (radius - knurlStart + 1.0f, 1.7f);
    }

    //==============================================================================
    float ringHeight (Point offset)
    {
        const auto radius = offset.getDistanceFromOrigin();

        // Rises by 11 over the bevel, then follows a shallow crown that peaks midway at 317.5 and
        // is about 1 lower at 342, and drops away faster over the knurl. The ramp starts a pixel
        // inside the band, so that normalOf finds the full slope right at the inner edge.
        return 11.0f * ramp (ringInnerRadius - 1.0f, innerBevelEnd, radius)
               - 0.0016f * juce::square (radius - 0.5f * (innerBevelEnd + knurlStart))
               - 0.03f * juce::square (std::max (radius - knurlStart, 0.0f));
    }

    /** Its contrast is overdone, as the evenly lit grain will be laid over it. */
    Rgb shadeLitRing (Point offset)
    {
        const auto radius = offset.getDistanceFromOrigin();
        const auto normal = normalOf (ringHeight, offset);

        if (radius < innerBevelEnd)
            return polishedBronze (normal) * (0.34f * smoothRamp (ringInnerRadius, ringInnerRadius + 6.0f, radius));

        // Only 5 features to a turn but 2.6 pixels along the radius: the noise is stretched into
        // long concentric arcs.
        const auto toolMarks = 1.0f + 0.3f * polarNoise (offset, 5, 2.6f);
        const auto broad = 0.012f + 0.9f * turnedSheen (offset, 5.0f);
        const auto tight = 0.7f * turnedSheen (offset, 44.0f);
        const auto top = (bronze * broad + bronzeGlint * tight) * (toolMarks * diffuse (normal));

        // This edge looks inwards, so the offset is negated: its stronger wedge lies on the side
        // away from the light.
        const auto innerEdge = bell (radius - innerBevelEnd, 2.2f) * (0.16f + 0.7f * turnedSheen (-offset, 2.0f));
        const auto outerEdge = radius > knurlStart ? 0.6f * glint (normal, 18.0f) : 0.0f;

        return (top + bronzeGlint * (innerEdge + outerEdge)) * (1.0f - 0.95f * partingLine (radius));
    }

    // No normal and no light direction enter here, so the brightness depends on the radius, the
    // teeth and the noise alone.
    Rgb shadeSheenRing (Point offset)
    {
        constexpr auto numTeeth = 120.0f;
        const auto radius = offset.getDistanceFromOrigin();

        // The three weights add up to 0.98, which keeps 1 + grain above 0 even where all the
        // noises are at -1.
        const auto grain = 0.42f * polarNoise (offset, 70, 3.4f) + 0.2f * polarNoise (offset, 24, 5.5f)
                           + 0.36f * noise (offset.x / 3.2f, offset.y / 3.2f);
        // The cosine repeats 120 times a turn, once in 3 degrees. Its uneven limits make the lit
        // part of a tooth wider than the dark gap, which is where the cosine is below -0.75.
        const auto tooth = smoothRamp (-0.75f, 0.35f, std::cos (numTeeth * std::atan2 (offset.y, offset.x)));
        const auto texture = radius > knurlStart ? 0.02f + 2.3f * tooth : 1.0f + grain;

        const auto outwards = mix (0.19f, 0.31f, ramp (innerBevelEnd, ringOuterRadius, radius));
        const auto overBevel = mix (0.25f, 1.0f, smoothRamp (ringInnerRadius, innerBevelEnd, radius));

        return bronze * (texture * outwards * overBevel * (1.0f - 0.9f * partingLine (radius)));
    }

    //==============================================================================
    constexpr int faceSide = 594;
    constexpr float faceRadius = 294.5f;
    constexpr float faceRimStart = 287.0f;
    constexpr float glassBevelStart = 240.0f;
    constexpr float glassBevelEnd = 270.0f;

    float glassHeight (Point offset)
    {
        const auto radius = offset.getDistanceFromOrigin();
        return -0.0004f * radius * radius - 0.35f * std::max (radius - glassBevelStart, 0.0f);
    }

    /** A studio lamp's soft image in the dome: brightest near the edge, and cut off along a curve. */
    float lampReflection (Point offset)
    {
        // The circle's centre lies 270 pixels from the middle, away from the light. Along the line
        // towards the light, the reflection therefore brightens between 392 - 270 = 122 and 402 -
        // 270 = 132 pixels from the middle.
        const auto crescent = smoothRamp (392.0f, 402.0f, offset.getDistanceFrom (lightward * -270.0f));
        // The dot product is negative on the half away from the light, so the ramp clamps to 0 and
        // no reflection appears there.
        const auto towardsLight = ramp (20.0f, glassBevelStart, offset.getDotProduct (lightward));
        // Fades out between 228 and 236, before the bevel starts at 240, so that the reflection
        // does not run onto it.
        const auto insideBevel =
            smoothRamp (glassBevelStart - 4.0f, glassBevelStart - 12.0f, offset.getDistanceFromOrigin());

        return insideBevel * towardsLight * towardsLight * (0.3f + 0.7f * crescent);
    }

    Rgb shadeFace (Point offset)
    {
        const auto radius = offset.getDistanceFromOrigin();
        const auto normal = normalOf (glassHeight, offset);
        const auto glass = linear (juce::Colour (0xff0b0a09));

        // The zones are tested from the outside in, and each test relies on the ones before it:
        // bronze rim, dark gap from 270 to 287, glass bevel from 240 to 270, and last the dome.
        if (radius > faceRimStart)
            return bronze * (0.22f * diffuse (normal));

        if (radius > glassBevelEnd)
            return glass * 0.25f;

        if (radius > glassBevelStart)
        {
            const auto edges = bell (radius - glassBevelStart, 2.0f) + 0.5f * bell (radius - glassBevelEnd, 2.0f);
            const auto caught = turnedSheen (offset, 5.0f);

            return glass * (4.0f * diffuse (normal))
                   + lampLight
                         * (0.003f + 0.014f * caught + 0.03f * glint (normal, 60.0f)
                            + edges * (0.008f + 0.07f * caught));
        }

        // Light that has crossed the dome gathers at its far side.
        const auto gathered = bell (offset.getDistanceFrom (lightward * -230.0f), 170.0f);

        return glass + lampLight * (0.036f * lampReflection (offset))
               + linear (karvento::accentColour) * (0.0022f * gathered);
    }

    //==============================================================================
    constexpr int frameSide = 46;
    // The farthest point of the rounded bar is hypot (12.75, 1.25) + 5 = 17.81 from the middle.
    // The setting adds 5, which makes 22.81 and just fits into half a frame, 23, at any angle. A
    // larger bar or setting could be cut off or spill into the next frame.
    constexpr Point barHalfSize { 17.75f, 6.25f };

    /** A bar of lit glass in a dark setting, which parts it from the bronze. */
    Sample shadePointer (Point offset, Point axis)
    {
        // Measures the point along the bar and across it, so that the box can stay upright while
        // the bar turns. The axis must have a length of 1, or the distances would be scaled. The
        // sign is turned to make depth positive inside.
        const auto depthAt = [axis] (Point point)
        {
            const Point alongAndAcross { point.getDotProduct (axis), point.x * axis.y - point.y * axis.x };
            return -distanceToRoundedBox (alongAndAcross, barHalfSize, 5.0f);
        };

        const auto depth = depthAt (offset);

        // The setting is black, at an alpha of 0.48 up to 1.5 pixels from the bar, and gone at 5.
        if (depth < 0.0f)
            return { {}, 0.48f * smoothRamp (-5.0f, -1.5f, depth) };

        // The height follows the depth, so the glass bulges across the bar whichever way it
        // points.
        const auto normal =
            normalOf ([&] (Point point) { return 2.5f * smoothRamp (-1.0f, 5.0f, depthAt (point)); }, offset);
        const auto glow =
            mix (linear (karvento::accentColour), linear (karvento::coreColour), smoothRamp (0.8f, 3.2f, depth));

        // Half of the glow ignores the lamp, as the bar gives light of its own; the first factor
        // darkens its outline.
        return { glow * (smoothRamp (0.0f, 1.2f, depth) * mix (1.0f, diffuse (normal), 0.5f)), 1.0f };
    }

    //==============================================================================
    constexpr Point socketCentre { 17.0f, 16.1f };
    constexpr float socketRadius = 12.0f;

    /** An unlit lamp at the bottom of a countersunk hole. The editor shrinks this picture to a third without a
        filter, so nothing in it may be sharp.
    */
    Sample shadeSocket (Point offset)
    {
        const auto radius = offset.getDistanceFromOrigin();
        const auto facing = facingLight (offset);

        const auto highlight = bell (offset.getDistanceFrom (lightward * 3.5f), 3.2f);
        const auto lamp = linear (karvento::accentColour) * (0.009f * smoothRamp (10.5f, 5.0f, radius))
                          + lampLight * (0.022f * highlight);

        // The hole and its wall share one soft edge, from 14.2 down to 9.8, since the wall takes
        // what the hole leaves.
        const auto hole = smoothRamp (socketRadius + 2.2f, socketRadius - 2.2f, radius);
        const auto wall = (1.0f - hole) * smoothRamp (16.4f, socketRadius + 1.0f, radius);
        // In a hollow, the wall nearest the light is turned away from it. So that side gets black
        // shade, and the opposite side gets the lit rim.
        const auto shade = wall * 0.45f * std::max (facing, 0.0f);
        const auto rim = wall * 0.36f * std::max (-facing, 0.0f);
        const auto alpha = hole + shade + rim;

        // The layers are added with their alphas already multiplied in. paint multiplies by alpha
        // again, hence the division, which has to be skipped where alpha is 0. The shade adds to
        // alpha but not to the light, so it only darkens.
        return { alpha > 0.0f ? (lamp * hole + lampLight * (0.3f * rim * (1.0f - hole))) * (1.0f / alpha) : Rgb {},
                 alpha };
    }
} // namespace

juce::Image paintLitRing()
{
    return paintBand (ringSide, ringInnerRadius, ringOuterRadius, 1.0f, shadeLitRing);
}

juce::Image paintSheenRing()
{
    // The band starts 1.5 pixels further in than ringInnerRadius. The ramps in the shader clamp
    // there, so its brightness over the bevel stays at the lowest value.
    return paintBand (ringSide, 278.5f, 356.5f, 115.0f / 255.0f, shadeSheenRing);
}

juce::Image paintFace()
{
    return paintBand (faceSide, 0.0f, faceRadius, 1.0f, shadeFace);
}

juce::Image paintPointerFilmstrip()
{
    using namespace karvento::design;

    // The frames are stacked from top to bottom, and the pointer sweeps from position 0 in the
    // first to 1 in the last. That takes at least two frames, as the position is divided by one
    // less than their number.
    return paint (frameSide, frameSide * numPointerFrames, samplesPerSide,
                  [] (Point pixel)
                  {
                      // At y = 100 the frame is floor (100 / 46) = 2 and its middle is at 2.5 * 46
                      // = 115, so the offset is -15.
                      const auto frame = std::floor (pixel.y / frameSide);
                      const auto middle = Point { 0.5f, frame + 0.5f } * frameSide;
                      return shadePointer (pixel - middle, pointOnSweep ({}, 1.0f, frame / (numPointerFrames - 1)));
                  });
}

juce::Image paintDotSocket()
{
    return paint (34, 33, samplesPerSide, [] (Point pixel) { return shadeSocket (pixel - socketCentre); });
}

} // namespace artwork
