/*
 * Renders a line of text and its halo once, so that drawing it later is only a matter of placing a
 * picture. renderGlowText lays the text out in canvas pixels, which can be finer than the
 * display's, has drawGlowingText paint it on a software canvas, and then averages that down and
 * makes it native. The halo comes from a white mask of the same text, which makeGlowMask blurs
 * twice and merges into one channel. Mask, halo and text share one area, and that keeps them
 * aligned.
 */
#include "GlowText.h"

#include "Blur.h"
#include "Design.h"
#include "Drawing.h"
#include "JuceCompatibility.h"
#include "Resampling.h"
#include "Resources.h"

namespace karvento
{
namespace
{
    // In design units.
    constexpr float glassWidth = 194.061f;
    constexpr float haloMargin = 10.0f;

    constexpr float textShareOfGlass = 0.92f;

    // In font heights.
    constexpr float lineHeight = 1.45f;
    constexpr float wideHaloRadius = 0.188f;
    constexpr float narrowHaloRadius = 0.058f;

    constexpr float wideHaloStrength = 0.42f;
    constexpr float narrowHaloStrength = 0.7f;

    int haloMarginPixels (float unit)
    {
        return juce::roundToInt (unit * haloMargin);
    }

    /** Where the text goes within its square area. Everything but yOffset is in canvas pixels. */
    juce::Rectangle<int> layOutTextBox (float areaSide, float fontHeight, float yOffset, float unit)
    {
        const auto middle = areaSide * 0.5f;
        const auto width = (unit * glassWidth) * textShareOfGlass;
        const auto height = fontHeight * lineHeight;

        // With an area of 200, a font height of 40, a yOffset of 10 and a unit of 1, the box is
        // 179 by 58 pixels and starts at (11, 81).
        return { juce::roundToInt (middle - width * 0.5f), juce::roundToInt ((unit * yOffset + middle) - height * 0.5f),
                 juce::roundToInt (width), juce::roundToInt (height) };
    }

    void drawLine (juce::Graphics& g,
                   const juce::String& text,
                   const juce::Font& font,
                   juce::Colour colour,
                   juce::Rectangle<int> area)
    {
        g.setFont (font);
        g.setColour (colour);
        g.drawFittedText (text, area, juce::Justification::centred, 1);
    }

    void drawHalo (
        juce::Graphics& g, const juce::String& text, const juce::Font& font, juce::Rectangle<int> area, float glow)
    {
        // The mask has the size of the area in which the text itself is drawn later, so both are
        // fitted and centred alike.
        const auto mask = makeSoftwareImage (area);
        {
            juce::Graphics maskGraphics (mask);
            drawLine (maskGraphics, text, font, juce::Colours::white, mask.getBounds());
        }

        // The radii follow the font: at a height of 50 pixels they are 9 and 3. Tiny text still
        // gets a blur radius of 1.
        const auto inPixels = [&] (float radius) { return std::max (1, juce::roundToInt (font.getHeight() * radius)); };
        const auto halo = makeGlowMask (mask, glow, inPixels (wideHaloRadius), inPixels (narrowHaloRadius));

        const juce::Graphics::ScopedSaveState savedState (g);
        g.setOrigin (area.getPosition());
        g.setColour (accentColour);
        // The last argument has the halo's bytes used as coverage for the current colour, which is
        // what makes it amber.
        g.drawImageAt (halo, 0, 0, true);
    }

    void blurByRadius (juce::Image& image, int radius)
    {
        disableBackup (image);
        gaussianBlur (image, std::sqrt (((float) radius * 4.0f) / 3.0f));
    }

