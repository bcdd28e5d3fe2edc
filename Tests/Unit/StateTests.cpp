/*
 * Checks what the processor saves and what it makes of states that are old, odd or damaged. A
 * state is a magic of four bytes, a length of four bytes and XML, and the tests build theirs as
 * strings and pass them through load and save. Three outcomes are told apart: a value is taken and
 * brought into range, the parameter is absent and keeps its value, or the whole state is ignored.
 * Bad states are loaded on a thread with a small stack, since deep nesting is one of the dangers.
 * A last test damages good states at random.
 */
#include "Tests/Support/Processor.h"
#include "Tests/Support/States.h"

#include <gtest/gtest.h>

namespace test
{
namespace
{
    std::string save (KarventoAudioProcessor& processor)
    {
        // Starts with 1000 zero bytes, so that a save which appended to the block or left its old
        // size would show.
        juce::MemoryBlock block (1000, true);
        processor.getStateInformation (block);
        return toString (block);
    }

    /** From a block of the exact size, so that the sanitizer sees any read past its end. */
    void load (KarventoAudioProcessor& processor, const std::string& state)
    {
        const auto block = toBlock (state);
        processor.setStateInformation (block.getData(), (int) block.getSize());
    }

    // Overwrites bytes 4 to 7, behind the magic. A length of -1 becomes four bytes of 0xff.
    std::string withLength (std::string state, int length)
    {
        return state.replace (4, 4, littleEndian ((uint64_t) length, 4));
    }

    std::string repeated (const char* text, int count)
    {
        return juce::String::repeatedString (text, count).toStdString();
    }

    // A Windows thread has 1 MiB of stack. The sanitizer's frames are several times as large as ordinary ones.
#ifdef __SANITIZE_ADDRESS__
    constexpr size_t stackSize = 4 << 20;
#else
    constexpr size_t stackSize = 1 << 20;
#endif

    // Loads within its constructor, which returns only once the thread has ended. So the
    // references below stay valid for the thread, and the caller can read the processor without a
    // race. A stack overflow would end the whole test program, not just fail one check.
    struct SmallStackLoader final : juce::Thread
    {
        SmallStackLoader (KarventoAudioProcessor& p, const std::string& s)
            : Thread ("Loader", stackSize),
              processor (p),
              state (s)
        {
            startThread();
            waitForThreadToExit (-1);
        }

        void run() override { load (processor, state); }

        KarventoAudioProcessor& processor;
        const std::string& state;
    };

