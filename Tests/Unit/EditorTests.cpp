/*
 * Runs a real processor and editor together and checks what the editor lays out, paints and asks
 * to have repainted. Without a message loop, time passes only when a test calls tick, and painting
 * happens only when a test asks for it. Spies collect the repaint requests, and taking them
 * empties the collection, so each check covers just what happened since the last take. Many tests
 * set the level, the clocks or the caches by hand to reach a state directly.
 */
#include "Source/PluginEditor.h"
#include "Source/gui/Resources.h"
#include "Tests/Support/Images.h"
#include "Tests/Support/Printers.h"
#include "Tests/Support/Processor.h"
#include "Tests/Support/ReferenceResize.h"
#include "Tests/Support/RepaintSpy.h"

#include <gtest/gtest.h>

namespace test
{
namespace
{

    // Both knob areas are in the knob's own coordinates, so they are compared with knobRepaints
    // and not with anyRepaints.
    const juce::Rectangle<int> nothing, wholeKnob { 228, 228 }, knobFace { 22, 22, 184, 184 };

    struct Editor : testing::Test
    {
        Editor()
        {
            editor.setVisible (true);
            // The spies are attached by the member initialisers, before this body runs, so the
            // requests made by becoming visible must be dropped here.
            anyRepaints.take();
        }

        /** No message loop runs here. A C-style cast is the one that may reach a private base. */
        void tick (int count = 1)
        {
            while (--count >= 0)
                ((juce::Timer&) editor).timerCallback();
        }

        // Must be declared before the editor, which is built from it and has to be destroyed
        // first.
        KarventoAudioProcessor processor;
        KarventoAudioProcessorEditor editor { processor };

        // The children are found by their index, so the dots must stay child 0 and the knob child
        // 1. A cast to a reference throws if the type is wrong, which fails the test at once.
        karvento::KarventoLookAndFeel& look = dynamic_cast<karvento::KarventoLookAndFeel&> (editor.getLookAndFeel());
        karvento::DotScale& dots = dynamic_cast<karvento::DotScale&> (*editor.getChildComponent (0));
        juce::Slider& knob = dynamic_cast<juce::Slider&> (*editor.getChildComponent (1));

