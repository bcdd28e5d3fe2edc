#pragma once

#include "PluginProcessor.h"
#include "gui/DotScale.h"
#include "gui/KarventoLookAndFeel.h"

/** The plug-in's window: the panel, the ring of dots and the knob. Message thread only.

    Its timer is the animation's one clock. It turns the processor's output level into the embers' intensity, and
    repaints only what is moving, so that an idle editor costs nothing.
*/
class KarventoAudioProcessorEditor final : public juce::AudioProcessorEditor, private juce::Timer
{
public:
    explicit KarventoAudioProcessorEditor (KarventoAudioProcessor&);
    ~KarventoAudioProcessorEditor() override;

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    using SliderAttachment = juce::AudioProcessorValueTreeState::SliderAttachment;

    void timerCallback() override;
    void followOutputLevel();
    void repaintKnobIfAnimated();

    float lastLevel = -1.0f; // below every level, so that the first one counts as a change
    int unchangedTicks = 0;
    juce::Rectangle<int> ringRepaintArea;

    KarventoAudioProcessor& processorRef;

    // Each of these is used by those after it, and so must outlive them.
    karvento::KarventoLookAndFeel lookAndFeel;
    karvento::DotScale dotScale;
    juce::Slider knob;
    std::unique_ptr<SliderAttachment> knobAttachment;

    juce::Image backgroundCache;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KarventoAudioProcessorEditor)
};