    void expectIgnored (std::initializer_list<std::pair<const char*, std::string>> states)
    {
        for (const auto& [description, state] : states)
        {
            KarventoAudioProcessor processor;
            // Neither the initial 0 nor the 10 that most bad states carry, so both a reset and a
            // partial load are noticed.
            setDryWet (processor, 42.0f);
            SmallStackLoader { processor, state };

            EXPECT_EQ (getDryWet (processor), 42.0f) << description;
            // Compares the saved bytes too, since a refused state could leave odd children or
            // attributes behind without changing the value.
            EXPECT_EQ (save (processor), stateWithValue ("42.0")) << description;
        }
    }
} // namespace

TEST (State, IsSavedByteForByte)
{
    KarventoAudioProcessor processor;
    EXPECT_EQ (save (processor).size(), 105u);
    EXPECT_EQ (save (processor), stateWithValue ("0.0"));

    // The float is written with the digits of a double, and the float nearest to 35.2 is
    // 35.20000076293945.
    for (const auto& [percent, text] :
         { std::pair { 100.0f, "100.0" }, { 35.2f, "35.20000076293945" }, { 0.2f, "0.2000000029802322" } })
    {
        setDryWet (processor, percent);
        EXPECT_EQ (save (processor), stateWithValue (text));
    }
}

TEST (State, BringsBackEveryStepOfTheKnob)
{
    KarventoAudioProcessor saved, restored;

    // Counts down because a new processor is at 0: starting from 100, a load that did nothing
    // fails on the first step.
    for (int step = 500; step >= 0; --step)
    {
        setDryWet (saved, (float) step / 5.0f);
        load (restored, save (saved));
        ASSERT_EQ (getDryWet (restored), getDryWet (saved));
    }
}

TEST (State, LoadsWhatFitsLoosely)
{
    // Values out of range are brought to the nearest end, even infinity. A missing value counts as
    // 0, the child's tag name does not matter, and "nan" is harmless under another id. A length
    // beyond the end of the block is tolerated.
    const std::pair<std::string, float> cases[] {
        { stateWithValue ("150"), 100.0f },
        { stateWithValue ("inf"), 100.0f },
        { stateWithValue ("-5"), 0.0f },
        { stateWithValue ("33.33"), 33.4f },
        { stateWithChildren (R"(<PARAM id="drywet"/>)"), 0.0f },
        { stateWithChildren (R"(<Other id="drywet" value="7"/>)"), 7.0f },
        { stateWithChildren (R"(<PARAM id="other" value="nan"/>)" + dryWetChild ("8")), 8.0f },
        { withLength (stateWithValue ("9"), 1 << 30), 9.0f },
    };

    for (const auto& [state, expected] : cases)
    {
        KarventoAudioProcessor processor;
        // None of the expected values, so each case has to change it.
        setDryWet (processor, 42.0f);
        load (processor, state);

        EXPECT_FLOAT_EQ (getDryWet (processor), expected) << state;
    }
}

TEST (State, WithoutTheParameterKeepsItsValueAndSavesIt)
{
    KarventoAudioProcessor processor;
    setDryWet (processor, 35.2f);
    load (processor, stateWithChildren ("<Note/>"));

    EXPECT_FLOAT_EQ (getDryWet (processor), 35.2f);
    // The parameter's own child is added behind the unknown one.
    EXPECT_EQ (save (processor), stateWithChildren ("<Note/>" + dryWetChild ("35.20000076293945")));
}

TEST (State, KeepsWhatItDoesNotKnow)
{
    // Holds an escaped character, a binary attribute and 500 unknown siblings, which are many but
    // not deep, so the guard against nesting must let them through.
    const auto state =
        stateWithRoot (R"(<Parameters by="Zo&#235; &amp; co" base64:blob="3.AHv.">)" + dryWetChild ("12.0") + "<Later>"
                       + repeated (R"(<Item a="&lt;"/>)", 500) + "</Later></Parameters>");
    KarventoAudioProcessor processor;
    load (processor, state);

    EXPECT_EQ (getDryWet (processor), 12.0f);
    EXPECT_EQ (save (processor), state);
}

TEST (OddState, KeepsTheRootsLetterCase)
{
    const auto state = stateWithRoot ("<PARAMETERS>" + dryWetChild ("12.0") + "</PARAMETERS>");
    KarventoAudioProcessor processor;
    load (processor, state);

    EXPECT_EQ (getDryWet (processor), 12.0f);
    EXPECT_EQ (save (processor), state);
}

TEST (OddState, IsIgnoredIfItIsNoStateOfOurs)
{
    // Would load as 10. The cases made from it differ by one fault each, so a refusal can be put
    // down to that fault.
    const auto good = stateWithValue ("10");

    expectIgnored ({ { "empty", "" },
                     { "only the header", good.substr (0, 8) },
                     { "another magic", "VC3!" + good.substr (4) },
                     { "no length", withLength (good, 0) },
                     { "a negative length", withLength (good, -1) },
                     { "cut short", good.substr (0, good.size() - 20) },
                     { "not XML", wrapped ("drywet=10") },
                     { "another root", stateWithRoot ("<Other>" + dryWetChild ("10") + "</Other>") } });
}

TEST (OddState, IsIgnoredWholeIfTheValueIsNotANumber)
{
    // The second spelling becomes " -NaN" once its reference is resolved. A good value beside the
    // bad one does not save the state, whichever comes first.
    expectIgnored (
        { { "plain", stateWithValue ("nan") },
          { "spelt otherwise", stateWithValue (" -N&#97;N") },
          { "before a good value", stateWithChildren (dryWetChild ("nan") + dryWetChild ("10")) },
          { "in another child", stateWithChildren (dryWetChild ("10") + R"(<X id="drywet" value="NaN"/>)") } });
}

TEST (OddState, IsIgnoredIfItWouldOverflowTheStack)
{
    // The good value comes first, so a loader that took it before noticing the depth would be
    // caught.
    const auto nested = [] (const char* opening, int depth)
    { return stateWithChildren (dryWetChild ("10") + repeated (opening, depth) + repeated ("</a>", depth)); };

    // Closing tags in quotes or comments close nothing, yet they would fool a plain count of
    // brackets. In the broken UTF-8, 0xe0 announces three bytes but only 0xbc follows, whose low
    // six bits are 0x3c, the code of '<'. The entity refers to itself and would expand without
    // end.
    expectIgnored ({ { "plain", nested ("<a>", 8000) },
                     { "with closing tags in quotes", nested ("<a b='</a>/>'>", 8000) },
                     { "with closing tags in comments", nested ("<a><!--</a>-->", 8000) },
                     { "with brackets in broken UTF-8", stateWithChildren (repeated ("\xe0\xbc!a>", 8000)) },
                     { "through an entity", wrapped ("<!DOCTYPE a [ <!ENTITY e '&e;'> ]><Parameters a='&e;'/>") },
                     { "as deep as is parsed", wrapped ("<Parameters>" + repeated ("<a>", 1023)) } });
}

TEST (OddState, IsIgnoredIfItWouldMisleadTheParser)
{
    // Some of these end in the middle of a token, where a parser could read on past the end. The
    // binary sizes are claims that the few characters behind them do not bear out.
    expectIgnored ({ { "ends in a reference", wrapped ("<Parameters a='&#x41") },
                     { "text after an instruction", stateWithChildren ("<?a?>b") },
                     { "markup in a reference", stateWithChildren ("&<a b='12345678&#x41;") },
                     { "ends in a character", wrapped ("<Parameters a='\xf0") },
                     { "an attribute twice", stateWithChildren ("<PARAM id='drywet' value='1' id='other'/>") },
                     { "a negative binary size", stateWithChildren ("<a base64:b='-1.'/>") },
                     { "a huge binary size", stateWithChildren ("<a base64:b='2000000000.'/>") } });
}

TEST (OddState, NeverCrashesOrLeavesTheRangeHoweverItIsDamaged)
{
    // The first is plain; the second has a declaration, references, binary data, a comment and
    // text for the damage to hit.
    const std::string texts[] { "<Parameters>" + dryWetChild ("35.2") + "</Parameters>",
                                "<?xml version='1.0'?><Parameters a='&amp;&#x41;' base64:b='3.AHv.'><c><!-- d -->e</c>"
                                    + dryWetChild ("1e1") + "</Parameters>" };
    KarventoAudioProcessor processor;
    // A fixed seed, so that each run sees the same damage.
    juce::Random random (2026);
    auto numLoaded = 0;

    for (int i = 0; i < 100000; ++i)
    {
        const auto& text = texts[i % 2];
        // Damage before wrapping leaves the header fitting the text and so reaches the parser;
        // damage after it can hit the magic and length as well.
        const auto state = random.nextBool() ? wrapped (mutated (text, random)) : mutated (wrapped (text), random);

        setDryWet (processor, 42.0f);
        load (processor, state);

        const auto value = getDryWet (processor);
        // Also fails for NaN, which compares false with both ends.
        ASSERT_TRUE (value >= 0.0f && value <= 100.0f) << testing::PrintToString (state);
        // A value still at 42 counts as not loaded.
        numLoaded += juce::exactlyEqual (value, 42.0f) ? 0 : 1;

        // Whatever was kept from the damaged state must save into something that a new processor
        // reads back to the same value.
        KarventoAudioProcessor reopened;
        load (reopened, save (processor));
        ASSERT_EQ (getDryWet (reopened), value) << testing::PrintToString (std::pair (state, save (processor)));
    }

    EXPECT_GT (numLoaded, 1000) << "the damage is too heavy to get past the parser";
}

} // namespace test
