#pragma once

#include <juce_graphics/juce_graphics.h>

/*  One line of text in an amber halo, rendered on the message thread into a picture that can be drawn many times. */
namespace karvento
{

struct TextImage
{
    /** A native image at the display's resolution; null for an empty text. */
    juce::Image image;

    /** From the top left corner of the square text area to the image's, in logical pixels. */
    float dx = 0.0f;
    float dy = 0.0f;

    /** For the owner, to note what it rendered. */
    juce::String key;
};

/** Renders a text in the custom typeface, for the middle of a square area.

    @param text         one line
    @param fontSize     the font's height, in design units
    @param yOffset      how far the text lies below the area's centre, in design units
    @param unit         logical pixels to a design unit
    @param box          the area's side, in logical pixels
    @param colour       of the text itself
    @param glow         the halo's strength, 1 being full
    @param oversample   how many times finer than the display to rasterise, which small text needs
    @param pixelScale   device pixels to a logical pixel
*/
TextImage renderGlowText (const juce::String& text,
                          float fontSize,
                          float yOffset,
                          float unit,
                          int box,
                          juce::Colour colour,
                          float glow,
                          int oversample,
                          float pixelScale);

/** Draws the halo, which reaches beyond the box, and then the text. unit is g's pixels to a design unit. */
void drawGlowingText (juce::Graphics& g,
                      const juce::String& text,
                      const juce::Font& font,
                      const juce::Rectangle<int>& box,
                      juce::Colour colour,
                      float glow,
                      float unit);

/** Makes a single-channel halo from a wide and a narrow blur of an ARGB mask's alpha. */
juce::Image makeGlowMask (const juce::Image& mask, float glow, int wideRadius, int narrowRadius);

} // namespace karvento
