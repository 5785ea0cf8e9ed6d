/*
 * Keeps a text label in step with one parameter: each change delivered by the attachment is turned
 * into text and set on the base label.
 */
#include "ui/widgets/Quillmora_Label.h"

#include "ui/look/Colours.h"
#include "ui/look/Fonts.h"

namespace quillmora
{

Quillmora_Label::Quillmora_Label (juce::AudioProcessorValueTreeState& valueTreeState, juce::String parameterID)
    : attachment (valueTreeState, std::move (parameterID))
{
    setFont (Fonts::label());
    setColour (textColourId, Colours::white);
    setJustificationType (juce::Justification::centred);
    attachment.setListener (this);
}

Quillmora_Label::~Quillmora_Label()
{
    attachment.setListener (nullptr);
}

void Quillmora_Label::parameterChanged (juce::RangedAudioParameter* parameter, float plainValue)
{
    constexpr int maxCharacters = 100;
    // getText() expects a normalised value, so the plain one is converted first.
    setText (parameter->getText (parameter->convertTo0to1 (plainValue), maxCharacters), juce::dontSendNotification);
}

} // namespace quillmora
