/*  The aim: in blocks of 512, a loud stereo frame costs at most 1.5 times the one logarithm plus one power that it
   can't do without, and about the same in blocks of any usual size. Compare the columns "frame".
*/

#include "Tests/Support/Processor.h"

#include <benchmark/benchmark.h>

#include <chrono>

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

/** No call waits for another's result, so this is the least that a function can cost. */
template <typename Function>
void callForEachFrame (benchmark::State& state, Function function)
{
    const auto input = loudNoise();
    const auto* samples = input.getReadPointer (0);
    std::vector<float> results (numFrames);

    for ([[maybe_unused]] auto iteration : state)
    {
        std::transform (samples, samples + numFrames, results.begin(), function);
        benchmark::DoNotOptimize (results.data());
        benchmark::ClobberMemory();
    }

    reportTimePerFrame (state);
}

void logarithm (benchmark::State& state)
{
    callForEachFrame (state, [] (float sample) { return std::log10 (std::abs (sample)); });
}

void power (benchmark::State& state)
{
    callForEachFrame (state, [] (float sample) { return std::pow (10.0f, -std::abs (sample)); });
}

/** Timed by hand, to leave out putting the input back. */
void processInBlocksOf (benchmark::State& state)
{
    const auto blockSize = (int) state.range (0);
    const auto input = loudNoise();
    auto audio = input;
    std::vector<juce::AudioBuffer<float>> blocks;
    juce::MidiBuffer midi;

    for (int start = 0; start < numFrames; start += blockSize)
        blocks.emplace_back (audio.getArrayOfWritePointers(), audio.getNumChannels(), start, blockSize);

    KarventoAudioProcessor processor;
    test::prepare (processor, 50.0f);

    for ([[maybe_unused]] auto iteration : state)
    {
        audio.makeCopyOf (input, true);
        const auto began = std::chrono::steady_clock::now();

        for (auto& block : blocks)
            processor.processBlock (block, midi);

        state.SetIterationTime (std::chrono::duration<double> (std::chrono::steady_clock::now() - began).count());
    }

    reportTimePerFrame (state);
}

BENCHMARK (logarithm)->Unit (benchmark::kMicrosecond);
BENCHMARK (power)->Unit (benchmark::kMicrosecond);
BENCHMARK (processInBlocksOf)->RangeMultiplier (2)->Range (64, 4096)->UseManualTime()->Unit (benchmark::kMicrosecond);
} // namespace
