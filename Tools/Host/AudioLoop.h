#pragma once

#include "HostedPlugin.h"

namespace host
{

/** Stands in for a sound device: while it lives, a thread of its own feeds a prepared plug-in with a clip, round and
    round at real-time pace, and drops the output.
*/
class AudioLoop final : private juce::Thread
{
public:
    AudioLoop (HostedPlugin&, Clip);
    ~AudioLoop() override;

    int getNumBlocksPlayed() const { return numBlocksPlayed; }

private:
    void run() override;
    void readNext (juce::AudioBuffer<float>& block);

    HostedPlugin& plugin;
    const Clip clip;
    int position = 0;
    std::atomic<int> numBlocksPlayed { 0 };
};

} // namespace host
