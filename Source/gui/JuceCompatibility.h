#pragma once

#include <juce_graphics/juce_graphics.h>

#include <cstring>

/*  Two image operations that arrived in JUCE 8.0.7, for the message thread. */
namespace karvento
{

/** Tells JUCE that it needn't keep a second copy of this image in case a graphics device is lost. Only a hint. */
inline void disableBackup ([[maybe_unused]] juce::Image& image)
{
#if JUCE_VERSION >= 0x080007
    image.setBackupEnabled (false);
#endif
}

/** Copies between two ARGB images of one size, whatever their types. */
inline void copyPixels (const juce::Image& source, juce::Image& destination)
{
    const juce::Image::BitmapData from (source, juce::Image::BitmapData::readOnly);
    juce::Image::BitmapData to (destination, juce::Image::BitmapData::writeOnly);

#if JUCE_VERSION >= 0x080007
    to.convertFrom (from);
#else
    for (int y = 0; y < from.height; ++y)
        std::memcpy (to.getLinePointer (y), from.getLinePointer (y), (size_t) (from.width * from.pixelStride));
#endif
}

} // namespace karvento
