#pragma once

#include "Clip.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace host
{

/** One instance of the plug-in, loaded from its bundle. The library is unloaded with its last instance.

    process() may run on an audio thread; everything else belongs to the message thread.
*/
class HostedPlugin
{
public:
    static constexpr int blockSize = 512;

    explicit HostedPlugin (const juce::File& bundle);

    /** Activates the plug-in, with the mix already at the value of Dry/Wet. */
    void prepare (double sampleRate, int numChannels);

    /** Sends one block through the plug-in. */
    void process (juce::AudioBuffer<float>& block);

    /** Sends audio of any length through the plug-in, in blocks of the size that prepare() announced. */
    void render (juce::AudioBuffer<float>& audio);

    /** As automation does: the plug-in hears of it with the next block. */
    void setDryWetPercent (float);
    float getDryWetPercent() const;

    /** The component's state, byte for byte as a host stores it. */
    juce::MemoryBlock getState() const;
    void setState (const juce::MemoryBlock&);

    juce::AudioPluginInstance& getInstance() const { return *instance; }

private:
    juce::AudioProcessorParameter& getDryWet() const;

    std::unique_ptr<juce::AudioPluginInstance> instance;
    juce::MidiBuffer noMidi;
};

} // namespace host
