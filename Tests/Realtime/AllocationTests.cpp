/*  A program of its own, as it replaces operator new. JUCE's containers call malloc and its kin directly; where the
    linker can, it sends those calls here too.
*/

#include "Tests/Support/Audio.h"
#include "Tests/Support/Processor.h"

#include <cstdlib>

namespace
{
thread_local int numAllocations = 0;

template <typename Action>
int countAllocations (Action&& action)
{
    const auto before = numAllocations;
    action();
    return numAllocations - before;
}
} // namespace

void* operator new (size_t size)
{
    ++numAllocations;
    return std::malloc (size);
}

void operator delete (void* block) noexcept
{
    std::free (block);
}

void operator delete (void* block, size_t) noexcept
{
    std::free (block);
}

#if KARVENTO_WRAPS_MALLOC
 #define KARVENTO_COUNT_CALLS(function, parameters, arguments)                                                         \
  extern "C" void* __real_##function parameters;                                                                       \
  extern "C" void* __wrap_##function parameters;                                                                       \
  extern "C" void* __wrap_##function parameters                                                                        \
  {                                                                                                                    \
   return ++numAllocations, __real_##function arguments;                                                               \
  }

KARVENTO_COUNT_CALLS (malloc, (size_t size), (size))
KARVENTO_COUNT_CALLS (calloc, (size_t count, size_t size), (count, size))
KARVENTO_COUNT_CALLS (realloc, (void* block, size_t size), (block, size))
#endif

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
            setDryWet (processor, getDryWet (processor) + 10.0f);

            EXPECT_EQ (countAllocations ([&] { processor.processBlock (block, midi); }), 0) << numFrames << " frames";
        }
    }
}

} // namespace test
