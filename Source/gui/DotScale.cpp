/*
 * Draws an arc of dots, lit up to a value, through a cached picture. setValue() turns the value
 * into litCount and asks for a repaint; paint() then has updateCanvas() bring the software canvas
 * in line, copies that to the native image if it changed, and draws the copy. drawnCount records
 * what the canvas shows, so its difference from litCount tells which dots to redraw. Whatever
 * draws on the canvas must therefore set both drawnCount and needsCopy.
 */
#include "DotScale.h"

#include "Design.h"
#include "Drawing.h"
#include "Resources.h"

namespace karvento
{
namespace
{
    constexpr int numDots = 41;
    constexpr float numSteps = numDots - 1;

    // In design units.
    constexpr float socketRadius = 5.66665f;
    constexpr float glowRadius = 6.0f;

    constexpr float coreShareOfSocket = 0.5588f;
    constexpr double fullRedrawDelayMs = 250.0;

    // The first dot stands for 0 and the last for 1, with 40 steps between them. So 0 lights one
    // dot, 0.5 lights 20 + 1 = 21 and 1 lights all 41, while a value clearly below 0 lights none.
    int countLitDots (float value)
    {
        // A value that should sit exactly on a dot may have been rounded to just under it.
        constexpr auto tolerance = 1.0e-4f;

        return juce::jlimit (0, numDots, (int) std::floor (value * numSteps + tolerance) + 1);
    }

    juce::Point<float> positionOfDot (juce::Point<float> centre, float unit, int index)
    {
        // Dot 20 is halfway along: 220 - 0.5 * 260 = 90 degrees, the top of the ring.
        return design::pointOnSweep (centre, design::dotRingRadius * unit, (float) index / numSteps);
    }

    juce::Colour amber (juce::uint8 alpha)
    {
        return accentColour.withAlpha (alpha);
    }
} // namespace

DotScale::DotScale()
{
    setInterceptsMouseClicks (false, false);
}

void DotScale::setValue (float newValue)
{
    value = newValue;

    if (const auto newCount = countLitDots (value); newCount != litCount)
    {
        litCount = newCount;
        repaint();
    }
}

void DotScale::paint (juce::Graphics& g)
{
    if (getLocalBounds().isEmpty())
        return;

    const auto pixelScale = getPixelScale (g);
    updateCanvas (pixelScale, juce::Time::getMillisecondCounterHiRes());

    // The flag is cleared as it is read, so a repaint that finds the canvas unchanged reuses the
    // native copy.
    if (std::exchange (needsCopy, false))
        copyToNativeImage (softwareImage, nativeImage);

    drawPixelForPixel (g, nativeImage, pixelScale);
}

void DotScale::updateCanvas (float pixelScale, double nowMs)
{
    // A new size or display scale gives other bounds, and the new canvas has no dots that a
    // partial redraw could build on.
    if (const auto bounds = toDeviceBounds (getLocalBounds(), pixelScale); softwareImage.getBounds() != bounds)
    {
        softwareImage = makeSoftwareImage (bounds);
        drawnCount = blank;
    }

    if (drawnCount < 0)
    {
        redrawAllDots (pixelScale);
    }
    else if (drawnCount != litCount)
    {
        redrawChangedDots (pixelScale);
        // Each change moves the deadline back, so the full redraw waits until the count has stood
        // still for 250 ms.
        nextFullRedrawMs = nowMs + fullRedrawDelayMs;
    }
    else if (isFullRedrawDue (nowMs))
    {
        redrawAllDots (pixelScale);
        nextFullRedrawMs = 0.0;
    }
}

juce::Point<float> DotScale::getCentre() const
{
    return getLocalBounds().toFloat().getCentre();
}

float DotScale::getUnit() const
{
    return (float) getWidth() / design::dotScaleWidth;
}

void DotScale::redrawAllDots (float pixelScale)
{
    // The dots are blended onto what is there, so without clearing, their translucent glows would
    // add up from one redraw to the next.
    softwareImage.clear (softwareImage.getBounds());

    juce::Graphics g (softwareImage);
    g.addTransform (juce::AffineTransform::scale (pixelScale));
    drawAllDots (g, getCentre(), getUnit(), value);

    drawnCount = litCount;
    needsCopy = true;
}

void DotScale::redrawChangedDots (float pixelScale)
{
    const auto centre = getCentre();
    const auto unit = getUnit();

    // Covers both directions: going from 10 lit dots to 13 or from 13 to 10 redraws dots 10, 11
    // and 12, and index < litCount decides which way they turn.
    for (auto index = std::min (drawnCount, litCount); index < std::max (drawnCount, litCount); ++index)
    {
        // The glow is the widest part of a dot, so its square holds what has to go. The cell is in
        // device pixels, rounded outwards, while the dot is drawn in logical ones through the
        // transform.
        const auto cell = squareAround (positionOfDot (centre, unit, index), glowRadius * unit) * pixelScale;
        softwareImage.clear (cell.getSmallestIntegerContainer());

        juce::Graphics g (softwareImage);
        g.addTransform (juce::AffineTransform::scale (pixelScale));
        drawDot (g, centre, unit, index, index < litCount);
    }

    drawnCount = litCount;
    needsCopy = true;
}

void DotScale::drawDot (juce::Graphics& g, juce::Point<float> centre, float unit, int index, bool lit)
{
    const auto position = positionOfDot (centre, unit, index);
    const auto radius = socketRadius * unit;

    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);

    // The order makes the layers: the glow lies beneath the socket, and the bright core goes on
    // top of it.
    if (lit)
        fillGlow (g, position, glowRadius * unit, amber (115), { { 0.38, amber (51) } }, amber (0));

    drawImageHighQuality (g, getDotSocketImage(), squareAround (position, radius));

    if (lit)
        fillGlow (g, position, coreShareOfSocket * radius, coreColour, { { 0.55, amber (242) } }, amber (89));
}

void DotScale::drawAllDots (juce::Graphics& g, juce::Point<float> centre, float unit, float valueToShow)
{
    const auto numLit = countLitDots (valueToShow);

    for (int index = 0; index < numDots; ++index)
        drawDot (g, centre, unit, index, index < numLit);
}

} // namespace karvento
