#pragma once

#include "ui/widgets/Quillmora_ParameterAttachment.h"

namespace quillmora
{

/** The picture of the network: a column for each of the sixteen stages, in four groups for the four taps.

    Dimension lights the groups from the left, Scale sets the height of the bars, and Expansion moves neighbouring
    columns apart. It is drawn from the parameters alone and shows neither the audio nor the modulation.
*/
class Quillmora_Canvas final : public juce::Component, public Quillmora_ParameterListener
{
public:
    Quillmora_Canvas (juce::AudioProcessorValueTreeState& valueTreeState, juce::String dimensionID,
                      juce::String scaleID, juce::String expansionID);
    ~Quillmora_Canvas() override;

    /** These set the normalised values that are drawn, not the parameters. */
    void setDimension (float newValue) { show (dimension, newValue); }
    void setScale (float newValue) { show (scale, newValue); }
    void setExpansion (float newValue) { show (expansion, newValue); }

    void paint (juce::Graphics& g) override;
    void parameterChanged (juce::RangedAudioParameter* parameter, float plainValue) override;

private:
    void show (float& field, float newValue);
    float opacityOfGroup (int group) const;

    Quillmora_ParameterAttachment dimensionAttachment, scaleAttachment, expansionAttachment;
    float dimension = 0.0f, scale = 0.0f, expansion = 0.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Quillmora_Canvas)
};

} // namespace quillmora
