#pragma once

#include "HostedPlugin.h"

namespace host
{

/** Whether there is a display to put a window on. Call this before anything else touches the desktop. */
bool connectToDisplay();

/** A window on the desktop that shows the plug-in's editor for as long as it lives. Message thread only. */
class EditorWindow final : public juce::DocumentWindow
{
public:
    explicit EditorWindow (HostedPlugin&, juce::Point<int> topLeft = { 80, 80 });

    void closeButtonPressed() override;
};

} // namespace host
