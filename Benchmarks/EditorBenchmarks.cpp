/*  The aims: the background is resized at least three times as fast as by the plain reference; at scale 2, a paint
    of the knob with a changed value fits into a frame of 16.7 ms; and a paint with sixteen embers and nothing else
    changed costs a quarter of that paint at most.
*/

#include "Source/PluginEditor.h"
#include "Source/gui/Resampling.h"
#include "Source/gui/Resources.h"
#include "Tests/Support/Knob.h"
#include "Tests/Support/ReferenceResize.h"

#include <BinaryData.h>
#include <benchmark/benchmark.h>

namespace
{
using test::KnobUnderTest;

constexpr int windowWidth = 405, windowHeight = 490;

void resizeBackground (benchmark::State& state, juce::Image (*resize) (const juce::Image&, int, int))
{
    const auto& background = karvento::getBackgroundImage();
    juce::Image result;

    for ([[maybe_unused]] auto iteration : state)
        result = resize (background, windowWidth, windowHeight);

    if (test::difference (result, test::ReferenceResize::resize (background, windowWidth, windowHeight)) != 0)
        state.SkipWithError ("the bytes differ from the reference's");
}

/** Paints over and over onto one display, at the scale that is the benchmark's argument. */
void paintKnob (benchmark::State& state, KnobUnderTest& knob, const std::function<float()>& beforeEachPaint)
{
    test::drawn (KnobUnderTest::side, KnobUnderTest::side, (float) state.range (0),
                 [&] (juce::Graphics& g)
                 {
                     knob.draw (g, beforeEachPaint());

                     for ([[maybe_unused]] auto iteration : state)
                         knob.draw (g, beforeEachPaint());
                 });
}

/** The worst case: a long arc, and a change large enough to render both layers, the readout and the pointer. */
void paintKnobWithChangedValue (benchmark::State& state)
{
    KnobUnderTest knob;
    auto isUp = false;

    paintKnob (state, knob, [&] { return (isUp = ! isUp) ? 0.99f : 0.95f; });
}

void paintKnobWithSixteenEmbers (benchmark::State& state)
{
    KnobUnderTest knob;
    juce::Array<karvento::KarventoLookAndFeel::Ember> embers;

    for (int i = 0; i < 16; ++i)
    {
        const auto position = test::polar ({}, 40.0f, 22.5f * (float) i);
        embers.add ({ position.x, position.y, 0.0f, 0.0f, 1.0f, 4.0f, 2.45f, 1.0f });
    }

    paintKnob (state, knob,
               [&]
               {
                   knob.look.embers = embers;
                   return 0.99f;
               });
}

/** Making an editor, resampling its pictures and painting it once. */
void openEditor (KarventoAudioProcessor& processor, float scale)
{
    KarventoAudioProcessorEditor editor (processor);
    test::painted (editor, scale);
}

/** The editor decodes its resources once in a process, so to be measured again and again that is done here. */
void decodeResources()
{
    for (const auto* name : std::span (BinaryData::namedResourceList, BinaryData::namedResourceListSize))
    {
        auto size = 0;
        const auto* data = BinaryData::getNamedResource (name, size);

        if (data == BinaryData::Fonts_ttf)
            juce::Typeface::createSystemTypefaceFor (data, (size_t) size);
        else
            juce::ImageFileFormat::loadFrom (data, (size_t) size);
    }
}

void opening (benchmark::State& state, bool isFirst)
{
    KarventoAudioProcessor processor;
    openEditor (processor, 1.0f);

    for ([[maybe_unused]] auto iteration : state)
    {
        if (isFirst)
            decodeResources();

        openEditor (processor, (float) state.range (0));
    }
}

void atScales1And2 (benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgName ("scale")->Arg (1)->Arg (2)->Unit (benchmark::kMillisecond);
}

BENCHMARK_CAPTURE (resizeBackground, reference, test::ReferenceResize::resize)->Unit (benchmark::kMillisecond);
BENCHMARK_CAPTURE (resizeBackground, ours, karvento::resampleLanczos)->Unit (benchmark::kMillisecond);
BENCHMARK (paintKnobWithChangedValue)->Apply (atScales1And2);
BENCHMARK (paintKnobWithSixteenEmbers)->Apply (atScales1And2);
BENCHMARK_CAPTURE (opening, first, true)->Apply (atScales1And2);
BENCHMARK_CAPTURE (opening, second, false)->Apply (atScales1And2);
} // namespace
