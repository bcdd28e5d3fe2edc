/*  The background: a plate of dark brushed metal, with the knob's well, four screws and the lettering. Lengths are in
    the window's design units.
*/

#include "Canvas.h"
#include "Lettering.h"
#include "Noise.h"
#include "Pictures.h"
#include "Source/gui/Design.h"

namespace artwork
{
namespace
{
    namespace design = karvento::design;

    // At 3 pixels to a unit the plate is 450 units wide and about 544.3 high, which puts its
    // middle at (225, 272.2).
    constexpr int widthPx = 1350;
    constexpr int heightPx = 1633;
    constexpr int samplesPerSide = 3;

    constexpr Point middle { 0.5f * widthPx / pixelsPerUnit, 0.5f * heightPx / pixelsPerUnit };

    constexpr float edgeBevel = 4.5f;
    constexpr float inlayInset = 11.0f;
    constexpr float screwInset = 27.0f;
    constexpr float screwRadius = 6.5f;

    constexpr float knobRadius = 119.8f;
    constexpr float wellFloorRadius = 126.5f;
    constexpr float wellRadius = 133.0f;
    constexpr float scaleRadius = 161.0f;

    const Rgb anodised = linear (juce::Colour (0xff292827));
    const Rgb ink = linear (juce::Colour (0xffb59c78));

    float depthInPlate (Point point, float inset, float cornerRadius)
    {
        // The middle doubles as the half size of the plate, and the inset shrinks it on all sides.
        // Depth is positive inside the box.
        return -distanceToRoundedBox (point - middle, middle.translated (-inset, -inset), cornerRadius);
    }

    /** The light falls off across the plate, and towards its corners. */
    float illumination (Point point)
    {
        // The pool of light is centred 190 units from the middle, towards the lamp. The vignette
        // is centred on the plate itself and takes the brightness down to 0.35 of its value from
        // 400 units on.
        const auto pool = bell (point.getDistanceFrom (middle + lightward * 190.0f), 300.0f);
        const auto vignette = smoothRamp (400.0f, 150.0f, point.getDistanceFrom (middle));
        return (0.55f + 1.15f * pool) * mix (0.35f, 1.0f, vignette);
    }

    //==============================================================================
    float plateHeight (Point point)
    {
        // A quarter of a sine wave rounds the edge: steep at the rim, and level by the time it
        // meets the flat plate at a depth of 4.5.
        const auto edge =
            3.2f
            * std::sin (juce::MathConstants<float>::halfPi * ramp (0.0f, edgeBevel, depthInPlate (point, 0.0f, 7.0f)));
        const auto groove = -0.55f * bell (depthInPlate (point, inlayInset, 9.0f), 0.9f);
        // The ramp runs inwards, from 0 at a radius of 133 to the full depth of 4.5 at 126.5.
        const auto well = -4.5f * ramp (wellRadius, wellFloorRadius, point.getDistanceFrom (design::knobCentre));

        return edge + groove + well;
    }

    Rgb shadePlate (Point point)
    {
        const auto normal = normalOf (plateHeight, point);
        // Squaring deepens the contrast of the slopes but leaves flat metal alone, as its diffuse
        // light is 1.
        const auto matt = anodised * (juce::square (diffuse (normal)) * (1.0f + 0.2f * brushMarks (point)));
        const auto inGroove = bell (depthInPlate (point, inlayInset, 9.0f), 0.6f);
        // Fades to black over the outermost unit and in the rounded corners. The picture stays
        // opaque there.
        const auto onPlate = smoothRamp (0.0f, 1.0f, depthInPlate (point, 0.0f, 7.0f));

        return (matt + lampLight * (0.075f * glint (normal, 70.0f)))
               * (illumination (point) * onPlate * (1.0f - 0.85f * inGroove));
    }

    /** The knob stands in the well, darkens it all round, and throws its shadow away from the light. */
    Rgb addWell (Rgb plate, Point point)
    {
        const auto offset = point - design::knobCentre;
        const auto radius = offset.getDistanceFromOrigin();

        // The lip is a bronze ring on the well's edge, full within 0.5 units of it and gone at
        // 0.9.
        const auto lip = smoothRamp (0.9f, 0.5f, std::abs (radius - wellRadius));
        const auto lipColour = bronze * (0.1f + 0.75f * turnedSheen (offset, 3.0f));
        // Falls from full light at a radius of 134 to 0.03 at 123.5, which is still outside the
        // knob's 119.8, so the darkest part shows as a thin gap around it.
        const auto occlusion = mix (0.03f, 1.0f, smoothRamp (wellFloorRadius - 3.0f, wellRadius + 1.0f, radius));
        // The shadow's centre is moved 13 units away from the light. It fades out at 149.8 from
        // there, so it reaches 162.8 from the knob's centre on the far side but only 136.8 on the
        // near side.
        const auto shadow =
            smoothRamp (knobRadius + 30.0f, knobRadius - 8.0f, offset.getDistanceFrom (lightward * -13.0f));

        // The shadow comes last so that it darkens the lip as well as the plate.
        return mix (plate * occlusion, lipColour, lip) * (1.0f - 0.62f * shadow);
    }

