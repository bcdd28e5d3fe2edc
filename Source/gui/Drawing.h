#pragma once

#include <juce_graphics/juce_graphics.h>

/*  Small helpers that the editor's components share, for the message thread.

    Pictures are cached at the display's resolution. The pixel scale is the number of device pixels to a logical one.
    Work on single pixels is done in software images; only finished pictures become native ones, which on some
    platforms live on the graphics card.
*/
namespace karvento
{

/** Of the whole-pixel squares within one pixel of the side d, the one best centred on (cx, cy), and of equally good
    ones the smallest. All three are in design units, of s pixels each.
*/
juce::Rectangle<int> snapSquareToPixels (float cx, float cy, float d, float s);

/** Stretches the picture into the area, and leaves g at high resampling quality. A null picture changes nothing. */
void drawImageHighQuality (juce::Graphics& g, const juce::Image&, juce::Rectangle<float> area);

/** Draws a cached picture with its top left corner at a logical position, one of its pixels on each device pixel. */
void drawPixelForPixel (juce::Graphics& g, const juce::Image&, float pixelScale, juce::Point<float> topLeft = {});

float getPixelScale (const juce::Graphics& g);

/** The bounds of a picture that covers an area of this logical size. It has at least one pixel. */
juce::Rectangle<int> toDeviceBounds (juce::Rectangle<int> area, float pixelScale);

/** The square around a circle. */
juce::Rectangle<float> squareAround (juce::Point<float> centre, float radius);

struct GradientStop
{
    double proportion;
    juce::Colour colour;
};

/** Fills a circle with a radial gradient that runs from inner, through the stops, to outer at its edge. */
void fillGlow (juce::Graphics& g,
               juce::Point<float> centre,
               float radius,
               juce::Colour inner,
               std::initializer_list<GradientStop> stops,
               juce::Colour outer);

/** Transparent ARGB images. */
juce::Image makeSoftwareImage (juce::Rectangle<int> bounds);
juce::Image makeNativeImage (juce::Rectangle<int> bounds);

juce::Image toNativeImage (const juce::Image&);

/** Makes native a copy of the ARGB image software, reusing its memory if it has the right size. */
void copyToNativeImage (const juce::Image& software, juce::Image& native);

} // namespace karvento