    /** A screen blend: each layer lets a share of the darkness through. The wide one is laid on twice. */
    juce::uint8 blendHalos (juce::uint8 wide, float wideGain, juce::uint8 narrow, float narrowGain)
    {
        // At full glow, a byte of 255 in both blurs lets 0.58 through the wide halo and 0.3
        // through the narrow one. That leaves 0.58 * 0.58 * 0.3 = 0.101 of the darkness, and so a
        // result of 229. A glow above 1 can push the light past 255, hence the limit.
        constexpr auto perByte = 1.0f / 255.0f;
        const auto throughWide = 1.0f - ((float) wide * wideGain) * perByte;
        const auto throughNarrow = 1.0f - ((float) narrow * narrowGain) * perByte;
        const auto light = (1.0f - (throughWide * throughWide) * throughNarrow) * 255.0f;

        return (juce::uint8) juce::jlimit (0, 255, juce::roundToInt (light));
    }
} // namespace

TextImage renderGlowText (const juce::String& text,
                          float fontSize,
                          float yOffset,
                          float unit,
                          int box,
                          juce::Colour colour,
                          float glow,
                          int oversample,
                          float pixelScale)
{
    if (text.isEmpty())
        return {};

    // An oversample of 2 at a pixel scale of 1.5 makes 3 canvas pixels to a logical one. With a
    // unit of 0.5, a design unit is then 1.5 canvas pixels.
    const auto canvasScale = (float) oversample * pixelScale;
    const auto canvasUnit = canvasScale * unit;
    const auto fontHeight = canvasUnit * fontSize;

    const auto textBox = layOutTextBox ((float) box * canvasScale, fontHeight, yOffset, canvasUnit);
    // drawGlowingText expands the box by the same margin, from the same unit, so its halo fills
    // this canvas exactly. If only one of the two changes, the halo is cut off or the canvas has
    // waste around it.
    const auto canvasArea = textBox.expanded (haloMarginPixels (canvasUnit));
    const auto canvas = makeSoftwareImage (canvasArea);
    {
        juce::Graphics g (canvas);
        const juce::Font font (juce::FontOptions (getCustomTypeface()).withHeight (fontHeight));
        // The box was laid out in the text area, and subtracting the canvas's position moves it
        // into the canvas, one margin in from the top left.
        drawGlowingText (g, text, font, textBox - canvasArea.getPosition(), colour, glow, canvasUnit);
    }

    // Dividing by canvasScale brings the offsets back to logical pixels. They are negative where
    // the halo's margin reaches beyond the text area.
    return { .image = toNativeImage (downsampleBox (canvas, oversample)),
             .dx = (float) canvasArea.getX() / canvasScale,
             .dy = (float) canvasArea.getY() / canvasScale,
             .key = {} };
}

void drawGlowingText (juce::Graphics& g,
                      const juce::String& text,
                      const juce::Font& font,
                      const juce::Rectangle<int>& box,
                      juce::Colour colour,
                      float glow,
                      float unit)
{
    if (box.isEmpty() || text.isEmpty())
        return;

    const auto area = box.expanded (haloMarginPixels (unit));

    drawHalo (g, text, font, area, glow);
    // Takes the expanded area, not the box, because the halo's text was fitted to that one. A long
    // text could otherwise be squeezed differently from its halo.
    drawLine (g, text, font, colour, area);
}

juce::Image makeGlowMask (const juce::Image& mask, float glow, int wideRadius, int narrowRadius)
{
    auto wide = mask.convertedToFormat (juce::Image::SingleChannel);
    // Copies of a juce::Image share their pixels, so without createCopy() both blurs would work on
    // the same ones.
    auto narrow = wide.createCopy();

    blurByRadius (wide, wideRadius);
    blurByRadius (narrow, narrowRadius);

    // The result replaces the wide blur in place. Each pixel depends on its own two bytes alone,
    // so nothing that is still needed gets overwritten.
    const juce::Image::BitmapData widePixels (wide, juce::Image::BitmapData::readWrite);
    const juce::Image::BitmapData narrowPixels (narrow, juce::Image::BitmapData::readOnly);
    const auto wideGain = glow * wideHaloStrength;
    const auto narrowGain = glow * narrowHaloStrength;

    for (int y = 0; y < widePixels.height; ++y)
    {
        for (int x = 0; x < widePixels.width; ++x)
        {
            auto& byte = *widePixels.getPixelPointer (x, y);
            byte = blendHalos (byte, wideGain, *narrowPixels.getPixelPointer (x, y), narrowGain);
        }
    }

    return wide;
}

} // namespace karvento
