/*
 * Loads the built plug-in into the small host and checks its layout, parameters, sound and saved
 * state. The fixture opens a new instance for each test; a test sets a value, prepares, renders,
 * and compares the result bit by bit with a ReferenceCompressor that was fed the same audio. Both
 * carry their state from one buffer to the next, so they must hear the same buffers in the same
 * order. A value set before prepare applies from the first sample, while a later one is ramped to.
 */
#include "Tests/Support/Audio.h"
#include "Tests/Support/Bundle.h"
#include "Tests/Support/ReferenceCompressor.h"
#include "Tests/Support/States.h"
#include "Tools/Host/HostedPlugin.h"

namespace test
{
namespace
{
    // Takes the audio by value, so the caller's buffer stays unprocessed and can be fed to the
    // reference too.
    juce::AudioBuffer<float> render (host::HostedPlugin& plugin, juce::AudioBuffer<float> audio)
    {
        plugin.render (audio);
        return audio;
    }

    struct Hosted : testing::Test
    {
        // Must be declared before instance, which refers to what it holds.
        host::HostedPlugin plugin { getBundle() };
        juce::AudioPluginInstance& instance = plugin.getInstance();
    };
} // namespace

TEST_F (Hosted, IsAStereoEffectWithoutMidiLatencyOrTail)
{
    EXPECT_EQ (instance.getName(), "KARVENTO");

    for (const auto& [isInput, name] : { std::pair { true, "Input" }, { false, "Output" } })
    {
        ASSERT_EQ (instance.getBusCount (isInput), 1);
        EXPECT_EQ (instance.getBus (isInput, 0)->getName(), name);
        EXPECT_EQ (instance.getChannelCountOfBus (isInput, 0), 2);
    }

    plugin.prepare (48000.0, 2);
    EXPECT_FALSE (instance.acceptsMidi() || instance.producesMidi());
    EXPECT_EQ (instance.getLatencySamples(), 0);
    EXPECT_EQ (instance.getTailLengthSeconds(), 0.0);
}

TEST_F (Hosted, OffersDryWetAndBypass)
{
    ASSERT_EQ (instance.getParameters().size(), 2);
    const auto* dryWet = instance.getHostedParameter (0);
    const auto* bypass = instance.getHostedParameter (1);

    // Automation in saved projects refers to these numbers: the hash of "drywet", and 'byps'.
    EXPECT_EQ (dryWet->getParameterID(), "824435163");
    // The string holds the number in decimal, 1652125811.
    EXPECT_EQ (bypass->getParameterID(), juce::String (0x62797073));

    EXPECT_EQ (dryWet->getName (100), "Dry/Wet");
    EXPECT_EQ (dryWet->getText (0.352f, 100), "35.2");
    EXPECT_EQ (dryWet->getDefaultValue(), 0.0f);
    EXPECT_TRUE (dryWet->isAutomatable());

    EXPECT_EQ (bypass->getName (100), "Bypass");
    EXPECT_EQ (instance.getBypassParameter(), bypass);
}

TEST_F (Hosted, CompressesAndFollowsAutomationToTheBit)
{
    for (const auto numChannels : { 1, 2 })
    {
        plugin.setDryWetPercent (60.0f);
        // The second round prepares the same plug-in again, now for stereo. It must match a new
        // reference, so nothing of the first round may be left in it.
        plugin.prepare (44100.0, numChannels);
        ReferenceCompressor reference (44100.0, 60.0f);

        const auto audio = bursts (numChannels);
        EXPECT_TRUE (sameBits (render (plugin, audio), reference.process (audio)));

        plugin.setDryWetPercent (25.0f);
        // There is no prepare in between, so the compressor goes on from where the first buffer
        // left it and glides to the new value. The reference must be told at the same point,
        // between the two buffers.
        reference.rampTo (25.0f);
        EXPECT_TRUE (sameBits (render (plugin, audio), reference.process (audio)));
    }
}

TEST_F (Hosted, SoundsTheSameWithEveryMathsLibrary)
{
    // A 1 kHz tone that drops by 28 dB, and what comes out at 60 % when worked out in double precision.
    const std::pair<int, float> expected[] { { 12, 3.2f },       { 108, 1.584545f },  { 2364, 0.618241f },
                                             { 2412, 0.02518f }, { 4332, 0.127712f }, { 9564, 0.128f } };
    // Each frame listed above lies 12 after a multiple of 48, at the crest of the sine, where the
    // input is 0.5 or 0.02. The gain is 6.4 at the first one (3.2 / 0.5), sinks while the tone is
    // loud, and is back at 6.4 by the last one (0.128 / 0.02).
    juce::AudioBuffer<float> tone (1, 9600);

    for (int frame = 0; frame < tone.getNumSamples(); ++frame)
    {
        const auto sine = std::sin (juce::MathConstants<double>::twoPi * frame / 48.0);
        tone.setSample (0, frame, (float) ((frame < 2400 ? 0.5 : 0.02) * sine));
    }

    plugin.setDryWetPercent (60.0f);
    plugin.prepare (48000.0, 1);
    plugin.render (tone);

    // The tolerance is relative, so the quiet frames are checked as strictly as the loud ones:
    // 0.00032 at 3.2, but 0.0000025 at 0.02518.
    for (const auto& [frame, value] : expected)
        EXPECT_NEAR (tone.getSample (0, frame), value, value * 1.0e-4f) << "frame " << frame;
}

TEST_F (Hosted, BypassPassesTheInputAndFreezesTheCompressor)
{
    plugin.setDryWetPercent (100.0f);
    plugin.prepare (48000.0, 2);
    ReferenceCompressor reference (48000.0, 100.0f);

    const auto audio = bursts (2);
    EXPECT_TRUE (sameBits (render (plugin, audio), reference.process (audio)));

    instance.getBypassParameter()->setValue (1.0f);
    EXPECT_TRUE (sameBits (render (plugin, constant (2, 4800, 0.001f)), constant (2, 4800, 0.001f)));

    // The reference was not given the quiet stretch. Had the compressor run on during the bypass,
    // its gain would have moved and the two would differ from here on.
    instance.getBypassParameter()->setValue (0.0f);
    EXPECT_TRUE (sameBits (render (plugin, audio), reference.process (audio)));
}

TEST_F (Hosted, SavesAndRestoresTheValueWithTheBypassData)
{
    EXPECT_EQ (toString (plugin.getState()), stateWithValue ("0.0") + bypassData (false));

    plugin.setDryWetPercent (35.2f);
    instance.getBypassParameter()->setValue (1.0f);
    plugin.prepare (48000.0, 2);
    // The nearest float to 35.2 is written out with the digits of a double, hence the long number.
    EXPECT_EQ (toString (plugin.getState()), stateWithValue ("35.20000076293945") + bypassData (true));

    host::HostedPlugin reopened (getBundle());
    reopened.setState (plugin.getState());
    EXPECT_FLOAT_EQ (reopened.getDryWetPercent(), 35.2f);
    EXPECT_EQ (reopened.getInstance().getBypassParameter()->getValue(), 1.0f);

    // The first state also switches the bypass off again, without which the rendering below would
    // be the plain input. The second holds no usable number, so the 70 has to stay.
    reopened.setState (toBlock (stateWithValue ("70.0") + bypassData (false)));
    reopened.setState (toBlock (stateWithValue ("nan")));
    reopened.prepare (48000.0, 2);
    EXPECT_TRUE (sameBits (render (reopened, bursts (2)), ReferenceCompressor (48000.0, 70.0f).process (bursts (2))));
}

TEST_F (Hosted, InstancesShareNothing)
{
    host::HostedPlugin other (getBundle());
    other.setDryWetPercent (100.0f);
    other.prepare (96000.0, 1);

    plugin.setDryWetPercent (40.0f);
    plugin.prepare (48000.0, 2);
    // Comes between the preparing and the rendering of the first instance, with another rate,
    // channel count and value, so that anything the two shared would spoil the result below.
    render (other, constant (1, 512, 1.0f));

    EXPECT_TRUE (sameBits (render (plugin, bursts (2)), ReferenceCompressor (48000.0, 40.0f).process (bursts (2))));
    EXPECT_EQ (other.getDryWetPercent(), 100.0f);
}

// Does without the fixture, whose own instance would keep the library loaded.
TEST (Library, LoadsAndUnloadsAgainAndAgain)
{
    const auto expected = ReferenceCompressor (48000.0, 50.0f).process (bursts (2));

    for (int round = 0; round < 20; ++round)
    {
        {
            // Lives in a block of its own, so that it is gone before the check that the library
            // has been unloaded.
            host::HostedPlugin plugin (getBundle());
            plugin.setDryWetPercent (50.0f);
            plugin.prepare (48000.0, 2);

            ASSERT_TRUE (isLibraryLoaded());
            ASSERT_TRUE (sameBits (render (plugin, bursts (2)), expected));
        }

        ASSERT_FALSE (isLibraryLoaded());
    }
}

} // namespace test
