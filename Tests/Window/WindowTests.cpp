/*  The built bundle's editor in a real window, judged by what is on the screen. */

#include "Screen.h"
#include "Tests/Support/Bundle.h"
#include "Tests/Support/Images.h"
#include "Tests/Support/States.h"
#include "Tools/Host/AudioLoop.h"
#include "Tools/Host/Drums.h"
#include "Tools/Host/EditorWindow.h"

#include <gtest/gtest.h>

namespace test
{
namespace
{
    constexpr juce::Point<float> knobCentre { 202.0f, 269.0f }, dotsCentre { 202.5f, 269.5f };

    /** Runs the message loop until the condition holds, or for too long. */
    [[nodiscard]] bool eventually (const std::function<bool()>& condition)
    {
        // Twenty seconds. The loop below dispatches messages and tests at least once; without
        // dispatching here, the window could neither paint nor see the mouse.
        const auto deadlineMs = juce::Time::getMillisecondCounterHiRes() + 20000.0;

        do
        {
            juce::MessageManager::getInstance()->runDispatchLoopUntil (10);

            if (condition())
                return true;
        } while (juce::Time::getMillisecondCounterHiRes() < deadlineMs);

        return false;
    }

    struct PreparedPlugin : host::HostedPlugin
    {
        explicit PreparedPlugin (float percent)
            : HostedPlugin (getBundle())
        {
            setDryWetPercent (percent);
            prepare (48000.0, 2);
        }

        // The tolerance is far below the knob's step of 0.2, so neighbouring steps are not
        // confused.
        bool isAt (float percent) const { return std::abs (getDryWetPercent() - percent) < 0.01f; }
    };

    struct OpenEditor
    {
        explicit OpenEditor (host::HostedPlugin& plugin, int left = 40)
            : window (plugin, { left, 60 })
        {
        }

        // Taken from the screen and not from the component, so a window lying on top would show as
        // well. The area leaves out the window's frame.
        juce::Image screenshot() const
        {
            const auto area = window.getContentComponent()->getScreenBounds();
            const auto pixels = screen::capture (area.getX(), area.getY(), area.getWidth(), area.getHeight());

            auto image = blank (area.getWidth(), area.getHeight());
            const juce::Image::BitmapData bitmap (image, juce::Image::BitmapData::writeOnly);

            // Turns the index into column and row: at a width of 405, pixel 405 is column 0 of row
            // 1. The top byte is undefined in a capture, so it is made opaque.
            for (int i = 0; i < (int) pixels.size(); ++i)
                bitmap.setPixelColour (i % bitmap.width, i / bitmap.width,
                                       juce::Colour (pixels[(size_t) i] | 0xff000000));

            return image;
        }

        /** Whether the dots and the pointer both stand at a value. */
        bool shows (float percent) const
        {
            const auto image = screenshot();

            for (int dot = 0; dot < 41; ++dot)
            {
                // The 41 dots stand 2.5 percent and 6.5 degrees apart. At 35 percent, dots 0 to 14
                // are lit, since 14 * 2.5 is 35, and dot 15 is dark. Dot 0 is lit even at 0.
                const auto isLit =
                    colourAt (image, polar (dotsCentre, 132.4f, 220.0f - 6.5f * (float) dot)).getRed() > 200;

                if (isLit != ((float) dot * 2.5f <= percent))
                    return false;
            }

            // 100 percent spans 260 degrees, so 50 percent stands at 90 degrees.
            return colourAt (image, polar (knobCentre, 96.8f, 220.0f - 2.6f * percent)).getBlue() > 170;
        }

        [[nodiscard]] bool comesToShow (float percent) const
        {
            return eventually ([&] { return shows (percent); });
        }

        /** The brightest red in the dark glass on either side of the label, through which embers rise. */
        int brightestSpark() const
        {
            const auto image = screenshot();
            auto brightest = 0;

            // Two patches of 20 by 26 pixels, mirrored about x = 202: columns 161 to 180 and 224
            // to 243.
            for (int y = 292; y < 318; ++y)
                for (int x = 22; x < 42; ++x)
                    brightest = std::max<int> (
                        { brightest, image.getPixelAt (202 - x, y).getRed(), image.getPixelAt (202 + x, y).getRed() });

            return brightest;
        }

