/*
 * Sets the mix in percent, prepares the processor and passes blocks through it.
 */
#pragma once

#include "Source/PluginProcessor.h"

/*  What a host does to the processor, without a host. */
namespace test
{

inline float getDryWet (const KarventoAudioProcessor& processor)
{
    return processor.parameters.getRawParameterValue ("drywet")->load();
}

inline void setDryWet (KarventoAudioProcessor& processor, float percent)
{
    // The parameter takes a normalised value, so 35 percent goes in as 0.35, while getDryWet reads
    // percent.
    processor.parameters.getParameter ("drywet")->setValueNotifyingHost (percent / 100.0f);
}

inline void prepare (KarventoAudioProcessor& processor, float percent, int numChannels = 2, double sampleRate = 48000.0)
{
    constexpr int announcedBlockSize = 512;

    // Set before prepareToPlay, so that the processor starts at this mix instead of ramping to it.
    setDryWet (processor, percent);
    processor.setPlayConfigDetails (numChannels, numChannels, sampleRate, announcedBlockSize);
    processor.prepareToPlay (sampleRate, announcedBlockSize);
}

inline juce::AudioBuffer<float> process (KarventoAudioProcessor& processor, juce::AudioBuffer<float> block)
{
    juce::MidiBuffer midi;
    processor.processBlock (block, midi);
    return block;
}

} // namespace test
