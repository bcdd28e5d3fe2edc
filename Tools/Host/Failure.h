#pragma once

#include <juce_core/juce_core.h>

#include <stdexcept>

namespace host
{

/** What the host throws when it can't go on. The message is one line, for the user. */
struct Failure : std::runtime_error
{
    explicit Failure (const juce::String& message)
        : std::runtime_error (message.toStdString())
    {
    }
};

} // namespace host
