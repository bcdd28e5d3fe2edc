/*
 * Connects the compressor's passes to the host: each block is cut into chunks, compressed in place
 * in the host's buffer and then measured for the meter. The envelope and the dry/wet ramp carry on
 * across chunks and blocks, so a cut in the audio doesn't restart them. prepareToPlay() must come
 * before processing, since it derives the coefficients from the sample rate and resets both. The
 * editor follows the meter through an atomic, and saved states go through the parameter tree.
 */
#include "PluginProcessor.h"

#include "Parameters.h"
#include "PluginEditor.h"
#include "SavedState.h"

#include <array>

namespace
{
constexpr double attackMs = 1.0;
constexpr double releaseMs = 30.0;
constexpr double dryWetRampSeconds = 0.03;
constexpr float meterFallSeconds = 0.3f;

/** Blocks of any size are worked through in chunks of this many frames, whose side chain fits on the stack. */
constexpr int maxChunkFrames = 512;
} // namespace

KarventoAudioProcessor::KarventoAudioProcessor()
    : AudioProcessor (BusesProperties()
                          .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                          .withOutput ("Output", juce::AudioChannelSet::stereo(), true)),
      parameters (*this, nullptr, karvento::stateType, createParameterLayout())
{
}

juce::AudioProcessorValueTreeState::ParameterLayout KarventoAudioProcessor::createParameterLayout()
{
    const juce::ParameterID id { karvento::dryWetId };
    const juce::NormalisableRange<float> percent { 0.0f, 100.0f, 0.2f };

    return { std::make_unique<juce::AudioParameterFloat> (id, "Dry/Wet", percent, 0.0f) };
}

bool KarventoAudioProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    const auto output = layouts.getMainOutputChannelSet();

    return (output == juce::AudioChannelSet::mono() || output == juce::AudioChannelSet::stereo())
           && layouts.getMainInputChannelSet() == output;
}

//==============================================================================
void KarventoAudioProcessor::prepareToPlay (double sampleRate, int)
{
    // Playback starts from silence, without the tail of an earlier run.
    envelopeDb = karvento::silenceDb;
    attackCoeff = karvento::smoothingCoefficient (sampleRate, attackMs);
    releaseCoeff = karvento::smoothingCoefficient (sampleRate, releaseMs);

    dryWet.reset (sampleRate, dryWetRampSeconds);
    // Setting both ends at once starts playback at the chosen mix, with no ramp from an old one.
    dryWet.setCurrentAndTargetValue (getWetShare());
}

void KarventoAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    const juce::ScopedNoDenormals noDenormals;
    const auto numInputs = getTotalNumInputChannels();
    const auto numFrames = buffer.getNumSamples();

    for (auto channel = numInputs; channel < getTotalNumOutputChannels(); ++channel)
        buffer.clear (channel, 0, numFrames);

    // The parameter is read once for the block, and a change is spread over 30 ms so that it
    // doesn't click.
    dryWet.setTargetValue (getWetShare());

    const std::span inputs { buffer.getArrayOfWritePointers(), (size_t) numInputs };

    // A block of 1200 frames becomes chunks of 512, 512 and 176; an empty block makes none.
    for (int start = 0; start < numFrames; start += maxChunkFrames)
        compress ({ inputs, (size_t) start, (size_t) juce::jmin (maxChunkFrames, numFrames - start) });

    updateOutputMeter (buffer);
}

float KarventoAudioProcessor::getWetShare() const
{
    return parameters.getRawParameterValue (karvento::dryWetId)->load() * 0.01f;
}

void KarventoAudioProcessor::compress (const karvento::AudioChunk& chunk)
{
    // Both arrays start uninitialised: detectLevelsDb() and readRamp() fill their spans before
    // anything reads them. first() needs numFrames to be at most maxChunkFrames, which the loop in
    // processBlock() ensures.
    std::array<float, maxChunkFrames> sideChainStorage, wetShareStorage;
    const auto sideChain = std::span { sideChainStorage }.first (chunk.numFrames);
    const auto wetShares = std::span { wetShareStorage }.first (chunk.numFrames);

    karvento::detectLevelsDb (chunk, sideChain);
    envelopeDb = karvento::followEnvelopeDb (sideChain, envelopeDb, attackCoeff, releaseCoeff);
    karvento::applyGainCurve (sideChain);
    // Reading moves the ramp, so it is read once for the chunk and the channels use the same
    // values.
    karvento::readRamp (dryWet, wetShares);
    karvento::mixDryAndWet (chunk, sideChain, wetShares);
}

void KarventoAudioProcessor::updateOutputMeter (const juce::AudioBuffer<float>& buffer)
{
    const auto numFrames = buffer.getNumSamples();

    if (numFrames <= 0)
        return;

    auto peak = 0.0f;

    // In this order of arguments, a magnitude that is NaN leaves the peak alone.
    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
        peak = std::max (peak, buffer.getMagnitude (channel, 0, numFrames));

    peak = std::min (peak, 1.0f);

    // A separate load and store are enough, because the audio thread alone writes the level.
    const auto level = outputLevel.load (std::memory_order_relaxed);
    // The fall depends on time, not on the number of blocks: 512 frames at 48 kHz last 10.7 ms and
    // leave exp (-0.0107 / 0.3), about 0.965, of the level. The lower limit of 1 avoids dividing
    // by a sample rate of 0.
    const auto blockSeconds = (float) numFrames / (float) std::max (getSampleRate(), 1.0);

    outputLevel.store (peak > level ? peak : level * std::exp (-blockSeconds / meterFallSeconds),
                       std::memory_order_relaxed);
}

//==============================================================================
void KarventoAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    karvento::saveState (parameters, destData);
}

void KarventoAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    karvento::restoreState (parameters, data, sizeInBytes);
}

// The caller owns the editor.
juce::AudioProcessorEditor* KarventoAudioProcessor::createEditor()
{
    return new KarventoAudioProcessorEditor (*this);
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new KarventoAudioProcessor();
}
