/*
 * Checks that the allocation counter notices allocations, so that the zero it must then report for
 * processBlock means something.
 */
#include "AllocationCounter.h"
#include "Tests/Support/Audio.h"
#include "Tests/Support/Processor.h"

namespace test
{

TEST (Allocations, AreNoticed)
{
    juce::String text;
    EXPECT_GT (countAllocations ([&] { text = "in JUCE's code, with new"; }), 0);

#if KARVENTO_WRAPS_MALLOC
    juce::MemoryBlock block;
    EXPECT_GT (countAllocations ([&] { block.setSize (100); }), 0);
#endif
}

TEST (Allocations, NoneInProcessBlock)
{
    for (const auto numChannels : { 1, 2 })
    {
        KarventoAudioProcessor processor;
        prepare (processor, 0.0f, numChannels);

        for (const auto numFrames : { 512, 0, 1, 20000 })
        {
            auto block = constant (numChannels, numFrames, 0.5f);
            juce::MidiBuffer midi;
            // The change stays outside the counted action, so each block starts with a new mix
            // target and only processBlock is measured.
            setDryWet (processor, getDryWet (processor) + 10.0f);

            EXPECT_EQ (countAllocations ([&] { processor.processBlock (block, midi); }), 0) << numFrames << " frames";
        }
    }
}

} // namespace test
