#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace quillmora
{

/** What a widget implements to follow a parameter through a Quillmora_ParameterAttachment. */
class Quillmora_ParameterListener
{
public:
    virtual ~Quillmora_ParameterListener() = default;

    /** Called on the message thread, whoever changed the parameter. The value is in plain units. */
    virtual void parameterChanged (juce::RangedAudioParameter* parameter, float plainValue) = 0;
};

} // namespace quillmora
