/*
 * Runs the registered benchmarks with JUCE initialised, after turning away arguments that the
 * benchmark library doesn't recognise.
 */
#include <benchmark/benchmark.h>
#include <juce_events/juce_events.h>

int main (int argc, char** argv)
{
    benchmark::Initialize (&argc, argv);

    if (benchmark::ReportUnrecognizedArguments (argc, argv))
        return 1;

    const juce::ScopedJuceInitialiser_GUI juceLibrary;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