        /** A child's requests pass through its parent too. */
        RepaintSpy& anyRepaints = RepaintSpy::on (editor);
        RepaintSpy& knobRepaints = RepaintSpy::on (knob);
    };
} // namespace

TEST_F (Editor, HasItsFixedLayoutAndOnlyTheKnobTakesTheMouse)
{
    EXPECT_EQ (editor.getBounds(), juce::Rectangle (405, 490));
    EXPECT_EQ (dots.getBounds(), juce::Rectangle (62, 129, 281, 281));
    EXPECT_EQ (knob.getBounds(), juce::Rectangle (88, 155, 228, 228));
    EXPECT_TRUE (editor.isOpaque() && ! editor.isResizable());

    // The middle of the knob belongs to the knob. The second point lies inside the dots, which
    // begin at y = 129, but above the knob, which begins at 155, so the dots must let the mouse
    // through to the editor.
    EXPECT_EQ (editor.getComponentAt (202, 269), &knob);
    EXPECT_EQ (editor.getComponentAt (202, 137), &editor);
}

TEST_F (Editor, KnobDotsAndParameterMoveTogether)
{
    // One dot is lit at zero and 40 more follow over the range, so 50 percent lights 1 + 20 = 21.
    EXPECT_EQ (dots.litCount, 1);

    setDryWet (processor, 50.0f);
    EXPECT_NEAR (knob.getValue(), 50.0, 1.0e-4);
    EXPECT_EQ (dots.litCount, 21);

    knob.setValue (100.0, juce::sendNotificationSync);
    EXPECT_EQ (getDryWet (processor), 100.0f);
    EXPECT_EQ (dots.litCount, 41);

    // A second editor must pick up the present value when it is built, without any change of the
    // parameter to tell it.
    const auto reopened = juce::rawToUniquePtr (processor.createEditor());
    EXPECT_EQ (dynamic_cast<karvento::DotScale&> (*reopened->getChildComponent (0)).litCount, 41);
}

TEST_F (Editor, PaintsTheBackgroundResampledToTheDisplay)
{
    for (const auto& [scale, width, height] :
         { std::tuple { 1.0f, 405, 490 }, { 1.25f, 506, 612 }, { 1.5f, 608, 735 } })
    {
        const auto expected = ReferenceResize::resize (karvento::getBackgroundImage(), width, height);
        const auto actual = drawn (405, 490, scale, [&] (juce::Graphics& g) { editor.paint (g); });
        // The outermost four pixels on each side are left out of the comparison.
        const auto opaquePart = expected.getBounds().reduced (4);

        EXPECT_EQ (difference (actual.getClippedImage (opaquePart), expected.getClippedImage (opaquePart)), 0) << scale;
    }
}

TEST_F (Editor, ResamplesTheBackgroundOnlyForANewScale)
{
    // Without telling anyone, change the picture under the editor: only a rebuilt cache can show it.
    auto background = karvento::getBackgroundImage();
    // An Image is a handle to shared pixels, so the original needs a deep copy before the clear
    // below overwrites them.
    const auto original = background.createCopy();
    const auto first = painted (editor);

    background.clear (background.getBounds(), juce::Colours::red);
    EXPECT_EQ (difference (painted (editor), first), 0);
    EXPECT_EQ (painted (editor, 2.0f).getPixelAt (20, 20), juce::Colours::red);

    // The background outlives this test, so its pixels must be put back. Clearing first matters
    // because drawing blends over what is there, and red would remain under transparent parts. The
    // checks above don't abort the test, so this runs even if they fail.
    background.clear (background.getBounds());
    juce::Graphics (background).drawImageAt (original, 0, 0);
}

TEST_F (Editor, RequestsNoRepaintsWhileIdle)
{
    prepare (processor, 0.0f);
    // A first paint finishes the work that a fresh editor has outstanding, so that what follows is
    // truly idle.
    painted (editor);

    for (int i = 0; i < 100; ++i)
    {
        juce::AudioBuffer<float> silence (2, 2400);
        silence.clear();
        process (processor, silence);
        tick();
    }

    EXPECT_EQ (anyRepaints.take(), nothing);
}

TEST_F (Editor, IntensityFollowsTheLevelThenHoldsThenDecays)
{
    for (int i = 0; i < 30; ++i)
    {
        // Each tick sees a new level, up or down, and the intensity must match it at once with no
        // smoothing.
        processor.outputLevel = i % 2 == 0 ? 0.5f : 1.0f;
        tick();
        ASSERT_EQ (look.intensity, processor.outputLevel);
    }

    // The last pass of the loop left the level at 1.0. Ten unchanged ticks hold it, and the
    // eleventh multiplies it by 0.85.
    tick (10);
    EXPECT_EQ (look.intensity, 1.0f);
    tick();
    EXPECT_EQ (look.intensity, 0.85f);

    // Brings the count of unchanged ticks to 42. The next tick is the 33rd step of the decay,
    // where 0.85 to the power of 33 is about 0.005, and it is the last to ask for a repaint.
    tick (31);
    knobRepaints.take();
    tick();
    EXPECT_EQ (knobRepaints.take(), knobFace);
    tick();
    EXPECT_EQ (knobRepaints.take(), nothing) << "at the 44th unchanged tick";
}

TEST_F (Editor, EmbersDieAwayAndRepaintsStopAfterTheLevelFreezes)
{
    processor.outputLevel = 1.0f;
    auto mostEmbers = 0, numTicks = 0;

    // Embers advance only when the knob is painted, and it is painted only when the timer asks.
    for (tick(); ! anyRepaints.take().isEmpty() && numTicks < 1000; tick())
    {
        // Stands in for the paint that a repaint request would cause, with 50 ms between ticks.
        // The limit of 1000 ends the loop if the requests never stop.
        look.advanceEmbers (++numTicks * 50.0);
        mostEmbers = std::max (mostEmbers, look.embers.size());
    }

    // Without this, a run in which no ember was ever born would pass.
    EXPECT_GT (mostEmbers, 5);
    EXPECT_TRUE (look.embers.isEmpty());
    // The longest life is 4.2 seconds, which is 84 ticks of 50 ms.
    EXPECT_LE (numTicks, 44 + 84) << "the decay, and then the longest life";
}

TEST_F (Editor, TimerCatchesUpADeferredRender)
{
    painted (editor);
    // The wait between renders grows with this cost, so a huge one defers the next render. The
    // ember lives for 100 seconds and keeps the face animated throughout.
    look.renderCostMs = 1.0e6;
    look.embers.add ({ 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 100.0f, 1.0f, 1.0f });

    setDryWet (processor, 80.0f);
    painted (editor);
    // The readout still shows the old value because its render was put off.
    EXPECT_EQ (look.valueText.key, "0|219");

    // Drops the request made by the change of value, so the next one can only come from the timer.
    knobRepaints.take();
    tick();
    EXPECT_EQ (knobRepaints.take(), wholeKnob);

    // Moves the last render twice its cost into the past, which makes the deferred one due.
    look.lastRenderMs -= 2.0e6;
    painted (editor);
    EXPECT_EQ (look.valueText.key, "80|219");

    tick();
    // Nothing is deferred any more, so the living ember asks for the face alone.
    EXPECT_EQ (knobRepaints.take(), knobFace);
}

TEST_F (Editor, TimerAsksForTheDotsFullRedrawUntilItIsDone)
{
    painted (editor);

    dots.nextFullRedrawMs = juce::Time::getMillisecondCounterHiRes() + 1.0e6;
    tick();
    EXPECT_EQ (anyRepaints.take(), nothing);

    dots.nextFullRedrawMs = juce::Time::getMillisecondCounterHiRes();

    // Asking once isn't enough: the request must be repeated on each tick until a paint has done
    // the redraw.
    for (int i = 0; i < 2; ++i)
    {
        tick();
        EXPECT_EQ (anyRepaints.take(), dots.getBounds());
    }

    painted (editor);
    tick();
    EXPECT_EQ (anyRepaints.take(), nothing);
}

} // namespace test
