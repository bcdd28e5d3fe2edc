/*
 * Decodes the embedded pictures and the typeface, each on the first call of its getter, and hands
 * out the same object from then on. The pictures all pass through decode, which makes software
 * images of them. The results live in function-local statics, so a reference stays valid for as
 * long as the library is loaded.
 */
#include "Resources.h"

#include <BinaryData.h>

namespace karvento
{
namespace
{
    /** As a software image: the filters read it pixel by pixel, and it outlives every window and graphics device. */
    juce::Image decode (const char* data, int size)
    {
        return juce::SoftwareImageType().convert (juce::ImageCache::getFromMemory (data, size));
    }
} // namespace

const juce::Image& getBackgroundImage()
{
    static const auto image = decode (BinaryData::Background_png, BinaryData::Background_pngSize);
    return image;
}

const juce::Image& getLitRingImage()
{
    static const auto image = decode (BinaryData::RingBg_png, BinaryData::RingBg_pngSize);
    return image;
}

const juce::Image& getSheenRingImage()
{
    static const auto image = decode (BinaryData::RingActive_png, BinaryData::RingActive_pngSize);
    return image;
}

const juce::Image& getKnobFaceImage()
{
    static const auto image = decode (BinaryData::Lens_png, BinaryData::Lens_pngSize);
    return image;
}

const juce::Image& getPointerFilmstripImage()
{
    static const auto image = decode (BinaryData::RingPtr_png, BinaryData::RingPtr_pngSize);
    return image;
}

const juce::Image& getDotSocketImage()
{
    static const auto image = decode (BinaryData::Drop_png, BinaryData::Drop_pngSize);
    return image;
}

juce::Typeface::Ptr getCustomTypeface()
{
    // The pointer is counted, so the reference held here keeps the typeface alive when callers
    // drop theirs.
    static const auto typeface =
        juce::Typeface::createSystemTypefaceFor (BinaryData::Fonts_ttf, BinaryData::Fonts_ttfSize);
    return typeface;
}

} // namespace karvento
