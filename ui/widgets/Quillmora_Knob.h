#pragma once

#include "ui/widgets/Quillmora_ParameterAttachment.h"

namespace quillmora
{

/** A rotary control, worked by dragging up and down. Shift drags finely; a double-click or an Alt-click resets it.

    It always shows the parameter, whoever changed it, and a drag continues from what is shown.
*/
class Quillmora_Knob final : public juce::Component, public Quillmora_ParameterListener
{
public:
    Quillmora_Knob (juce::AudioProcessorValueTreeState& valueTreeState, juce::String parameterID);
    ~Quillmora_Knob() override;

    /** Marks the top of the travel's arc, for a parameter whose centre is zero. */
    void enableCentreMark();

    /** Sets the normalised value that is drawn, not the parameter. */
    void setValue (float newValue);

    void mouseDown (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics& g) override;
    void parameterChanged (juce::RangedAudioParameter* parameter, float plainValue) override;

private:
    Quillmora_ParameterAttachment attachment;
    bool centreMark = false;
    float value = 0.0f;
    float lastMouseY = 0.0f;
    bool resetLatch = false; // from a reset until its release, so that an unsteady hand does not undo it

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Quillmora_Knob)
};

} // namespace quillmora
