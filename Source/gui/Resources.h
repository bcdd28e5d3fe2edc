#pragma once

#include <juce_graphics/juce_graphics.h>

/*  The pictures and the typeface that are compiled into the library, for the message thread.

    Each is decoded on first use and kept until the library unloads. The pictures have three pixels to a design unit;
    one that can't be decoded is null, and is left out of the drawing.
*/
namespace karvento
{

/** The whole panel. */
const juce::Image& getBackgroundImage();

/** The knob's bronze ring, with its lighting. It stands still. */
const juce::Image& getLitRingImage();

/** The half-transparent grain that turns over the ring. */
const juce::Image& getSheenRingImage();

/** The black glass within the ring. */
const juce::Image& getKnobFaceImage();

/** The pointer at every tenth degree of the sweep, in square frames from the top down. */
const juce::Image& getPointerFilmstripImage();

/** The socket under each dot. */
const juce::Image& getDotSocketImage();

juce::Typeface::Ptr getCustomTypeface();

} // namespace karvento
