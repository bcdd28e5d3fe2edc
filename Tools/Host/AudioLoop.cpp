/*
 * Feeds the plug-in on a background thread: each pass copies the next stretch of the clip into one
 * reused block, has it processed in place and sleeps until the next block is due.
 */
#include "AudioLoop.h"

namespace host
{

AudioLoop::AudioLoop (HostedPlugin& pluginToFeed, Clip clipToPlay)
    : Thread ("Audio loop"),
      plugin (pluginToFeed),
      clip (std::move (clipToPlay))
{
    startThread();
}

AudioLoop::~AudioLoop()
{
    // Waits without a time limit, so the thread has left process() before the clip is destroyed.
    stopThread (-1);
}

void AudioLoop::run()
{
    juce::AudioBuffer<float> block (clip.samples.getNumChannels(), HostedPlugin::blockSize);
    const auto blockMs = 1000.0 * HostedPlugin::blockSize / clip.sampleRate;

    for (auto dueMs = juce::Time::getMillisecondCounterHiRes(); ! threadShouldExit(); ++numBlocksPlayed)
    {
        readNext (block);
        plugin.process (block);

        // Due times add up from the start, so a late wake-up shortens the next wait. A negative
        // wait would never time out.
        dueMs += blockMs;
        wait (juce::jmax (0.0, dueMs - juce::Time::getMillisecondCounterHiRes()));
    }
}

void AudioLoop::readNext (juce::AudioBuffer<float>& block)
{
    for (int frame = 0; frame < block.getNumSamples(); ++frame)
    {
        for (int channel = 0; channel < block.getNumChannels(); ++channel)
            block.setSample (channel, frame, clip.samples.getSample (channel, position));

        position = (position + 1) % clip.samples.getNumSamples();
    }
}

} // namespace host
