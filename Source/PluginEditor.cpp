/*
 * Scales a fixed design to the window, ties the knob to the dry/wet parameter and animates the
 * embers from the processor's meter. A change of the knob reaches the ring of dots through a
 * callback and the parameter through the attachment. On each tick the meter updates the intensity
 * first, because that helps decide how much of the knob is repainted. The background is resampled
 * in paint() and cached until its size in device pixels changes.
 */
#include "PluginEditor.h"

#include "Parameters.h"
#include "gui/Design.h"
#include "gui/Drawing.h"
#include "gui/Resampling.h"
#include "gui/Resources.h"

namespace
{
constexpr int widthPx = 405;
constexpr int heightPx = 490;
constexpr int dragPxForWholeRange = 480;
constexpr int repaintMarginPx = 2;

constexpr int tickMs = 50;
constexpr int holdTicks = 10;
constexpr float decayPerTick = 0.85f;
constexpr float negligibleIntensity = 0.004f;
} // namespace

KarventoAudioProcessorEditor::KarventoAudioProcessorEditor (KarventoAudioProcessor& owner)
    : AudioProcessorEditor (owner),
      processorRef (owner)
{
    const auto onKnobValueChange = [this]
    { dotScale.setValue ((float) knob.valueToProportionOfLength (knob.getValue())); };

    setLookAndFeel (&lookAndFeel);
    addAndMakeVisible (dotScale);

    knob.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    knob.setVelocityBasedMode (false);
    // The parameter has 500 steps of 0.2, so a pixel of dragging is about one step.
    knob.setMouseDragSensitivity (dragPxForWholeRange);
    knob.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
    knob.onValueChange = onKnobValueChange;
    addAndMakeVisible (knob);

    // The attachment tells nobody of a value that the knob already has.
    knobAttachment = std::make_unique<SliderAttachment> (processorRef.parameters, karvento::dryWetId, knob);
    onKnobValueChange();

    startTimer (tickMs);
    setOpaque (true);
    setSize (widthPx, heightPx);
}

KarventoAudioProcessorEditor::~KarventoAudioProcessorEditor()
{
    // The look and feel is a member, so it is destroyed before the base class that refers to it.
    setLookAndFeel (nullptr);
}

void KarventoAudioProcessorEditor::paint (juce::Graphics& g)
{
    using namespace karvento;

    g.fillAll (juce::Colours::black);

    const auto pixelScale = getPixelScale (g);

    if (const auto bounds = toDeviceBounds (getLocalBounds(), pixelScale); backgroundCache.getBounds() != bounds)
        backgroundCache = toNativeImage (resampleLanczos (getBackgroundImage(), bounds.getWidth(), bounds.getHeight()));

    if (backgroundCache.isValid())
        drawPixelForPixel (g, backgroundCache, pixelScale);
    else
        drawImageHighQuality (g, getBackgroundImage(), getLocalBounds().toFloat());
}

void KarventoAudioProcessorEditor::resized()
{
    using namespace karvento;

    const auto unit = (float) getWidth() / design::windowWidth;
    const auto square = [unit] (juce::Point<float> centre, float side)
    { return snapSquareToPixels (centre.x, centre.y, side, unit); };

    dotScale.setBounds (square (design::dotScaleCentre, design::dotScaleWidth));
    knob.setBounds (square (design::knobCentre, design::knobWidth));

    const auto facePx = juce::roundToInt (unit * design::faceDiameter);
    // Kept in the knob's own coordinates, because it is passed to knob.repaint().
    ringRepaintArea = knob.getLocalBounds().withSizeKeepingCentre (facePx, facePx).expanded (repaintMarginPx);
}

void KarventoAudioProcessorEditor::timerCallback()
{
    followOutputLevel();

    if (dotScale.isFullRedrawDue (juce::Time::getMillisecondCounterHiRes()))
        dotScale.repaint();

    repaintKnobIfAnimated();
}

// While the level stands still, the intensity holds for 10 ticks of 50 ms and falls from the
// eleventh on. From 1 it takes 34 steps of 0.85, or 1.7 s, to drop below negligibleIntensity.
void KarventoAudioProcessorEditor::followOutputLevel()
{
    const auto level = processorRef.outputLevel.load (std::memory_order_relaxed);

    if (! juce::exactlyEqual (level, lastLevel))
    {
        // This keeps the processor's raw level, not the decayed intensity, so the decay doesn't
        // count as a change.
        lastLevel = level;
        unchangedTicks = 0;
        lookAndFeel.intensity = level;
    }
    else if (++unchangedTicks > holdTicks)
    {
        // The host has stopped or bypassed us, and the level stands where it was left. The fire mustn't.
        lookAndFeel.intensity *= decayPerTick;
    }
}

void KarventoAudioProcessorEditor::repaintKnobIfAnimated()
{
    // Embers that are left keep the ring repainting after the intensity has faded.
    if (lookAndFeel.renderDeferred)
        knob.repaint();
    else if (! lookAndFeel.embers.isEmpty() || lookAndFeel.intensity > negligibleIntensity)
        knob.repaint (ringRepaintArea.isEmpty() ? knob.getLocalBounds() : ringRepaintArea);
}
