/*
 * Computes the output that the processor has to match bit for bit. For each frame, the loudest
 * channel's peak becomes a smoothed level in decibels, then one gain for all channels, and the mix
 * blends dry with wet. Envelope and mix carry over between calls, so one object must follow its
 * processor through the same audio and the same changes of mix.
 */
#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <cmath>

namespace test
{

/** The compressor's arithmetic written out sample by sample, with nothing of the plug-in's code or of JUCE's. */
class ReferenceCompressor
{
public:
    ReferenceCompressor (double sampleRate, float percent)
        : attack (std::exp (-1.0f / (float) ((sampleRate * 1.0) * 0.001))),
          release (std::exp (-1.0f / (float) ((sampleRate * 30.0) * 0.001))),
          rampLength ((int) std::floor (0.03 * sampleRate)),
          mix (percent * 0.01f)
    {
    }

    // Starts from wherever the mix is now, so a call in mid-ramp begins a new ramp of full length.
    // At 48000 Hz that is 1440 frames.
    void rampTo (float percent)
    {
        target = percent * 0.01f;
        step = (target - mix) / (float) rampLength;
        stepsLeft = rampLength;
    }

    juce::AudioBuffer<float> process (juce::AudioBuffer<float> audio)
    {
        for (int frame = 0; frame < audio.getNumSamples(); ++frame)
        {
            auto peak = 0.0f;

            for (int channel = 0; channel < audio.getNumChannels(); ++channel)
                if (std::abs (audio.getSample (channel, frame)) > peak)
                    peak = std::abs (audio.getSample (channel, frame));

            const auto gain = gainAfter (peak);

            // The mix moves before it is used, so the first frame already has one step. The last
            // step assigns the target itself, which drops the rounding errors of the sum.
            if (stepsLeft > 0)
                mix = --stepsLeft > 0 ? mix + step : target;

            for (int channel = 0; channel < audio.getNumChannels(); ++channel)
            {
                const auto x = audio.getSample (channel, frame);
                audio.setSample (channel, frame, x * (1.0f - mix) + x * ((gain * 10.0f) * mix));
            }
        }

        return audio;
    }

private:
    float gainAfter (float peak)
    {
        const auto level = peak > 0.0f ? std::max (std::log10 (peak) * 20.0f, -100.0f) : -100.0f;
        const auto coeff = level > envelope ? attack : release;
        envelope = coeff * envelope + (1.0f - coeff) * level;

        // The knee runs from -33 to -27 dB, and its ends meet the other two pieces: at -27, 36 *
        // 0.75 / 12 and 3 * 0.75 both give 2.25 dB.
        const auto d = envelope + 33.0f;
        const auto reduction = envelope <= -33.0f  ? 0.0f
                               : envelope < -27.0f ? ((d * d) * 0.75f) / 12.0f
                                                   : (envelope + 30.0f) * 0.75f;

        return -reduction > -100.0f ? std::pow (ten, -reduction * 0.05f) : 0.0f;
    }

    volatile float ten = 10.0f; // so that no compiler can swap powf for exp10f
    float attack, release;
    float envelope = -100.0f;
    int rampLength, stepsLeft = 0;
    float mix, target = 0.0f, step = 0.0f;
};

} // namespace test
