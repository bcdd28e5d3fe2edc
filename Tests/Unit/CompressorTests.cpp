/*
 * Checks the processor's sound and its output meter. Where the result must be exact, the same
 * audio goes through the processor and through a ReferenceCompressor, and the bits are compared.
 * The other tests use steady signals whose result can be worked out by hand. Most depend on
 * prepare's default of 48000 Hz, at which 480 frames are 10 ms.
 */
#include "Tests/Support/Audio.h"
#include "Tests/Support/Processor.h"
#include "Tests/Support/ReferenceCompressor.h"

namespace test
{
namespace
{
    constexpr auto infinity = std::numeric_limits<float>::infinity();
    constexpr auto notANumber = std::numeric_limits<float>::quiet_NaN();

    // Runs the audio through in consecutive blocks, going round the list of sizes and shortening
    // the last block to fit. An empty block moves on in the list but not in the audio, so at least
    // one size must be above zero.
    juce::AudioBuffer<float> processInBlocks (KarventoAudioProcessor& processor,
                                              juce::AudioBuffer<float> audio,
                                              const std::vector<int>& blockSizes)
    {
        juce::MidiBuffer midi;

        for (int start = 0, i = 0; start < audio.getNumSamples(); ++i)
        {
            const auto size = std::min (blockSizes[(size_t) i % blockSizes.size()], audio.getNumSamples() - start);
            // Refers to the audio's own memory, so processBlock writes its result straight into
            // the buffer that is returned.
            juce::AudioBuffer<float> block (audio.getArrayOfWritePointers(), audio.getNumChannels(), start, size);

            processor.processBlock (block, midi);
            start += size;
        }

        return audio;
    }
} // namespace

TEST (Compressor, GivesTheReferencesBitsHoweverTheAudioIsCut)
{
    // Single frames, the announced size, an uneven mix with an empty block and some above the
    // announced size, and everything at once.
    const std::vector<int> cuts[] { { 1 }, { 512 }, { 511, 0, 513, 3, 1024 }, { 20000 } };

    for (const auto sampleRate : { 44100.0, 48000.0, 192000.0 })
    {
        for (const auto numChannels : { 1, 2 })
        {
            for (const auto& cut : cuts)
            {
                SCOPED_TRACE (testing::PrintToString (std::tuple (sampleRate, numChannels, cut)));

                KarventoAudioProcessor processor;
                prepare (processor, 35.0f, numChannels, sampleRate);
                ReferenceCompressor reference (sampleRate, 35.0f);

                const auto audio = bursts (numChannels);
                EXPECT_TRUE (sameBits (processInBlocks (processor, audio, cut), reference.process (audio)));

                // The second change comes in the middle of the first one's ramp.
                for (const auto& [percent, next] :
                     { std::pair { 100.0f, constant (numChannels, 700, 0.1f) }, { 20.0f, audio } })
                {
                    // Neither side is prepared again, so envelope and mix carry on from the audio
                    // before. The shortest ramp is 1323 frames, at 44100 Hz, so 700 frames end
                    // inside it.
                    setDryWet (processor, percent);
                    reference.rampTo (percent);
                    EXPECT_TRUE (sameBits (processInBlocks (processor, next, cut), reference.process (next)));
                }
            }
        }
    }
}

TEST (Compressor, SettlesOnTheSoftKneeCurve)
{
    // Gains include the tenfold make-up. At -30 dB the knee takes off 9 * 0.75 / 12 = 0.5625 dB,
    // which leaves 9.3729. At 104 dB the reduction would be 100.5 dB, and beyond 100 the gain is
    // zero.
    const std::pair<float, float> gainAtLevelDb[] { { -40.0f, 10.0f },   { -33.0f, 10.0f },   { -30.0f, 9.3729f },
                                                    { -27.0f, 7.7179f }, { -20.0f, 4.2170f }, { 0.0f, 0.74989f },
                                                    { 104.0f, 0.0f } };

    for (const auto& [levelDb, gain] : gainAtLevelDb)
    {
        KarventoAudioProcessor processor;
        prepare (processor, 100.0f);

        const auto input = std::pow (10.0f, levelDb / 20.0f);
        // 4800 frames are a hundred times the 1 ms attack, so the envelope has settled by the last
        // frame, the one that is read.
        const auto output = process (processor, constant (2, 4800, input)).getSample (1, 4799);
        EXPECT_NEAR (output / input, gain, gain * 1.0e-4f) << levelDb << " dB";
    }
}

TEST (Compressor, IsTransparentWhenDry)
{
    KarventoAudioProcessor processor;
    prepare (processor, 0.0f);

    // The bursts go up to an amplitude of 3, so this also shows that nothing is clipped.
    EXPECT_TRUE (sameBits (process (processor, bursts (2)), bursts (2)));
}

TEST (Compressor, RampsTheMixInThirtyMilliseconds)
{
    // About -60 dB, where the gain is 1 and the wet signal is exactly ten times the dry one. A
    // power of two keeps the divisions below exact.
    constexpr auto belowTheKnee = 1.0f / 1024.0f;

    KarventoAudioProcessor processor;
    prepare (processor, 0.0f);
    setDryWet (processor, 100.0f);

    const auto output = process (processor, constant (2, 1440, belowTheKnee));
    // The first frame has already moved one step: a mix of 1/1440 gives 1 + 9/1440 = 1.00625.
    EXPECT_NEAR (output.getSample (0, 0) / belowTheKnee, 1.0f + 9.0f / 1440.0f, 1.0e-5f);
    EXPECT_LT (output.getSample (0, 1438) / belowTheKnee, 10.0f);
    EXPECT_EQ (output.getSample (0, 1439) / belowTheKnee, 10.0f);
}

TEST (Compressor, PreparingStartsAfreshButKeepsTheMeter)
{
    KarventoAudioProcessor processor;
    prepare (processor, 0.0f);
    // Leaves a raised envelope and a meter at 0.75 behind.
    process (processor, constant (2, 512, 0.75f));

    prepare (processor, 80.0f);
    EXPECT_EQ (processor.outputLevel, 0.75f);
    // A new reference starts at -100 dB and a mix of 80 percent, so an old envelope or a ramp from
    // 0 would show here.
    EXPECT_TRUE (sameBits (process (processor, bursts (2)), ReferenceCompressor (48000.0, 80.0f).process (bursts (2))));
}

TEST (Compressor, DetectorIgnoresSamplesThatAreNotFinite)
{
    for (const auto bad : { infinity, -infinity, notANumber })
    {
        KarventoAudioProcessor processor;
        prepare (processor, 100.0f);

        auto audio = bursts (2);
        // The reference gets silence in place of the bad sample, so only the other channel sets
        // the peak in that frame.
        audio.setSample (0, 100, 0.0f);
        const auto expected = ReferenceCompressor (48000.0, 100.0f).process (audio);

        audio.setSample (0, 100, bad);
        auto output = process (processor, audio);
        // The bad sample's own output isn't under test, only its effect on the others.
        output.setSample (0, 100, 0.0f);
        EXPECT_TRUE (sameBits (output, expected)) << bad;

        process (processor, constant (2, 64, bad));
        // Both comparisons are false for a NaN, so a meter that took one in would fail.
        EXPECT_TRUE (processor.outputLevel >= 0.0f && processor.outputLevel <= 1.0f) << bad;
    }
}

TEST (Compressor, FlushesDenormalsOnlyWhileItRuns)
{
    KarventoAudioProcessor processor;
    prepare (processor, 100.0f);

    // 1.0e-40 is below the smallest normal float, about 1.18e-38, and stays below it even when
    // multiplied by ten.
    EXPECT_TRUE (sameBits (process (processor, constant (2, 16, 1.0e-40f)), constant (2, 16, 0.0f)));
    EXPECT_FALSE (juce::FloatVectorOperations::areDenormalsDisabled());
}

TEST (OutputMeter, RisesAtOnceAndFallsWithItsTimeConstant)
{
    // The meter falls with a time constant of 14400 frames, or 300 ms: 0.8 * exp (-480 / 14400) =
    // 0.77377. A peak equal to the stored level still lets it fall, one above 1 is held at 1, and
    // an empty block changes nothing.
    const struct
    {
        float stored, peak;
        int numFrames;
        float expected;
    } cases[] { { 0.0f, -0.5f, 1, 0.5f },      { 0.2f, 1.5f, 480, 1.0f },       { 0.8f, 0.5f, 480, 0.77377f },
                { 0.8f, 0.8f, 480, 0.77377f }, { 1.0f, 0.0f, 14400, 0.36788f }, { 0.8f, 0.0f, 0, 0.8f } };

    KarventoAudioProcessor processor;
    prepare (processor, 0.0f);
    EXPECT_EQ (processor.outputLevel, 0.0f);

    for (const auto& [stored, peak, numFrames, expected] : cases)
    {
        auto block = constant (2, numFrames, peak);
        // Leaves the peak in the second channel only, so a meter that reads just the first would
        // fail.
        block.clear (0, 0, numFrames);

        processor.outputLevel = stored;
        process (processor, block);
        EXPECT_NEAR (processor.outputLevel, expected, 1.0e-5f) << stored << ", then " << peak;
    }
}

} // namespace test
