#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace host
{

/** A window that shows a plug-in's editor and follows its size. Its close button ends the message loop. */
class PluginWindow final : public juce::DocumentWindow
{
public:
    explicit PluginWindow (juce::AudioProcessor& plugin, juce::Point<int> topLeft = { 60, 60 })
        : DocumentWindow (plugin.getName(), juce::Colours::black, closeButton)
    {
        // The title bar is JUCE's own: with the window manager's, the window jumps a moment after it appears.
        setDropShadowEnabled (false);
        setContentOwned (plugin.createEditorIfNeeded(), true);
        setTopLeftPosition (topLeft);
        setVisible (true);
    }

    void closeButtonPressed() override { juce::MessageManager::getInstance()->stopDispatchLoop(); }
};

} // namespace host
