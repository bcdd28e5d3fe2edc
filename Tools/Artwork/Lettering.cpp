/*
 * Lays out a line of text once, flattens its outline into straight edges, and then answers depth
 * queries by walking through all of them. The sign comes from the winding number, the size from
 * the nearest edge.
 */
#include "Lettering.h"

namespace artwork
{

Lettering::Lettering (
    juce::Typeface::Ptr typeface, const juce::String& text, Point centre, float fontHeight, float tracking)
{
    juce::GlyphArrangement glyphs;
    glyphs.addLineOfText (juce::FontOptions (typeface).withHeight (fontHeight).withKerningFactor (tracking), text, 0.0f,
                          0.0f);

    juce::Path outline;
    glyphs.createPath (outline);
    // Centres the drawn shapes themselves, not the font's line height or the advance of the last
    // letter.
    outline.applyTransform (juce::AffineTransform::translation (centre - outline.getBounds().getCentre()));
    bounds = outline.getBounds();

    constexpr auto curveTolerance = 0.02f;

    for (juce::PathFlatteningIterator edge (outline, {}, curveTolerance); edge.next();)
        edges.emplace_back (edge.x1, edge.y1, edge.x2, edge.y2);
}

float Lettering::depthAt (Point point) const
{
    auto distance = reach;
    auto winding = 0;

    // Spares the loop for points too far away to matter.
    if (! bounds.expanded (reach).contains (point))
        return -reach;

    for (const auto& edge : edges)
    {
        const auto start = edge.getStart();
        const auto end = edge.getEnd();

        // distance only shrinks, so edges too far to the side can be skipped here. They must still
        // reach the crossing test below.
        if (Point nearest;
            std::min (start.x, end.x) < point.x + distance && std::max (start.x, end.x) > point.x - distance)
            distance = std::min (distance, edge.getDistanceFromPoint (point, nearest));

        // Count the edges that a ray to the left crosses.
        if ((start.y <= point.y) != (end.y <= point.y)
            && juce::jmap (point.y, start.y, end.y, start.x, end.x) < point.x)
            winding += end.y > start.y ? 1 : -1;
    }

    return winding != 0 ? distance : -distance;
}

} // namespace artwork
