#pragma once

#include "Clip.h"

namespace host
{

/** Two bars of synthesised drums in stereo, the same every time: loud hits and quiet tails, for a compressor to show
    what it does.
*/
Clip makeDrums();

} // namespace host
