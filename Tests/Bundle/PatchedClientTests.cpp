/*  What our patches to JUCE bring about. */

#include "Tests/Support/Audio.h"
#include "Tests/Support/Factory.h"
#include "Tests/Support/ReferenceCompressor.h"
#include "Tests/Support/States.h"
#include "Tools/Host/HostedPlugin.h"

namespace test
{

using PatchedFactory = WithFactory;

TEST_F (PatchedFactory, ListsExactlyTwoClasses)
{
    EXPECT_EQ (factory->countClasses(), 2);

    // The valid indices are 0 and 1, so these are the nearest wrong ones on either side.
    for (const auto index : { -1, 2 })
    {
        Steinberg::PClassInfo brief;
        Steinberg::PClassInfoW wide;
        EXPECT_EQ (factory->getClassInfo (index, &brief), Steinberg::kInvalidArgument);
        EXPECT_EQ (factory->getClassInfoUnicode (index, &wide), Steinberg::kInvalidArgument);
    }
}

TEST (PatchedClient, TakesABlockLargerThanAnnounced)
{
    host::HostedPlugin plugin (getBundle());
    plugin.setDryWetPercent (50.0f);
    plugin.prepare (48000.0, 2);

    auto block = bursts (2);
    // Hands over the whole buffer in a single call. The result must match the reference down to
    // the last sample, so nothing beyond the announced size may be dropped.
    plugin.process (block);
    EXPECT_TRUE (sameBits (block, ReferenceCompressor (48000.0, 50.0f).process (bursts (2))));
}

TEST (PatchedClient, LimitsAValueWhoseExponentOverflowsAnInt)
{
    host::HostedPlugin plugin (getBundle());
    // The exponent is 2 to the power of 32, plus 1. Cut to 32 bits it would be 1 and the value 10,
    // whereas the real number is huge and ends up at the upper limit.
    plugin.setState (toBlock (stateWithValue ("1e4294967297")));

    EXPECT_EQ (plugin.getDryWetPercent(), 100.0f);
}

TEST (PatchedClient, KeepsTheValueOfAStateWhoseBypassDataIsDamaged)
{
    host::HostedPlugin plugin (getBundle());
    // The fixed seed repeats the same damage in every run, so a failure can be reproduced.
    juce::Random random (2026);

    for (int i = 0; i < 5000; ++i)
    {
        auto bypass = bypassData (true);
        bypass[(size_t) random.nextInt ((int) bypass.size())] = (char) random.nextInt (256);

        // A damaged length that still fits cuts off too much. This way it only cuts padding.
        const auto padding = std::string (256, '\0');
        // The value differs from that of the round before, so a state that was ignored as a whole
        // would be noticed.
        plugin.setState (toBlock (stateWithValue (std::to_string (i % 100)) + padding + bypass));
        ASSERT_FLOAT_EQ (plugin.getDryWetPercent(), (float) (i % 100)) << testing::PrintToString (bypass);
    }
}

TEST (PatchedClient, SurvivesDamageAnywhereInTheState)
{
    host::HostedPlugin plugin (getBundle());
    juce::Random random (2026);

    for (int i = 0; i < 10000; ++i)
    {
        const auto state = mutated (stateWithValue ("35.2") + bypassData (random.nextBool()), random);
        plugin.setState (toBlock (state));

        const auto value = plugin.getDryWetPercent();
        // NaN fails both comparisons, so it is caught here as well.
        ASSERT_TRUE (value >= 0.0f && value <= 100.0f) << testing::PrintToString (state);
    }
}

} // namespace test
