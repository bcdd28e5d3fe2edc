#pragma once

#include "GlowText.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace karvento
{

/** Where one paint puts the knob, and how finely. */
struct KnobGeometry
{
    KnobGeometry (juce::Rectangle<int> area, float devicePixelsPerLogicalPixel);

    juce::Rectangle<int> bounds;
    juce::Point<float> centre;      /**< In the coordinates of the paint. */
    juce::Point<float> layerCentre; /**< From the corner of the bounds. */
    float unit;                     /**< Logical pixels to a design unit. */
    float pixelScale;
};

/** The number of blobs that make up the glowing arc at a position from 0 to 1. */
int glowArcCount (float pos);

/** Draws the editor's one knob, and keeps all that it needn't draw twice. Message thread only.

    From the bottom up, the knob is the face layer (glass and glowing arc), the embers, the ring layer (texts and
    rings) and the pointer. Each cache has a key that names everything it depends on, and is rendered again only when
    that key changes.
*/
struct KarventoLookAndFeel final : public juce::LookAndFeel_V4
{
    /** A spark over the face. Lengths are in design units from the knob's centre, and times in seconds. */
    struct Ember
    {
        float x, y;
        float vx, vy;
        float age, life;
        float size;
        float alpha;
    };

    /** The embedded pictures at the display's resolution. */
    struct ScaledImages
    {
        int sizePx = 0; /**< The ring's diameter, in device pixels. */
        juce::Image litRing, sheenRing;
        juce::Array<juce::Image> pointerFrames;
        juce::Image face;
    };

    struct PointerComposite
    {
        juce::Image software, native;
        juce::String key;
    };

    struct LayerCache
    {
        juce::Image faceLayer, ringLayer;
        juce::String faceKey, ringKey;
    };

    void drawRotarySlider (juce::Graphics&,
                           int x,
                           int y,
                           int width,
                           int height,
                           float sliderPosProportional,
                           float rotaryStartAngle,
                           float rotaryEndAngle,
                           juce::Slider&) override;

    //==============================================================================
    // The steps of drawRotarySlider().

    void updateScaledImages (const KnobGeometry&);

    /** Renders the layers that are out of date, or sets renderDeferred if the last render was too recent. */
    void updateLayers (const KnobGeometry&, float pos, const std::function<double()>& clockMs);

    /** Ages and moves the embers, and spawns new ones at a rate that grows with the square of the intensity. */
    void advanceEmbers (double nowMs);
    void drawEmbers (juce::Graphics&, const KnobGeometry&) const;

    /** Draws the pointer from its composite, which is rendered first if it is out of date. */
    void drawCachedPointer (juce::Graphics&, const KnobGeometry&, float pos);

    /** Draws the two frames nearest to the position, turned to its exact angle and cross-faded. */
    void drawPointer (juce::Graphics&, juce::Point<float> centre, float unit, float pos, float pixelScale) const;

    //==============================================================================
    juce::Array<Ember> embers; /**< Oldest first. */
    juce::Random random;
    double lastEmberTimeMs = 0.0;
    float intensity = 0.0f; /**< From 0 to 1, set by the editor's timer. */
    float spawnAccumulator = 0.0f;

    ScaledImages scaledImages;
    int pointerCompositeSize = 0;
    TextImage valueText, labelText;
    PointerComposite pointerComposite;
    LayerCache layerCache;

    double lastRenderMs = 0.0;
    double renderCostMs = 0.0;
    bool renderDeferred = false; /**< The layers are out of date, and the editor's timer should repaint the knob. */

private:
    void updateTexts (const KnobGeometry&, float pos);
    juce::Image renderFaceLayer (const KnobGeometry&, int numBlobs) const;
    juce::Image renderRingLayer (const KnobGeometry&, float pos) const;

    void moveEmbers (float seconds);
    void spawnEmbers (float seconds);

    void renderPointerComposite (const KnobGeometry&, float pos, juce::Rectangle<int> deviceArea);
};

} // namespace karvento
