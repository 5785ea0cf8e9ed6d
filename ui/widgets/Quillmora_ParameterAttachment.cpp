/*
 * Links one widget to one parameter in both directions. Edits go through setNormalisedValue() into
 * a juce::ParameterAttachment, whose callback returns through parameterChangeCallback() to the
 * listener. The attachment pointer stays null when the ID is not found, so it is tested before
 * use, and inGesture keeps begin and end calls in pairs.
 */
#include "ui/widgets/Quillmora_ParameterAttachment.h"

#include <utility>

namespace quillmora
{

Quillmora_ParameterAttachment::Quillmora_ParameterAttachment (juce::AudioProcessorValueTreeState& tree,
                                                              juce::String parameterID)
    : valueTreeState (tree)
{
    attach (std::move (parameterID));
}

Quillmora_ParameterAttachment::~Quillmora_ParameterAttachment()
{
    // A window that closes in mid-drag gets no mouse-up, and the host would go on thinking the control is held.
    endGesture();
}

void Quillmora_ParameterAttachment::attach (juce::String parameterID)
{
    // The callback hands on the parameter field, so the old attachment goes before that field
    // changes.
    attachment.reset();
    parameter = valueTreeState.getParameter (parameterID);

    if (parameter != nullptr)
        attachment = std::make_unique<juce::ParameterAttachment> (*parameter, [this] (float plainValue)
                                                                  { parameterChangeCallback (plainValue); });
}

juce::String Quillmora_ParameterAttachment::getParameterID() const
{
    return parameter != nullptr ? parameter->paramID : juce::String();
}

void Quillmora_ParameterAttachment::setListener (Quillmora_ParameterListener* newListener)
{
    listener = newListener;

    if (attachment != nullptr && listener != nullptr)
        attachment->sendInitialUpdate();
}

void Quillmora_ParameterAttachment::beginGesture()
{
    if (attachment != nullptr && ! std::exchange (inGesture, true))
        attachment->beginGesture();
}

void Quillmora_ParameterAttachment::endGesture()
{
    // The flag is cleared as it is read, so an end without a begin sends nothing, and the
    // destructor can call this unconditionally.
    if (attachment != nullptr && std::exchange (inGesture, false))
        attachment->endGesture();
}

void Quillmora_ParameterAttachment::setNormalisedValue (float value)
{
    // The attachment takes plain units: on a linear range from 0 to 200, 0.25 is sent as 50.
    if (attachment != nullptr)
        attachment->setValueAsPartOfGesture (parameter->convertFrom0to1 (value));
}

void Quillmora_ParameterAttachment::resetToDefault()
{
    // The default is already normalised.
    if (parameter != nullptr)
        setNormalisedValue (parameter->getDefaultValue());
}

void Quillmora_ParameterAttachment::parameterChangeCallback (float plainValue)
{
    if (listener != nullptr)
        listener->parameterChanged (parameter, plainValue);
}

} // namespace quillmora
