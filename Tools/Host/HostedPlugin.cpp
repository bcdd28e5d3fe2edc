/*
 * Loads the first VST3 plug-in in a bundle through JUCE and runs audio through it in place.
 * prepare() must come before process() or render(), since it settles the channels and activates
 * the plug-in. getState() and setState() mirror each other: one takes the component's bytes out of
 * JUCE's XML, the other wraps them in it again.
 */
#include "HostedPlugin.h"

#include "Failure.h"

namespace host
{
namespace
{
    // JUCE's hosting wraps a component's state in XML of its own.
    constexpr auto wrapperTag = "VST3PluginState";
    constexpr auto componentTag = "IComponent";
} // namespace

HostedPlugin::HostedPlugin (const juce::File& bundle)
{
    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> descriptions;
    juce::String error = "no VST3 plug-in there";

    format.findAllTypesForFile (descriptions, bundle.getFullPathName());

    // The rate and the block size given here count for nothing before prepare().
    if (! descriptions.isEmpty())
        instance = format.createInstanceFromDescription (*descriptions.getFirst(), 0.0, blockSize, error);

    if (instance == nullptr)
        throw Failure ("cannot load " + bundle.getFullPathName() + ": " + error);
}

void HostedPlugin::prepare (double sampleRate, int numChannels)
{
    const auto channels = juce::AudioChannelSet::canonicalChannelSet (numChannels);

    // The bus layout may change only while the plug-in is inactive, so a repeated prepare() has to
    // release it first.
    instance->releaseResources();

    if (! instance->setBusesLayout ({ { channels }, { channels } }))
        throw Failure ("the plug-in refuses " + juce::String (numChannels) + " channels");

    // Parameter changes travel with a block. An empty one delivers them, and activating anew skips the ramp.
    juce::AudioBuffer<float> empty (numChannels, 0);
    instance->prepareToPlay (sampleRate, blockSize);
    process (empty);
    instance->releaseResources();
    instance->prepareToPlay (sampleRate, blockSize);
}

void HostedPlugin::process (juce::AudioBuffer<float>& block)
{
    instance->processBlock (block, noMidi);
}

void HostedPlugin::render (juce::AudioBuffer<float>& audio)
{
    // The blocks point into the caller's audio, so the result replaces it without a copy. 1200
    // frames go as 512, 512 and 176.
    for (int start = 0, length = 0; start < audio.getNumSamples(); start += length)
    {
        length = juce::jmin (blockSize, audio.getNumSamples() - start);

        juce::AudioBuffer<float> block (audio.getArrayOfWritePointers(), audio.getNumChannels(), start, length);
        process (block);
    }
}

void HostedPlugin::setDryWetPercent (float percent)
{
    // JUCE's parameters run from 0 to 1, so 50 percent becomes 0.5.
    getDryWet().setValue (percent / 100.0f);
}

float HostedPlugin::getDryWetPercent() const
{
    return getDryWet().getValue() * 100.0f;
}

juce::AudioProcessorParameter& HostedPlugin::getDryWet() const
{
    // Dry/Wet is found by position: it has to stay the first parameter that the plug-in lists.
    return *instance->getParameters().getFirst();
}

juce::MemoryBlock HostedPlugin::getState() const
{
    juce::MemoryBlock wrapped, state;
    instance->getStateInformation (wrapped);

    const auto xml = juce::AudioProcessor::getXmlFromBinary (wrapped.getData(), (int) wrapped.getSize());
    // This is JUCE's own Base64 variant with the size in front, so it needs MemoryBlock's methods
    // at both ends.
    state.fromBase64Encoding (xml->getChildElementAllSubText (componentTag, {}));
    return state;
}

void HostedPlugin::setState (const juce::MemoryBlock& state)
{
    juce::XmlElement xml (wrapperTag);
    xml.createNewChildElement (componentTag)->addTextElement (state.toBase64Encoding());

    juce::MemoryBlock wrapped;
    juce::AudioProcessor::copyXmlToBinary (xml, wrapped);
    instance->setStateInformation (wrapped.getData(), (int) wrapped.getSize());
}

} // namespace host
