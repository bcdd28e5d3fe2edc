#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <span>

/*  The blocks of the parallel compressor, for the audio thread.

        input --+--> level --> envelope --> gain curve --> make-up
                |                                             |
                +--------------------------------------> dry/wet mix --> output

    Each block is one pass over a chunk of audio. The side chain, one value for each frame, is handed from pass to
    pass in place. Loops this small can be vectorised, or let the CPU overlap successive logarithms and powers, which
    it can't do in one loop that waits for the envelope.

    The order of every operation is part of the sound: old projects must render to the same bits.
*/
namespace karvento
{

/** The level of silence, and the reduction at which the wet signal is gone altogether. */
constexpr float silenceDb = -100.0f;

/** A run of frames within a block's channels. */
struct AudioChunk
{
    std::span<float* const> channels;
    size_t start = 0;
    size_t numFrames = 0;
};

/** The coefficient of a one-pole filter with this time constant. */
float smoothingCoefficient (double sampleRate, double timeMs);

/** Gives each frame the level of its loudest channel. Samples that aren't finite don't count. */
void detectLevelsDb (const AudioChunk&, std::span<float> levelsDb);

/** Replaces each level with the envelope that follows it. Returns where the envelope ends, for the next chunk. */
float followEnvelopeDb (std::span<float> levelsDb, float envelopeDb, float attackCoeff, float releaseCoeff);

/** Replaces each envelope value in decibels with the linear gain of the wet signal, make-up included. */
void applyGainCurve (std::span<float> sideChain);

/** Moves the ramp on by one step for each value. */
void readRamp (juce::SmoothedValue<float>& ramp, std::span<float> values);

/** Cross-fades each frame between itself and its compressed self. */
void mixDryAndWet (const AudioChunk&, std::span<const float> gains, std::span<const float> wetShares);

} // namespace karvento
