/*
 * Makes test signals and compares results. The signals are a steady level or noise that is the
 * same on each call, so input and expectation can be built separately. The comparison returns a
 * GoogleTest result that names the first sample that differs.
 */
#pragma once

#include <gtest/gtest.h>
#include <juce_audio_basics/juce_audio_basics.h>

#include <bit>

namespace test
{

inline juce::AudioBuffer<float> constant (int numChannels, int numFrames, float value)
{
    juce::AudioBuffer<float> audio (numChannels, numFrames);

    for (int channel = 0; channel < numChannels; ++channel)
        juce::FloatVectorOperations::fill (audio.getWritePointer (channel), value, numFrames);

    return audio;
}

/** Bursts of noise, different in each channel, that take the envelope through every stretch of the gain curve. */
inline juce::AudioBuffer<float> bursts (int numChannels)
{
    constexpr float amplitudes[] { 0.9f, 0.0f, 0.04f, 0.002f, 3.0f, 0.05f, 1.0e-6f, 0.3f };
    constexpr int burstFrames = 2500;

    // Eight bursts of 2500 frames make 20000 frames. Frame 5200 lies in burst 5200 / 2500 = 2,
    // with amplitude 0.04.
    juce::AudioBuffer<float> audio (numChannels, burstFrames * (int) std::size (amplitudes));
    // The fixed seed makes repeated calls return equal samples; tests rely on this.
    juce::Random random (7);

    for (int channel = 0; channel < numChannels; ++channel)
        for (int frame = 0; frame < audio.getNumSamples(); ++frame)
            audio.setSample (channel, frame, amplitudes[frame / burstFrames] * (2.0f * random.nextFloat() - 1.0f));

    return audio;
}

inline testing::AssertionResult sameBits (const juce::AudioBuffer<float>& actual,
                                          const juce::AudioBuffer<float>& expected)
{
    // This must come first, because the loops index both buffers by the first one's size.
    if (actual.getNumChannels() != expected.getNumChannels() || actual.getNumSamples() != expected.getNumSamples())
        return testing::AssertionFailure() << "the sizes differ";

    for (int channel = 0; channel < actual.getNumChannels(); ++channel)
    {
        for (int frame = 0; frame < actual.getNumSamples(); ++frame)
        {
            const auto is = actual.getSample (channel, frame);
            const auto shouldBe = expected.getSample (channel, frame);

            // Unlike ==, this tells 0.0 from -0.0 and accepts a NaN that has the same bits.
            if (std::bit_cast<uint32_t> (is) != std::bit_cast<uint32_t> (shouldBe))
                return testing::AssertionFailure()
                       << "channel " << channel << ", frame " << frame << " is " << is << ", not " << shouldBe;
        }
    }

    return testing::AssertionSuccess();
}

} // namespace test
