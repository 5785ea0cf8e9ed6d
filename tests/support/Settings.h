/*
 * Sets and reads the processor's parameters in plain units, and lines them up for the plain
 * engine.
 */
#pragma once

#include "engine/QuillmoraTemplateAudioProcessor.h"
#include "tests/support/PlainEngine.h"

#include <map>

namespace support
{

using Processor = QuillmoraTemplateAudioProcessor;

/** Plain values by parameter ID. */
using Settings = std::map<juce::String, float>;

// The values are set in the order of their IDs, not as written, and listeners hear them as they
// hear a user's edit. Each ID has to exist.
inline void setValues (Processor& processor, const Settings& settings)
{
    for (const auto& [id, value] : settings)
    {
        auto& parameter = *processor.parameters.getParameter (id);
        parameter.setValueNotifyingHost (parameter.convertTo0to1 (value));
    }
}

inline float valueOf (const Processor& processor, const juce::String& id)
{
    return *processor.parameters.getRawParameterValue (id);
}

inline plain::Engine::Values plainValuesOf (const Processor& processor)
{
    plain::Engine::Values values {};

    // The host's index picks the slot, so it has to stay below 13, the size of the array.
    for (auto* parameter : processor.getParameters())
        values[parameter->getParameterIndex()] =
            valueOf (processor, dynamic_cast<juce::RangedAudioParameter&> (*parameter).paramID);

    return values;
}

} // namespace support
