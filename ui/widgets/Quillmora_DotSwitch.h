#pragma once

#include "ui/widgets/Quillmora_ParameterAttachment.h"

namespace quillmora
{

/** An on/off switch: a ring when off, a disc when on. Every press toggles it.

    A press only asks the parameter to change; the drawing follows when the change comes back.
*/
class Quillmora_DotSwitch final : public juce::Component, public Quillmora_ParameterListener
{
public:
    Quillmora_DotSwitch (juce::AudioProcessorValueTreeState& valueTreeState, juce::String parameterID);
    ~Quillmora_DotSwitch() override;

    /** Sets the state that is drawn, not the parameter. */
    void setState (bool on);

    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics& g) override;
    void parameterChanged (juce::RangedAudioParameter* parameter, float plainValue) override;

private:
    Quillmora_ParameterAttachment attachment;
    bool state = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Quillmora_DotSwitch)
};

} // namespace quillmora
