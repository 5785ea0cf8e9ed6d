/*
 * Connects the preset bar's controls to the preset store. Clicks either step through the presets
 * directly or open an asynchronous file dialog, whose completion passes the chosen file to the
 * store. Nothing here updates the name after such a request: the store's change message comes back
 * to changeListenerCallback(), which reads the name again.
 */
#include "ui/PresetController.h"

#include "engine/parameters/ProductConstants.h"
#include "ui/RevealFile.h"
#include "ui/look/Colours.h"
#include "ui/look/WidgetColourIds.h"

namespace quillmora
{
namespace
{

// In pixels.
constexpr int nameMargin = 150;
constexpr int nameTop = 15;
constexpr int iconTop = 16;
constexpr int rowHeight = 20;

/** Makes a dialog's completion, which does nothing if the dialog was cancelled. */
template <typename Action>
auto withChosenFile (Action action)
{
    // The action is copied into the completion, because the dialog finishes long after this
    // function has returned.
    return [action] (const juce::FileChooser& dialog)
    {
        if (const auto file = dialog.getResult(); file != juce::File())
            action (file);
    };
}

} // namespace

// The completions capture this. That holds because the chooser is a member declared after them, so
// it is destroyed first and its dialog goes with it.
PresetController::PresetController (juce::Component& parentComponent, PresetManager& store, int parentWidth)
    : parent (parentComponent),
      presetManager (store),
      loadCallback (withChosenFile ([this] (const juce::File& file) { presetManager.loadPreset (file); })),
      saveCallback (withChosenFile ([this] (const juce::File& file) { presetManager.savePreset (file); }))
{
    presetName.setBounds (nameMargin, nameTop, parentWidth - 2 * nameMargin, rowHeight);
    parent.addAndMakeVisible (presetName);

    // The plus is drawn 2 pixels left of its button's centre, so these put the icons 25 pixels apart.
    const std::tuple<Quillmora_ShapeButton&, int, int> icons[] = {
        { previousButton, Quillmora_ShapeButton::leftChevron, parentWidth - 111 },
        { nextButton, Quillmora_ShapeButton::rightChevron, parentWidth - 86 },
        { loadButton, Quillmora_ShapeButton::box, parentWidth - 61 },
        { saveButton, Quillmora_ShapeButton::plus, parentWidth - 34 },
    };

    for (const auto& [button, shape, x] : icons)
    {
        // The button centres lie 101, 76, 51 and 24 pixels from the parent's right edge, and the
        // plus's 2 pixel shift turns 24 into 26.
        button.setBounds (x, iconTop, rowHeight, rowHeight);
        button.setShape (shape);
        button.setColour (buttonNormalColourId, Colours::white);
        button.setColour (buttonPressedColourId, Colours::grey);
        button.addListener (this);
        parent.addAndMakeVisible (button);
    }

    // Listen first and read second, so that a restore on another thread cannot fall in between.
    presetManager.addChangeListener (this);
    presetName.setText (presetManager.getCurrentPresetName());
    // The false limits this to presses on the name itself, not on child components.
    presetName.addMouseListener (this, false);
}

PresetController::~PresetController()
{
    // The store outlives the bar, so a listener left behind would be called after its destruction.
    presetManager.removeChangeListener (this);
    presetName.removeMouseListener (this);
}

void PresetController::changeListenerCallback (juce::ChangeBroadcaster*)
{
    presetName.setText (presetManager.getCurrentPresetName());
}

// Ctrl shows the current preset's file in its folder. A plain press opens the load dialog at the
// current preset, while Alt starts it in the product's preset folder, as the load button does.
void PresetController::mouseDown (const juce::MouseEvent& event)
{
    if (event.mods.isCtrlDown())
        revealFile (juce::File (presetManager.getCurrentPresetPath()));
    else
        openLoadPresetDialog (! event.mods.isAltDown());
}

void PresetController::buttonClicked (juce::Button* button)
{
    if (button == &saveButton)
        openSavePresetDialog();
    else if (button == &previousButton)
        presetManager.loadPreviousPreset();
    else if (button == &nextButton)
        presetManager.loadNextPreset();
    else if (button == &loadButton)
        openLoadPresetDialog (false);
}

void PresetController::openLoadPresetDialog (bool startAtCurrentPreset)
{
    const juce::File start (startAtCurrentPreset ? presetManager.getCurrentPresetPath() : kProductPresetPath);
    openDialog ("Load Preset", start, juce::FileBrowserComponent::openMode, loadCallback);
}

void PresetController::openSavePresetDialog()
{
    openDialog ("Save Preset", getSaveLocation(), juce::FileBrowserComponent::saveMode, saveCallback);
}

juce::File PresetController::getSaveLocation() const
{
    // On Windows the path may be written with either slash.
    const juce::String slash (juce::File::getSeparatorString());
    // With one kind of slash the folder can be matched whole. On systems whose separator is "/"
    // this changes nothing.
    const auto path = presetManager.getCurrentPresetPath().replace ("/", slash);

    // For example, "D:/Presets/Factory/Soft" becomes "D:\Presets\User\Soft" on Windows. The
    // slashes on both sides keep a folder such as "Factory2" from matching, and a path without a
    // "Factory" folder passes unchanged.
    return path.replace (slash + "Factory" + slash, slash + "User" + slash);
}

void PresetController::openDialog (const juce::String& title, const juce::File& start, int mode,
                                   const Completion& completion)
{
    // The call below returns at once, so the chooser has to be a member to stay alive while its
    // dialog is open. Assigning a new one destroys the previous one.
    chooser = std::make_unique<juce::FileChooser> (title, start, kPresetExtension);
    chooser->launchAsync (mode | juce::FileBrowserComponent::canSelectFiles, completion);
}

} // namespace quillmora