    //==============================================================================
    /** The heads are bronze, with a hexagonal socket; no two have stopped at the same angle. */
    Rgb addScrew (Rgb plate, Point offset, float turnRadians)
    {
        const auto radius = offset.getDistanceFromOrigin();

        // Everything below has faded out long before 13 units: the counterbore ends at 7.8, and
        // the glow of its wall is centred at 8. So this early return leaves no seam.
        if (radius > 2.0f * screwRadius)
            return plate;

        const auto outsideSocket = [turnRadians] (Point point)
        {
            const auto p = point.rotatedAboutOrigin (turnRadians);
            // The distance to a hexagon is the largest projection onto the directions of its
            // sides. Taking absolute values folds the six sides into two, at 90 and 30 degrees.
            // 2.5 is the distance from the centre to a flat side.
            return std::max (std::abs (p.y), 0.866f * std::abs (p.x) + 0.5f * std::abs (p.y)) - 2.5f;
        };

        const auto headHeight = [&] (Point point)
        {
            const auto chamfer = ramp (screwRadius - 1.3f, screwRadius + 0.2f, point.getDistanceFromOrigin());
            return 0.6f * ramp (-0.1f, 0.6f, outsideSocket (point)) - 1.1f * chamfer;
        };

        // Inside the socket only the half away from the light brightens, as that is where its wall
        // faces the lamp.
        if (outsideSocket (offset) < 0.0f)
            return bronze * (0.035f * smoothRamp (0.0f, -3.0f, offset.getDotProduct (lightward)));

        if (radius < screwRadius)
            return polishedBronze (normalOf (headHeight, offset)) * (0.16f + 0.42f * turnedSheen (offset, 3.0f));

        // A dark gap surrounds the head: 0.06 of the plate's light up to a radius of 7.2, and all
        // of it from 7.8.
        const auto counterbore = smoothRamp (screwRadius + 0.7f, screwRadius + 1.3f, radius);
        const auto farWall = bell (radius - screwRadius - 1.5f, 0.5f) * std::max (-facingLight (offset), 0.0f);

        return plate * mix (0.06f, 1.0f, counterbore) + lampLight * (0.045f * farWall);
    }

    Rgb addScrews (Rgb plate, Point point)
    {
        // The plate is split into quarters with one screw each, so a point is tested against a
        // single screw. This works because a screw's reach of 13 units stays far from the dividing
        // lines.
        const auto isRight = point.x > middle.x;
        const auto isLow = point.y > middle.y;
        const Point screw { isRight ? 2.0f * middle.x - screwInset : screwInset,
                            isLow ? 2.0f * middle.y - screwInset : screwInset };

        // The angles are 0.2, 0.65, 0.47 and 0.92 radians. They differ by less than a sixth of a
        // turn, about 1.05, after which a hexagon would look the same again.
        return addScrew (plate, point - screw, (isRight ? 0.65f : 0.2f) + (isLow ? 0.27f : 0.0f));
    }

    //==============================================================================
    /** Letters cast in bronze, with chamfered edges, that stand on the plate. */
    Rgb addBadge (Rgb plate, Point point, const Lettering& letters)
    {
        constexpr auto chamfer = 1.15f;
        const auto depth = letters.depthAt (point);

        if (depth < 0.0f)
        {
            // Looks 2.2 units towards the light: if a letter stands there, it shades this point.
            // Away from the letters depthAt gives -6, which lies beyond both ramps, so the plate
            // comes back unchanged.
            const auto shadow = smoothRamp (-3.5f, 1.0f, letters.depthAt (point + lightward * 2.2f));
            return plate * ((1.0f - 0.9f * shadow) * mix (0.35f, 1.0f, smoothRamp (0.0f, -1.2f, depth)));
        }

        // The height stops rising at a depth of 1.15, which leaves the face of a letter flat and
        // only its border sloping.
        const auto normal = normalOf ([&] (Point p) { return 0.85f * std::min (letters.depthAt (p), chamfer); }, point);
        const auto area = letters.getBounds();
        // y runs down, so this is 0 at the foot of the letters and 1 at their top.
        const auto upwards = ramp (area.getBottom(), area.getY(), point.y);
        const auto sheen = bell (point.x + 0.8f * point.y - (area.getCentreX() + 110.0f), 85.0f);

        return polishedBronze (normal) * ((0.55f + 0.95f * upwards) * (1.0f + 0.16f * brushMarks (point)))
               + bronzeGlint * (0.2f * sheen * upwards * normal.z);
    }

