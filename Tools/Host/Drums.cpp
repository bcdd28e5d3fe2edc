/*
 * Mixes three synthesised voices into a stereo clip of 32 steps of 6000 frames, which makes 4
 * seconds at 48000 Hz. makeDrums() walks each track's steps and has addHit() add the track's voice
 * wherever there is an x. One random generator with a fixed seed serves all the hits in turn, so
 * the noise depends on the order of the loops.
 */
#include "Drums.h"

#include <string_view>

namespace host
{
namespace
{
    constexpr double sampleRate = 48000.0;
    constexpr int framesPerStep = 6000; // sixteenths at 120 beats a minute
    constexpr int numSteps = 32;
    constexpr int framesPerHit = 4 * framesPerStep;

    float sine (float cycles)
    {
        return std::sin (juce::MathConstants<float>::twoPi * cycles);
    }

    float kick (float seconds, float)
    {
        // Counted in cycles, so the slope of the phase is the pitch: it starts at 50 + 2.5 / 0.025
        // = 150 Hz and falls towards 50 Hz.
        const auto pitchDropCycles = 2.5f * (1.0f - std::exp (-seconds / 0.025f));
        return 0.7f * sine (50.0f * seconds + pitchDropCycles) * std::exp (-seconds / 0.08f);
    }

    float snare (float seconds, float noise)
    {
        return 0.25f * sine (190.0f * seconds) * std::exp (-seconds / 0.04f)
               + 0.3f * noise * std::exp (-seconds / 0.07f);
    }

    float hiHat (float seconds, float noise)
    {
        return 0.06f * noise * std::exp (-seconds / 0.02f);
    }

    struct Track
    {
        float (*voice) (float seconds, float noise);
        // One character a step: makeDrums() reads numSteps of them without looking at the length.
        std::string_view steps;
    };

    constexpr Track tracks[] { { kick, "x.....x...x.....x.....x...x..x.." },
                               { snare, "....x.......x.......x.......x..." },
                               { hiHat, "x.x.x.x.x.x.x.xxx.x.x.x.x.x.x.x." } };

    /** A hit near the end rings on into the start, so that the clip loops. */
    void addHit (juce::AudioBuffer<float>& audio, const Track& track, int start, juce::Random& random)
    {
        // Each channel draws noise of its own, so snare and hi-hat differ between left and right.
        for (int channel = 0; channel < audio.getNumChannels(); ++channel)
            for (int frame = 0; frame < framesPerHit; ++frame)
                audio.addSample (channel, (start + frame) % audio.getNumSamples(),
                                 track.voice ((float) (frame / sampleRate), 2.0f * random.nextFloat() - 1.0f));
    }
} // namespace

Clip makeDrums()
{
    Clip clip { { 2, numSteps * framesPerStep }, sampleRate };
    // The buffer starts out uninitialised, and hits only add to it.
    clip.samples.clear();

    juce::Random random (1);

    for (const auto& track : tracks)
        for (int step = 0; step < numSteps; ++step)
            if (track.steps[(size_t) step] == 'x')
                addHit (clip.samples, track, step * framesPerStep, random);

    return clip;
}

} // namespace host
