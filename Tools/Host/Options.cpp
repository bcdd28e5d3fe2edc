/*
 * Turns the command line into Options and refuses bad requests before any audio is read.
 * parseOptions() handles the flags as they come and collects the rest as files. assignFiles() then
 * gives these their roles by position, as bundle, input and output, so flags may stand before,
 * between or after them.
 */
#include "Options.h"

#include "Failure.h"

#include <filesystem>

namespace host
{
namespace
{
    float parsePercent (const juce::String& text)
    {
        char* end = nullptr;
        const auto percent = std::strtof (text.toRawUTF8(), &end);

        // strtof() stops at the first character it can't use, so "50%" leaves the percent sign and
        // is refused. Empty text would leave nothing and pass for 0, hence its own test. The range
        // test is negated because "nan" parses but fails both comparisons.
        if (text.isEmpty() || *end != '\0' || ! (percent >= 0.0f && percent <= 100.0f))
            throw Failure ("--drywet needs a number from 0 to 100, not " + text.quoted());

        return percent;
    }

    std::filesystem::path toPath (const juce::File& file)
    {
        const auto utf8 = file.getFullPathName().toStdString();
        // A u8string is taken as UTF-8 on every platform, while Windows would read a plain string
        // in its narrow encoding.
        return std::u8string (utf8.begin(), utf8.end());
    }

    void checkOutput (const juce::File& input, const juce::File& output)
    {
        // With an error code, equivalent() returns false instead of throwing, as when the output
        // doesn't exist yet.
        std::error_code notBothThere;

        // By identity, not by name: a link to the input is the input.
        if (std::filesystem::equivalent (toPath (input), toPath (output), notBothThere))
            throw Failure ("the output would overwrite the input, " + input.getFullPathName());

        // The finished file is moved into place, which would replace a device or a write-protected file.
        if (output.exists() && ! (std::filesystem::is_regular_file (toPath (output)) && output.hasWriteAccess()))
            throw Failure ("cannot write " + output.getFullPathName());
    }

    void assignFiles (Options& options, const juce::Array<juce::File>& files)
    {
        if (files.isEmpty())
            throw Failure ("the first argument must be the plug-in's bundle");

        if (files.size() > (options.showEditor ? 2 : 3))
            throw Failure (options.showEditor ? "--editor takes one input file, and writes no output"
                                              : "too many files; give one input and one output at most");

        options.bundle = files[0];

        if (files.size() > 1)
            options.input = files[1];

        if (files.size() > 2)
        {
            checkOutput (files[1], files[2]);
            options.output = files[2];
        }
    }
} // namespace

const char* const usage = R"(Usage: scripts/run [--drywet PERCENT] [IN.wav [OUT.wav]]
       scripts/run [--drywet PERCENT] --editor [IN.wav]

Renders IN.wav, or a few seconds of drums, through KARVENTO, and prints the peak and RMS before and after.

  --drywet PERCENT   the knob's position, from 0 to 100 (default 50)
  --editor           open the plug-in's window instead, and feed it the audio in a loop; nothing is heard
)";

Options parseOptions (const juce::StringArray& arguments)
{
    Options options;
    juce::Array<juce::File> files;

    for (int i = 0; i < arguments.size(); ++i)
    {
        const auto& argument = arguments[i];

        // If the value is missing, JUCE returns an empty string for the index past the end, which
        // parsePercent() refuses.
        if (argument == "--drywet")
            options.dryWetPercent = parsePercent (arguments[++i]);
        else if (argument == "--editor")
            options.showEditor = true;
        else if (argument == "--help")
            options.showHelp = true;
        else if (argument.startsWithChar ('-'))
            throw Failure ("unknown option " + argument + "; --help lists them");
        else
            files.add (juce::File::getCurrentWorkingDirectory().getChildFile (argument));
    }

    assignFiles (options, files);
    return options;
}

} // namespace host
