#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/*  The state that a host keeps in its project: the parameters' value tree, as XML in JUCE's binary wrapper.
    Called on whichever thread the host chooses; the parameter state does its own locking.
*/
namespace karvento
{

/** Replaces the contents of destData with the state. */
void saveState (juce::AudioProcessorValueTreeState&, juce::MemoryBlock& destData);

/** Loads a state, or changes nothing if the data isn't one or isn't safe to load.

    Properties and children that mean nothing to us are kept, and saved again. If the state doesn't mention the
    parameter, the parameter keeps its value.
*/
void restoreState (juce::AudioProcessorValueTreeState&, const void* data, int sizeInBytes);

} // namespace karvento
