#include "EditorWindow.h"

namespace host
{

bool connectToDisplay()
{
    // Only in what it takes for an application does JUCE keep Xlib from ending the process over a harmless error,
    // and on a screen without a window manager, making any window causes one.
    juce::JUCEApplicationBase::createInstance = []() -> juce::JUCEApplicationBase* { return nullptr; };

    return ! juce::Desktop::getInstance().isHeadless();
}

EditorWindow::EditorWindow (HostedPlugin& plugin, juce::Point<int> topLeft)
    : DocumentWindow (plugin.getInstance().getName(), juce::Colours::black, closeButton)
{
    setUsingNativeTitleBar (true);
    setContentOwned (plugin.getInstance().createEditorIfNeeded(), true);
    setTopLeftPosition (topLeft);
    setVisible (true);
}

void EditorWindow::closeButtonPressed()
{
    juce::MessageManager::getInstance()->stopDispatchLoop();
}

} // namespace host
