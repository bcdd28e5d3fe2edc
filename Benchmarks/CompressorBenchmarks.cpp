/*  The aim: in blocks of 512, a loud stereo frame costs at most 1.5 times the one logarithm and one power that it can't
    do without, and about the same in blocks of any usual size. Compare the columns "frame".
*/

#include "Tests/Support/Processor.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr int numFrames = 8192;

juce::AudioBuffer<float> loudNoise()
{
    juce::AudioBuffer<float> audio (2, numFrames);
    juce::Random random (1);

    for (int channel = 0; channel < audio.getNumChannels(); ++channel)
        for (int frame = 0; frame < numFrames; ++frame)
            audio.setSample (channel, frame, 1.8f * random.nextFloat() - 0.9f);

    return audio;
}

void reportTimePerFrame (benchmark::State& state)
{
    using benchmark::Counter;
    state.counters["frame"] = Counter (numFrames, Counter::kIsIterationInvariantRate | Counter::kInvert);
}

/** Neither call waits for the other's result, so this is the least that the two can cost. */
void logarithmAndPower (benchmark::State& state)
{
    const auto audio = loudNoise();
    const auto* left = audio.getReadPointer (0);
    const auto* right = audio.getReadPointer (1);

    for ([[maybe_unused]] auto iteration : state)
    {
        for (int frame = 0; frame < numFrames; ++frame)
        {
            benchmark::DoNotOptimize (std::log10 (std::abs (left[frame])));
            benchmark::DoNotOptimize (std::pow (10.0f, -std::abs (right[frame])));
        }
    }

    reportTimePerFrame (state);
}

void processInBlocksOf (benchmark::State& state)
{
    const auto blockSize = (int) state.range (0);
    const auto input = loudNoise();
    juce::AudioBuffer<float> block (input.getNumChannels(), blockSize);
    juce::MidiBuffer midi;

    KarventoAudioProcessor processor;
    test::prepare (processor, 50.0f);

    for ([[maybe_unused]] auto iteration : state)
    {
        for (int start = 0; start < numFrames; start += blockSize)
        {
            for (int channel = 0; channel < block.getNumChannels(); ++channel)
                block.copyFrom (channel, 0, input, channel, start, blockSize);

            processor.processBlock (block, midi);
        }
    }

    reportTimePerFrame (state);
}

BENCHMARK (logarithmAndPower)->Unit (benchmark::kMicrosecond);
BENCHMARK (processInBlocksOf)->RangeMultiplier (2)->Range (64, 4096)->Unit (benchmark::kMicrosecond);
} // namespace
