#pragma once

#include <juce_core/juce_core.h>

#include <optional>

namespace host
{

/** What the command line asks for. */
struct Options
{
    juce::File bundle;
    std::optional<juce::File> input, output;
    float dryWetPercent = 50.0f;
    bool showEditor = false;
    bool showHelp = false;
};

extern const char* const usage;

/** Takes the bundle, then the user's arguments. Throws a Failure if they make no sense or would destroy something. */
Options parseOptions (const juce::StringArray& arguments);

} // namespace host
