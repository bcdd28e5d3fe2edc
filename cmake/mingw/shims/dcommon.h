// JUCE combines these flags in a constant expression and expects to get their own type, as Microsoft's header gives.
#pragma once

#include_next <dcommon.h>

constexpr DWRITE_GLYPH_IMAGE_FORMATS operator| (DWRITE_GLYPH_IMAGE_FORMATS a, DWRITE_GLYPH_IMAGE_FORMATS b)
{
    return static_cast<DWRITE_GLYPH_IMAGE_FORMATS> (static_cast<int> (a) | static_cast<int> (b));
}
