/*
 * Reads WAV files into clips and writes clips as WAV files. readWav() checks what the header
 * claims before it makes a buffer of that size. writeWav() encodes everything in memory, stores it
 * in a temporary file and moves that over the target only when the writing has succeeded.
 */
#include "WavFile.h"

#include "Failure.h"

#include <juce_audio_formats/juce_audio_formats.h>

namespace host
{
namespace
{
    constexpr int bitsPerSample = 32;

    std::unique_ptr<juce::AudioFormatWriter> createWriter (const Clip& clip, juce::MemoryBlock& destination)
    {
        // The writer takes over the stream, which fills the destination from its beginning, so the
        // destination has to outlive the writer.
        std::unique_ptr<juce::OutputStream> stream = std::make_unique<juce::MemoryOutputStream> (destination, false);
        const auto numChannels = clip.samples.getNumChannels();
        juce::WavAudioFormat format;

#if JUCE_VERSION >= 0x080009
        return format.createWriterFor (stream, juce::AudioFormatWriterOptions {}
                                                   .withSampleRate (clip.sampleRate)
                                                   .withNumChannels (numChannels)
                                                   .withBitsPerSample (bitsPerSample));
#else
        return juce::rawToUniquePtr (
            format.createWriterFor (stream.release(), clip.sampleRate, (unsigned) numChannels, bitsPerSample, {}, 0));
#endif
    }

    bool writeAll (const juce::MemoryBlock& bytes, const juce::File& file)
    {
        juce::FileOutputStream stream (file);

        if (stream.failedToOpen() || ! stream.write (bytes.getData(), bytes.getSize()))
            return false;

        // The stream buffers, so an error such as a full disk may show only after the flush.
        stream.flush();
        return stream.getStatus().wasOk();
    }
} // namespace

Clip readWav (const juce::File& file)
{
    const auto path = file.getFullPathName();
    auto stream = file.existsAsFile() ? file.createInputStream() : nullptr;

    if (stream == nullptr)
        throw Failure ("cannot open " + path);

    // With true, JUCE deletes the stream even if it can't make a reader for it.
    const auto reader = juce::rawToUniquePtr (juce::WavAudioFormat().createReaderFor (stream.release(), true));

    if (reader == nullptr)
        throw Failure (path + " is not a WAV file that can be read");

    if (reader->numChannels > 2)
        throw Failure (path + " has " + juce::String (reader->numChannels) + " channels; only mono and stereo work");

    if (reader->lengthInSamples <= 0)
        throw Failure (path + " holds no audio");

    if (reader->lengthInSamples > std::numeric_limits<int>::max())
        throw Failure (path + " is too long");

    // JUCE fills what is missing from a short file with silence, so the size is checked here.
    // 48000 frames of 24-bit stereo need 48000 * 2 * 3 = 288000 bytes.
    if (reader->lengthInSamples * reader->numChannels * (reader->bitsPerSample / 8) > file.getSize())
        throw Failure (path + " is cut short");

    Clip clip { { (int) reader->numChannels, (int) reader->lengthInSamples }, reader->sampleRate };

    if (! reader->read (&clip.samples, 0, clip.samples.getNumSamples(), 0, true, true))
        throw Failure ("cannot read " + path);

    return clip;
}

void writeWav (const Clip& clip, const juce::File& file)
{
    juce::MemoryBlock bytes;
    // The writer is a temporary that dies at the end of this statement. That completes the header
    // and the bytes, so it must happen before writeAll().
    createWriter (clip, bytes)->writeFromAudioSampleBuffer (clip.samples, 0, clip.samples.getNumSamples());

    const juce::TemporaryFile temporary (file);

    if (! writeAll (bytes, temporary.getFile()) || ! temporary.overwriteTargetFileWithTemporary())
        throw Failure ("cannot write " + file.getFullPathName());
}

} // namespace host
