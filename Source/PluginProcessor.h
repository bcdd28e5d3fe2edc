#pragma once

#include "Compressor.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>

/** The plug-in as the host sees it: one bus each way, one parameter, and the compressor between them.

    processBlock() runs on the audio thread, and neither allocates nor locks. The editor sees only the two public
    members, both of which are safe to use from the message thread.
*/
class KarventoAudioProcessor final : public juce::AudioProcessor
{
public:
    KarventoAudioProcessor();

    const juce::String getName() const override { return JucePlugin_Name; }

    bool isBusesLayoutSupported (const BusesLayout&) const override;
    void prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock) override;
    void releaseResources() override {}

    using AudioProcessor::processBlock;
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;

    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    bool isMidiEffect() const override { return false; }

    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override { return true; }

    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}

    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    juce::AudioProcessorValueTreeState parameters;

    /** The output's peak, from 0 to 1: it rises at once and falls slowly. It orders nothing, so access is relaxed. */
    std::atomic<float> outputLevel { 0.0f };

private:
    static juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout();

    float getWetShare() const;
    void compress (const karvento::AudioChunk&);
    void updateOutputMeter (const juce::AudioBuffer<float>&);

    float envelopeDb = karvento::silenceDb;
    juce::SmoothedValue<float, juce::ValueSmoothingTypes::Linear> dryWet;
    float attackCoeff = 0.0f;
    float releaseCoeff = 0.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KarventoAudioProcessor)
};
