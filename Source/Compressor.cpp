/*
 * Works out one gain for each frame of a chunk and blends the samples scaled by it with the
 * untouched ones. Detection, envelope and gain curve overwrite the same span in that order, so its
 * numbers turn from levels into an envelope and then into linear gains. The channels share that
 * gain, which keeps the stereo balance. What must last from chunk to chunk, the envelope and the
 * ramp, belongs to the caller.
 */
#include "Compressor.h"

#include <algorithm>
#include <cmath>

namespace karvento
{
namespace
{
    constexpr float thresholdDb = -30.0f;
    constexpr float ratio = 4.0f;
    constexpr float kneeWidthDb = 6.0f;
    constexpr float makeupDb = 20.0f;

    // Above the knee, each further decibel is reduced by 0.75 dB: a level of -10 dB is 20 dB over
    // the threshold and loses 15 dB.
    constexpr float slope = 1.0f - 1.0f / ratio;
    constexpr float kneeStartDb = thresholdDb - kneeWidthDb / 2.0f;
    constexpr float kneeEndDb = thresholdDb + kneeWidthDb / 2.0f;

    /** One infinite level would leave the envelope infinite, and the wet signal silent, for good. */
    float magnitudeIfFinite (float sample)
    {
        const auto magnitude = std::abs (sample);
        // A comparison with NaN is false, so NaN becomes 0 just as infinity does.
        return magnitude <= std::numeric_limits<float>::max() ? magnitude : 0.0f;
    }

    void findPeaks (const AudioChunk& chunk, std::span<float> peaks)
    {
        // Far below silenceDb, but with a logarithm, which zero lacks.
        constexpr auto smallestPeak = 1.0e-10f;
        std::ranges::fill (peaks, smallestPeak);

        for (const auto* channel : chunk.channels)
            for (size_t frame = 0; frame < chunk.numFrames; ++frame)
                peaks[frame] = juce::jmax (peaks[frame], magnitudeIfFinite (channel[chunk.start + frame]));
    }

    /** Both stretches are worked out and one is chosen, which can be vectorised. Below the knee the first is 0. */
    float gainReductionDb (float envelopeDb)
    {
        const auto intoKneeDb = juce::jmax (0.0f, envelopeDb - kneeStartDb);
        // The curve meets the straight line at the knee's end: at -27 dB this gives 6 * 6 * 0.75 /
        // 12 = 2.25 dB, and the line gives 3 * 0.75 = 2.25 dB.
        const auto inKneeDb = ((intoKneeDb * intoKneeDb) * slope) / (2.0f * kneeWidthDb);
        const auto aboveKneeDb = (envelopeDb - thresholdDb) * slope;

        return envelopeDb < kneeEndDb ? inKneeDb : aboveKneeDb;
    }
} // namespace

float smoothingCoefficient (double sampleRate, double timeMs)
{
    const auto timeFrames = (float) ((sampleRate * timeMs) * 0.001);
    // After timeFrames frames of constant input, 1/e of the starting distance is left. At 48 kHz,
    // 1 ms is 48 frames and gives about 0.979.
    return std::exp (-1.0f / timeFrames);
}

void detectLevelsDb (const AudioChunk& chunk, std::span<float> levelsDb)
{
    findPeaks (chunk, levelsDb);

    // This is juce::Decibels::gainToDecibels() to the bit, in two loops so that neither has a branch.
    for (auto& value : levelsDb)
        value = std::log10 (value);

    for (auto& value : levelsDb)
        value = juce::jmax (silenceDb, value * 20.0f);
}

float followEnvelopeDb (std::span<float> levelsDb, float envelopeDb, float attackCoeff, float releaseCoeff)
{
    for (auto& levelDb : levelsDb)
    {
        const auto coeff = levelDb > envelopeDb ? attackCoeff : releaseCoeff;
        envelopeDb = coeff * envelopeDb + (1.0f - coeff) * levelDb;
        levelDb = envelopeDb;
    }

    return envelopeDb;
}

void applyGainCurve (std::span<float> sideChain)
{
    const auto makeupGain = juce::Decibels::decibelsToGain (makeupDb);

    for (auto& value : sideChain)
        value = -gainReductionDb (value);

    // A reduction of 100 dB or more becomes a gain of exactly 0.
    for (auto& value : sideChain)
        value = juce::Decibels::decibelsToGain (value, silenceDb) * makeupGain;
}

void readRamp (juce::SmoothedValue<float>& ramp, std::span<float> values)
{
    if (ramp.isSmoothing())
        std::ranges::generate (values, [&] { return ramp.getNextValue(); });
    else
        std::ranges::fill (values, ramp.getTargetValue());
}

void mixDryAndWet (const AudioChunk& chunk, std::span<const float> gains, std::span<const float> wetShares)
{
    for (auto* channel : chunk.channels)
    {
        for (size_t frame = 0; frame < chunk.numFrames; ++frame)
        {
            const auto dryGain = 1.0f - wetShares[frame];
            const auto wetGain = gains[frame] * wetShares[frame];

            auto& sample = channel[chunk.start + frame];
            sample = sample * dryGain + sample * wetGain;
        }
    }
}

} // namespace karvento
