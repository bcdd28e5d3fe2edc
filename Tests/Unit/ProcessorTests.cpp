/*
 * Checks a bare processor, with no editor, on the bus layouts it accepts, the rounding of its
 * dry/wet value and its one fixed program.
 */
#include "Tests/Support/Processor.h"

#include <gtest/gtest.h>

namespace test
{

TEST (Processor, AcceptsOnlyMonoToMonoAndStereoToStereo)
{
    using Set = juce::AudioChannelSet;
    const Set sets[] { Set::mono(), Set::stereo(), Set::disabled(), Set::discreteChannels (2), Set::create5point1() };
    const KarventoAudioProcessor processor;

    // All 25 pairs are tried. Two discrete channels are refused although they number two, and so
    // is disabled to disabled.
    for (size_t in = 0; in < std::size (sets); ++in)
        for (size_t out = 0; out < std::size (sets); ++out)
            EXPECT_EQ (processor.isBusesLayoutSupported ({ { sets[in] }, { sets[out] } }), in == out && in < 2)
                << sets[in].getDescription() << " to " << sets[out].getDescription();

    EXPECT_FALSE (processor.isBusesLayoutSupported ({}));
}

TEST (Processor, DryWetStartsDryAndSnapsToFifthsOfAPercent)
{
    KarventoAudioProcessor processor;
    EXPECT_EQ (getDryWet (processor), 0.0f);

    // Values round to the nearest 0.2: 33.33 is 166.65 steps, so 167 and 33.4, while 33.29 is
    // 166.45, so 166 and 33.2.
    for (const auto& [set, snapped] : { std::pair { 50.0f, 50.0f }, { 33.33f, 33.4f }, { 33.29f, 33.2f } })
    {
        setDryWet (processor, set);
        EXPECT_FLOAT_EQ (getDryWet (processor), snapped);
    }

    // Reads what the loop's last case left behind.
    EXPECT_EQ (processor.getParameters()[0]->getCurrentValueAsText(), "33.2");
}

TEST (Processor, HasOneUnnamedProgramThatCannotBeChanged)
{
    KarventoAudioProcessor processor;
    processor.setCurrentProgram (5);
    processor.changeProgramName (0, "Loud");

    EXPECT_EQ (processor.getNumPrograms(), 1);
    EXPECT_EQ (processor.getCurrentProgram(), 0);
    EXPECT_EQ (processor.getProgramName (0), "");
}

} // namespace test
