/*  The small host behind scripts/run: KarventoHost BUNDLE [the user's arguments]. */

#include "AudioLoop.h"
#include "Drums.h"
#include "EditorWindow.h"
#include "Failure.h"
#include "Options.h"
#include "WavFile.h"

#include <cstdio>

namespace host
{
namespace
{
    // Takes the RMS over all channels by averaging their mean squares, not their RMS values: one
    // silent channel and one at 1.0 give the root of 0.5, or -3.0 dBFS. Silence prints as -100.0,
    // where JUCE's conversion stops.
    void printLevels (const char* label, const juce::AudioBuffer<float>& audio)
    {
        auto meanSquare = 0.0f;

        for (int channel = 0; channel < audio.getNumChannels(); ++channel)
            meanSquare += juce::square (audio.getRMSLevel (channel, 0, audio.getNumSamples()));

        meanSquare /= (float) audio.getNumChannels();

        std::printf ("%-7s peak %6.1f dBFS, RMS %6.1f dBFS\n", label,
                     juce::Decibels::gainToDecibels (audio.getMagnitude (0, audio.getNumSamples())),
                     juce::Decibels::gainToDecibels (std::sqrt (meanSquare)));
    }

    void render (HostedPlugin& plugin, const Clip& input, const Options& options)
    {
        // The plug-in works in place, so it gets a copy and the input stays for the comparison.
        auto output = input;
        plugin.render (output.samples);

        // Writing comes first: if it fails, no levels are printed.
        if (options.output)
            writeWav (output, *options.output);

        std::printf ("Dry/Wet %.1f %%\n", options.dryWetPercent);
        printLevels ("before:", input.samples);
        printLevels ("after:", output.samples);

        if (options.output)
            std::printf ("Wrote %s\n", options.output->getFullPathName().toRawUTF8());
    }

    void showEditor (HostedPlugin& plugin, const Clip& input)
    {
        if (! connectToDisplay())
            throw Failure ("--editor needs a display, and there is none");

        // Locals go in reverse order: the window closes its editor first, then the loop joins its
        // thread, and both before run() lets go of the plug-in.
        const AudioLoop loop (plugin, input);
        const EditorWindow window (plugin);
        juce::MessageManager::getInstance()->runDispatchLoop();
    }

    void run (const Options& options)
    {
        if (options.showHelp)
        {
            std::fputs (usage, stdout);
            return;
        }

        const auto input = options.input ? readWav (*options.input) : makeDrums();

        HostedPlugin plugin (options.bundle);
        // Set before prepare(), which delivers the value.
        plugin.setDryWetPercent (options.dryWetPercent);
        plugin.prepare (input.sampleRate, input.samples.getNumChannels());

        if (options.showEditor)
            showEditor (plugin, input);
        else
            render (plugin, input, options);
    }
} // namespace
} // namespace host

int main (int argc, char** argv)
{
    // Has to outlive every use of JUCE's message thread, so it is made first and goes last.
    const juce::ScopedJuceInitialiser_GUI juceLibrary;
    juce::StringArray arguments;

    for (int i = 1; i < argc; ++i)
        arguments.add (juce::String::fromUTF8 (argv[i]));

    // A Failure from parsing, loading or rendering ends up here, as do the standard library's
    // exceptions. Unwinding has destroyed the plug-in by then.
    try
    {
        host::run (host::parseOptions (arguments));
        return 0;
    }
    catch (const std::exception& failure)
    {
        std::fprintf (stderr, "error: %s\n", failure.what());
        return 1;
    }
}
