#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace host
{

/** A piece of audio in memory. */
struct Clip
{
    juce::AudioBuffer<float> samples;
    double sampleRate = 0.0;
};

} // namespace host
