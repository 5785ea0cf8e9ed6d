#pragma once

#include "engine/parameters/ParameterMapping.h"
#include "engine/parameters/ParameterUnit.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

namespace quillmora
{

/** A stepless parameter. Range and default are in plain units; the unit is part of the value text, not a label. */
std::unique_ptr<juce::AudioParameterFloat> createContinuousParameter (const juce::String& id, const juce::String& name,
                                                                      juce::Range<float> range, float defaultValue,
                                                                      ParameterUnit unit, ParameterMapping mapping);

/** A switch that is off by default. */
std::unique_ptr<juce::AudioParameterBool> createBooleanParameter (const juce::String& id, const juce::String& name);

} // namespace quillmora
