#pragma once

#include "ui/widgets/Quillmora_ParameterAttachment.h"

namespace quillmora
{

/** Shows a parameter's value in the same words as the host does. It cannot be edited. */
class Quillmora_Label final : public juce::Label, public Quillmora_ParameterListener
{
public:
    Quillmora_Label (juce::AudioProcessorValueTreeState& valueTreeState, juce::String parameterID);
    ~Quillmora_Label() override;

    void mouseUp (const juce::MouseEvent&) override {}
    void parameterChanged (juce::RangedAudioParameter* parameter, float plainValue) override;

private:
    Quillmora_ParameterAttachment attachment;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Quillmora_Label)
};

} // namespace quillmora
