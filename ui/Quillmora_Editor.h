#pragma once

#include "engine/QuillmoraTemplateAudioProcessor.h"
#include "ui/PresetController.h"
#include "ui/Quillmora_EditorInfo.h"
#include "ui/widgets/Quillmora_Canvas.h"
#include "ui/widgets/Quillmora_Connector.h"
#include "ui/widgets/Quillmora_DotSwitch.h"
#include "ui/widgets/Quillmora_Knob.h"
#include "ui/widgets/Quillmora_Label.h"
#include "ui/widgets/Quillmora_ShapeButton.h"

#include <deque>

namespace quillmora
{

/** Every control of the window, placed once at the base size. The window zooms it from outside, by a transform.

    Neighbours overlap by a few pixels, so the order in which they are added decides which one gets the mouse.
*/
class Quillmora_Editor final : public juce::Component, public juce::Button::Listener
{
public:
    /** The processor and the zoom record must outlive the component. */
    Quillmora_Editor (QuillmoraTemplateAudioProcessor& processor, Quillmora_EditorInfo& zoomRecord);
    ~Quillmora_Editor() override;

    /** A press on one of the two zoom buttons. */
    void buttonClicked (juce::Button* button) override;

private:
    struct KnobGroup;

    void addZoomButton (Quillmora_ShapeButton& button, int shape, int x, int y);
    void addTitleAndCanvas();
    void addKnobGroup (const KnobGroup& group);
    void addChaosSwitch (const juce::String& parameterID, int x, juce::Colour colour);
    void addCaption (const juce::String& text, juce::Point<int> position, juce::Colour colour);
    void addLabel (juce::Label& label, juce::Point<int> position, juce::Colour colour);

    juce::AudioProcessorValueTreeState& parameters;
    PreferenceManager& preferenceManager;
    Quillmora_EditorInfo& zoom;

    Quillmora_Canvas canvas;
    Quillmora_ShapeButton zoomOutButton, zoomInButton;
    juce::Label titleLabel;
    PresetController presetBar;

    // A deque never moves its elements, and components cannot be moved.
    std::deque<Quillmora_Knob> knobs;
    std::deque<juce::Label> captions;
    std::deque<Quillmora_Label> valueLabels;
    std::deque<Quillmora_DotSwitch> dotSwitches;
    std::deque<Quillmora_Connector> connectors;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Quillmora_Editor)
};

} // namespace quillmora
