#pragma once

#include "ui/widgets/Quillmora_ParameterListener.h"

#include <memory>

namespace quillmora
{

/** The only road between a widget and its parameter. Message thread only.

    An edit comes back to the listener before the call that made it returns. Changes made on other threads arrive
    later, and only the last of a burst. With an ID that names no parameter, every operation does nothing.
*/
class Quillmora_ParameterAttachment final
{
public:
    Quillmora_ParameterAttachment (juce::AudioProcessorValueTreeState& tree, juce::String parameterID);
    ~Quillmora_ParameterAttachment();

    void attach (juce::String parameterID);
    juce::String getParameterID() const;

    /** Delivers the current value at once, so a widget calls this last in its constructor. Null ends the deliveries. */
    void setListener (Quillmora_ParameterListener* newListener);

    /** Edits belong between these two, which tell the host that the user holds the control. */
    void beginGesture();
    void endGesture();

    void setNormalisedValue (float value);
    void resetToDefault();

private:
    void parameterChangeCallback (float plainValue);

    juce::RangedAudioParameter* parameter = nullptr;
    juce::AudioProcessorValueTreeState& valueTreeState;
    std::unique_ptr<juce::ParameterAttachment> attachment;
    Quillmora_ParameterListener* listener = nullptr;
    bool inGesture = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Quillmora_ParameterAttachment)
};

} // namespace quillmora
