#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace karvento
{

/** The ring of dots around the knob, lit up to its value. Message thread only.

    The dots are kept in a picture at the display's resolution. While the value moves, only the dots that change are
    redrawn; once it has settled, the picture is redrawn whole.
*/
struct DotScale final : public juce::Component
{
    DotScale();

    /** Takes the knob's position, from 0 to 1. Repaints only if that lights another number of dots. */
    void setValue (float newValue);

    void paint (juce::Graphics&) override;

    /** Brings softwareImage up to date, with as little drawing as it takes. */
    void updateCanvas (float pixelScale, double nowMs);

    /** Whether a paint at this time would do the full redraw. The owner's timer sees to it that one comes. */
    bool isFullRedrawDue (double nowMs) const { return nextFullRedrawMs > 0.0 && nowMs >= nextFullRedrawMs; }

    static void drawDot (juce::Graphics&, juce::Point<float> centre, float unit, int index, bool lit);
    static void drawAllDots (juce::Graphics&, juce::Point<float> centre, float unit, float valueToShow);

    float value = 0.0f;
    int litCount = -1; /**< Negative until there is a value. */

    juce::Image softwareImage; /**< The canvas. */
    juce::Image nativeImage;   /**< Its copy, which is what gets drawn. */
    bool needsCopy = true;

    int drawnCount = blank;        /**< The lit count that the canvas shows. */
    double nextFullRedrawMs = 0.0; /**< 0 if none is pending. */

private:
    static constexpr int blank = -2;

    juce::Point<float> getCentre() const;
    float getUnit() const;
    void redrawAllDots (float pixelScale);
    void redrawChangedDots (float pixelScale);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DotScale)
};

} // namespace karvento
