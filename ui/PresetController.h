#pragma once

#include "presets/PresetManager.h"
#include "ui/widgets/Quillmora_ShapeButton.h"
#include "ui/widgets/Quillmora_TextButton.h"

#include <functional>
#include <memory>

namespace quillmora
{

/** The preset bar: the current preset's name, and buttons to step, load and save. Message thread only.

    It is not a component; it puts its buttons on the parent it is given. The name follows the store's change
    messages and nothing else, so a load or save that fails leaves the old one. At most one dialog is open: starting
    another, or destroying the bar, closes it without a result.
*/
class PresetController final : public juce::Button::Listener, public juce::ChangeListener, public juce::MouseListener
{
public:
    /** The parent and the store must outlive the bar. */
    PresetController (juce::Component& parentComponent, PresetManager& store, int parentWidth);
    ~PresetController() override;

    /** Starts at the current preset, or else in Halvo's preset folder. */
    void openLoadPresetDialog (bool startAtCurrentPreset);
    void openSavePresetDialog();

    /** Where the save dialog starts: at the current preset, moved from the factory's folder to the user's. */
    juce::File getSaveLocation() const;

    void buttonClicked (juce::Button* button) override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override;

    /** A press on the name. */
    void mouseDown (const juce::MouseEvent& event) override;

private:
    using Completion = std::function<void (const juce::FileChooser&)>;

    void openDialog (const juce::String& title, const juce::File& start, int mode, const Completion& completion);

    juce::Component& parent;
    PresetManager& presetManager;
    Quillmora_TextButton presetName;
    Quillmora_ShapeButton previousButton, nextButton, saveButton, loadButton;
    const Completion loadCallback, saveCallback;
    std::unique_ptr<juce::FileChooser> chooser;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetController)
};

} // namespace quillmora
