#pragma once

#include "ui/widgets/Quillmora_ParameterAttachment.h"

namespace quillmora
{

/** A bracket that ties a modulation depth to the control it moves. It is dim while the depth is exactly zero. */
class Quillmora_Connector final : public juce::Component, public Quillmora_ParameterListener
{
public:
    Quillmora_Connector (juce::AudioProcessorValueTreeState& valueTreeState, juce::String parameterID);
    ~Quillmora_Connector() override;

    /** Sets the normalised value that is drawn, not the parameter. */
    void setValue (float newValue);

    void paint (juce::Graphics& g) override;
    void parameterChanged (juce::RangedAudioParameter* parameter, float plainValue) override;

private:
    Quillmora_ParameterAttachment attachment;
    float value = 0.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Quillmora_Connector)
};

} // namespace quillmora
