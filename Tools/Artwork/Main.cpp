/*  The program behind scripts/artwork: KarventoArtwork FOLDER paints the pictures into the folder that has the font. */

#include "Pictures.h"

#include <cstdio>

namespace
{
bool save (const juce::Image& picture, const juce::File& file)
{
    // The picture is encoded in memory first, so the file is not touched if encoding fails.
    juce::MemoryOutputStream png;

    if (! juce::PNGImageFormat().writeImageToStream (picture, png)
        || ! file.replaceWithData (png.getData(), png.getDataSize()))
    {
        std::fprintf (stderr, "error: cannot write %s\n", file.getFullPathName().toRawUTF8());
        return false;
    }

    std::printf ("%-16s %8zu bytes\n", file.getFileName().toRawUTF8(), png.getDataSize());
    return true;
}
} // namespace

int main (int argc, char** argv)
{
    // Declared first so that it is destroyed last, after the pictures and the font data.
    const juce::ScopedJuceInitialiser_GUI juceLibrary;
    // A relative folder is resolved against the working directory; an absolute one is taken as it
    // is.
    const auto folder =
        juce::File::getCurrentWorkingDirectory().getChildFile (juce::CharPointer_UTF8 (argc == 2 ? argv[1] : ""));
    juce::MemoryBlock font;

    // Loaded before any painting, so that a wrong folder fails at once.
    if (! folder.getChildFile ("Fonts.ttf").loadFileAsData (font))
    {
        std::fputs ("error: give the folder that has Fonts.ttf\n", stderr);
        return 1;
    }

    // All the pictures are painted before the first is written.
    const std::pair<const char*, juce::Image> pictures[] {
        { "Background.png",
          artwork::paintPanel (juce::Typeface::createSystemTypefaceFor (font.getData(), font.getSize())) },
        { "RingBg.png", artwork::paintLitRing() },
        { "RingActive.png", artwork::paintSheenRing() },
        { "Lens.png", artwork::paintFace() },
        { "RingPtr.png", artwork::paintPointerFilmstrip() },
        { "Drop.png", artwork::paintDotSocket() },
    };

    // Stops at the first failure; pictures saved before it stay in the folder.
    for (const auto& [name, picture] : pictures)
        if (! save (picture, folder.getChildFile (name)))
            return 1;
}