    /** A thin line from start to end along the x axis, which fades out towards its end. */
    float rule (Point offset, float start, float end)
    {
        // Taking the absolute value of x draws the line twice, mirrored on both sides of the
        // centre.
        return std::abs (offset.y) < 0.4f && std::abs (offset.x) > start ? 0.6f * ramp (end, start, std::abs (offset.x))
                                                                         : 0.0f;
    }

    /** A mark outside every fifth dot, and a longer one at each quarter. */
    float scaleMarks (Point point)
    {
        constexpr int numMarks = 9;

        // Rejects most of the plate before the loop. The marks are laid out between radii of 158.5
        // and 165 and reach 0.7 around their lines, so a margin of 8 is enough.
        if (std::abs (point.getDistanceFrom (design::dotScaleCentre) - scaleRadius) > 8.0f)
            return 0.0f;

        for (int index = 0; index < numMarks; ++index)
        {
            const auto position = (float) index / (numMarks - 1);
            // Nine marks are eight steps apart, so the even ones fall on 0, 0.25, 0.5, 0.75 and 1.
            const auto isQuarter = index % 2 == 0;
            const juce::Line mark { design::pointOnSweep (design::dotScaleCentre, scaleRadius - 2.5f, position),
                                    design::pointOnSweep (design::dotScaleCentre,
                                                          scaleRadius + (isQuarter ? 4.0f : 0.5f), position) };

            if (Point nearest; mark.getDistanceFromPoint (point, nearest) < 0.7f)
                return isQuarter ? 0.8f : 0.4f;
        }

        return 0.0f;
    }

    struct Panel
    {
        /** How much ink is printed at a point, from 0 to 1. */
        float printAt (Point point) const
        {
            // Any depth above 0 counts as ink, so these letters are flat and their soft edges come
            // from the averaging in paint.
            for (const auto* line : { &subtitle, &dry, &wet, &maker })
                if (line->depthAt (point) > 0.0f)
                    return line == &maker ? 1.0f : 0.72f;

            const auto makerArea = maker.getBounds();
            // The lines beside the maker's name begin 13 units from its ends and follow its
            // measured width if the text or the font changes.
            const auto ruleStart = 0.5f * makerArea.getWidth() + 13.0f;

            return scaleMarks (point) + rule (point - makerArea.getCentre(), ruleStart, ruleStart + 85.0f);
        }

        Rgb shade (Point point) const
        {
            // The ink goes on before the well is added, so that the knob's shadow falls over it
            // too. The badge comes last because it stands above the plate and throws its shadow on
            // whatever is below.
            const auto printed = mix (shadePlate (point), ink, printAt (point));
            return addBadge (addScrews (addWell (printed, point), point), point, name);
        }

        // Must stay the first member: members are initialised in the order of declaration, and the
        // lettering below is built from it.
        juce::Typeface::Ptr typeface;
        Lettering name { typeface, "KARVENTO", { middle.x, 62.0f }, 60.0f, 0.045f };
        Lettering subtitle { typeface, "PARALLEL COMPRESSOR", { middle.x, 101.0f }, 15.0f, 0.26f };
        Lettering dry { typeface, "DRY", { middle.x - 118.0f, 423.0f }, 15.0f, 0.12f };
        Lettering wet { typeface, "WET", { middle.x + 118.0f, 423.0f }, 15.0f, 0.12f };
        Lettering maker { typeface, "MIRDAL DSP", { middle.x, 494.0f }, 19.0f, 0.2f };
    };

    /** The outermost pixels at the top and the sides let a little of the window's black through. */
    float opacityAt (Point pixel)
    {
        return pixel.y < 1.0f || pixel.x < 1.0f || pixel.x > widthPx - 1 ? 0.92f : 1.0f;
    }
} // namespace

juce::Image paintPanel (juce::Typeface::Ptr typeface)
{
    // Only the typeface is given; the lettering comes from the default initialisers. It is laid
    // out once here and then only read for each sample.
    const Panel panel { typeface };

    return paint (widthPx, heightPx, samplesPerSide,
                  [&] (Point pixel) {
                      // The panel is shaded in design units, but opacityAt needs pixels, as it
                      // deals with the outermost ones.
                      return Sample { panel.shade (pixel / pixelsPerUnit), opacityAt (pixel) };
                  });
}

} // namespace artwork
