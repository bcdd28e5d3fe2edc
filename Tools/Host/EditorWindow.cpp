#include "EditorWindow.h"

namespace host
{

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
