#pragma once

#include "Clip.h"

namespace host
{

/** Reads a mono or stereo WAV file that holds some audio, or throws a Failure. */
Clip readWav (const juce::File&);

/** Writes 32-bit floats, which keep what goes over full scale. Throws a Failure, and then leaves the file as it was. */
void writeWav (const Clip&, const juce::File&);

} // namespace host