        void moveMouseTo (juce::Point<float> point) const
        {
            const auto onScreen = window.getContentComponent()->localPointToGlobal (point.toInt());
            screen::moveMouseTo (onScreen.x, onScreen.y);
        }

        host::EditorWindow window;
    };

    struct GestureLog final : juce::AudioProcessorParameter::Listener
    {
        void parameterValueChanged (int, float) override {}
        // One finished gesture reads "()", so a missing, doubled or unfinished one is seen in the
        // text.
        void parameterGestureChanged (int, bool isStarting) override { text += isStarting ? "(" : ")"; }

        std::string text;
    };

    struct Window : testing::Test
    {
        void SetUp() override
        {
            // A fatal failure here keeps the test's body from running.
            ASSERT_TRUE (host::connectToDisplay()) << "no display; scripts/test provides one";
            // The corner is clear of the windows, which open at x = 40 or 500, so no test inherits
            // a hover from the one before.
            screen::moveMouseTo (0, 0);
        }
    };
} // namespace

TEST_F (Window, OpensAtItsSizeAndIsPainted)
{
    PreparedPlugin plugin (35.0f);
    const OpenEditor editor (plugin);
    ASSERT_TRUE (editor.comesToShow (35.0f));

    const auto image = editor.screenshot();
    EXPECT_EQ (std::pair (image.getWidth(), image.getHeight()), std::pair (405, 490));
    EXPECT_GT (image.getPixelAt (80, 50).getRed(), 120) << "the bronze K of the name";
    EXPECT_EQ (image.getPixelAt (193, 246), juce::Colour (0xfffff6e0)) << "the 3 of the readout";
}

TEST_F (Window, DraggingTurnsTheHostsParameterAndADoubleClickResetsIt)
{
    // Declared before the plugin, so that it is destroyed after it: the parameter keeps a bare
    // pointer to its listener, which is not removed.
    GestureLog gestures;
    PreparedPlugin plugin (10.0f);
    plugin.getInstance().getParameters()[0]->addListener (&gestures);

    const OpenEditor editor (plugin);
    ASSERT_TRUE (editor.comesToShow (10.0f));

    editor.moveMouseTo (knobCentre);
    screen::setMouseButtonDown (true);
    // Waits for the press to arrive before moving, or the drag might be measured from another
    // point.
    EXPECT_TRUE (eventually ([&] { return gestures.text == "("; }));

    // Up and to the right both turn it up, by the whole range in 480 pixels.
    editor.moveMouseTo (knobCentre.translated (0.0f, -120.0f));
    // 120 of 480 pixels are 25 percent, on top of the 10 at the start.
    EXPECT_TRUE (eventually ([&] { return plugin.isAt (35.0f); })) << plugin.getDryWetPercent();
    editor.moveMouseTo (knobCentre.translated (72.0f, -120.0f));
    // The 72 pixels to the right add another 15 percent to the 35.
    EXPECT_TRUE (eventually ([&] { return plugin.isAt (50.0f); })) << plugin.getDryWetPercent();

    screen::setMouseButtonDown (false);
    EXPECT_TRUE (eventually ([&] { return gestures.text == "()"; }));
    EXPECT_TRUE (editor.comesToShow (50.0f));

    editor.moveMouseTo (knobCentre.translated (-30.0f, 30.0f));

    // Sent without waiting in between, so that the two clicks are close enough to count as a
    // double click.
    for (const auto isDown : { true, false, true, false })
        screen::setMouseButtonDown (isDown);

    EXPECT_TRUE (eventually ([&] { return plugin.isAt (0.0f); })) << plugin.getDryWetPercent();
    EXPECT_TRUE (editor.comesToShow (0.0f));
}

TEST_F (Window, FollowsAutomationAndARestoredState)
{
    PreparedPlugin plugin (0.0f);
    // Locals are destroyed in reverse, here and below: the editor closes, then the audio stops,
    // and the plugin that both use goes last.
    const host::AudioLoop audio (plugin, host::makeDrums());
    const OpenEditor editor (plugin);
    ASSERT_TRUE (editor.comesToShow (0.0f));

    plugin.setDryWetPercent (100.0f);
    EXPECT_TRUE (editor.comesToShow (100.0f));

    // The bypass data follows the state in the same block, and must not keep the 20 from being
    // read.
    plugin.setState (toBlock (stateWithValue ("20.0") + bypassData (false)));
    EXPECT_TRUE (editor.comesToShow (20.0f));
}

TEST_F (Window, LoudAudioBringsEmbersAndTheyDieWhenItStops)
{
    PreparedPlugin plugin (100.0f);
    const OpenEditor editor (plugin);
    ASSERT_TRUE (editor.comesToShow (100.0f));

    // The picture at rest, to which the window must return exactly once the embers are gone.
    const auto quiet = editor.screenshot();
    EXPECT_LT (editor.brightestSpark(), 60);
    {
        // Audio plays until the end of this block. The gap between 60 and 140 keeps the dark glass
        // from passing for a spark.
        const host::AudioLoop audio (plugin, host::makeDrums());
        EXPECT_TRUE (eventually ([&] { return editor.brightestSpark() > 140; }));
    }

    EXPECT_TRUE (eventually ([&] { return difference (editor.screenshot(), quiet) == 0; }));
}

TEST_F (Window, OpensAndClosesAgainAndAgainWhileAudioRuns)
{
    PreparedPlugin plugin (50.0f);
    const host::AudioLoop audio (plugin, host::makeDrums());

    for (int round = 0; round < 20; ++round)
    {
        // Runs from 0 to 90 and differs from the round before, so a picture left from the last
        // window would not pass.
        const auto percent = (float) (round % 10) * 10.0f;
        // Taken before the editor opens; the count must grow while it is open, which shows that
        // opening has not stalled the audio.
        const auto blocksBefore = audio.getNumBlocksPlayed();
        plugin.setDryWetPercent (percent);

        const OpenEditor editor (plugin);

        // Every third one is closed before it has had a single message.
        if (round % 3 != 0)
        {
            ASSERT_TRUE (
                eventually ([&] { return editor.shows (percent) && audio.getNumBlocksPlayed() > blocksBefore; }))
                << round;
        }
    }
}

TEST_F (Window, TwoInstancesAreOpenAtOnceAndOneOutlivesTheOther)
{
    // Optional, so that both can be destroyed in the middle of the test.
    std::optional<PreparedPlugin> first (25.0f);
    std::optional<OpenEditor> firstEditor (*first);

    PreparedPlugin second (75.0f);
    const host::AudioLoop audio (second, host::makeDrums());
    // The first window covers x from 40 to 445, so at 500 neither hides the other from the
    // capture.
    const OpenEditor secondEditor (second, 500);

    EXPECT_TRUE (firstEditor->comesToShow (25.0f));
    EXPECT_TRUE (secondEditor.comesToShow (75.0f));

    // The editor goes before the plugin that it shows.
    firstEditor.reset();
    first.reset();

    // A change made after the first is gone shows that the second still gets messages and
    // repaints.
    second.setDryWetPercent (40.0f);
    EXPECT_TRUE (secondEditor.comesToShow (40.0f));
}

TEST_F (Window, ANewInstanceLooksTheSameAfterTheLastWasDestroyed)
{
    // JUCE shuts down with the last instance, but our pictures and typeface live on with the library.
    const LoadedLibrary library;
    std::vector<juce::Image> screenshots;

    for (int round = 0; round < 3; ++round)
    {
        PreparedPlugin plugin (35.0f);
        const OpenEditor editor (plugin);
        ASSERT_TRUE (editor.comesToShow (35.0f));

        screenshots.push_back (editor.screenshot());
        // The first round compares a picture with itself; the later ones compare new instances
        // with the first.
        EXPECT_EQ (difference (screenshots.back(), screenshots.front()), 0);
    }
}

TEST_F (Window, LoadsOpensClosesAndUnloadsAgainAndAgain)
{
    for (int round = 0; round < 5; ++round)
    {
        {
            // The inner block ends the lives of editor, audio and plugin, as the library can only
            // be unloaded once they are gone.
            PreparedPlugin plugin (50.0f);
            const host::AudioLoop audio (plugin, host::makeDrums());
            const OpenEditor editor (plugin);
            ASSERT_TRUE (editor.comesToShow (50.0f));
        }

        // Without our patch to JUCE's text cache, the library stays pinned until this thread ends.
        if (KARVENTO_JUCE_IS_PATCHED)
        {
            ASSERT_FALSE (isLibraryLoaded());
        }
    }
}

} // namespace test
