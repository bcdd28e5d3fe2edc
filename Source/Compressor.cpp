#include "Compressor.h"

#include <cmath>

namespace karvento
{
namespace
{
    constexpr float thresholdDb = -30.0f;
    constexpr float ratio = 4.0f;
    constexpr float kneeWidthDb = 6.0f;
    constexpr float makeupDb = 20.0f;

    constexpr float slope = 1.0f - 1.0f / ratio;
    constexpr float kneeStartDb = thresholdDb - kneeWidthDb / 2.0f;
    constexpr float kneeEndDb = thresholdDb + kneeWidthDb / 2.0f;

    float peakOfFrame (const AudioChunk& chunk, size_t frame)
    {
        auto peak = 0.0f;

        for (const auto* channel : chunk.channels)
        {
            // One infinite level would leave the envelope infinite, and the wet signal silent, for good.
            const auto magnitude = std::abs (channel[chunk.start + frame]);
            peak = std::max (peak, std::isfinite (magnitude) ? magnitude : 0.0f);
        }

        return peak;
    }

    float gainReductionDb (float envelopeDb)
    {
        if (envelopeDb <= kneeStartDb)
            return 0.0f;

        if (envelopeDb >= kneeEndDb)
            return (envelopeDb - thresholdDb) * slope;

        const auto intoKneeDb = envelopeDb - kneeStartDb;
        return ((intoKneeDb * intoKneeDb) * slope) / (2.0f * kneeWidthDb);
    }
} // namespace

float smoothingCoefficient (double sampleRate, double timeMs)
{
    const auto timeFrames = (float) ((sampleRate * timeMs) * 0.001);
    return std::exp (-1.0f / timeFrames);
}

void detectLevelsDb (const AudioChunk& chunk, std::span<float> levelsDb)
{
    for (size_t frame = 0; frame < chunk.numFrames; ++frame)
        levelsDb[frame] = juce::Decibels::gainToDecibels (peakOfFrame (chunk, frame), silenceDb);
}

void followEnvelopeDb (std::span<float> levelsDb, float& envelopeDb, float attackCoeff, float releaseCoeff)
{
    for (auto& levelDb : levelsDb)
    {
        const auto coeff = levelDb > envelopeDb ? attackCoeff : releaseCoeff;
        envelopeDb = coeff * envelopeDb + (1.0f - coeff) * levelDb;
        levelDb = envelopeDb;
    }
}

void applyGainCurve (std::span<float> sideChain)
{
    const auto makeupGain = juce::Decibels::decibelsToGain (makeupDb);

    for (auto& value : sideChain)
        value = juce::Decibels::decibelsToGain (-gainReductionDb (value), silenceDb) * makeupGain;
}

void mixDryAndWet (const AudioChunk& chunk, std::span<const float> gains, juce::SmoothedValue<float>& wetShare)
{
    for (size_t frame = 0; frame < chunk.numFrames; ++frame)
    {
        const auto mix = wetShare.getNextValue();
        const auto dryGain = 1.0f - mix;
        const auto wetGain = gains[frame] * mix;

        for (auto* channel : chunk.channels)
        {
            auto& sample = channel[chunk.start + frame];
            sample = sample * dryGain + sample * wetGain;
        }
    }
}

} // namespace karvento
