/*
 * Builds JUCE parameters from plain ranges and defaults, joining each value curve to the text
 * functions of its unit so that hosts can show and parse values.
 */
#include "engine/parameters/ParameterFactories.h"

namespace quillmora
{

std::unique_ptr<juce::AudioParameterFloat> createContinuousParameter (const juce::String& id, const juce::String& name,
                                                                      juce::Range<float> range, float defaultValue,
                                                                      ParameterUnit unit, ParameterMapping mapping)
{
    // The function from 0..1 to plain values goes first, its inverse second. Both have the same
    // type, so swapping them would still compile but break the conversion in both directions.
    const juce::NormalisableRange<float> curve (range.getStart(), range.getEnd(), getMapFunction (mapping),
                                                getUnMapFunction (mapping));

    const auto attributes = juce::AudioParameterFloatAttributes()
                                .withStringFromValueFunction (getTextDisplayFunction (unit))
                                .withValueFromStringFunction (readValueText);

    return std::make_unique<juce::AudioParameterFloat> (juce::ParameterID (id), name, curve, defaultValue, attributes);
}

std::unique_ptr<juce::AudioParameterBool> createBooleanParameter (const juce::String& id, const juce::String& name)
{
    return std::make_unique<juce::AudioParameterBool> (juce::ParameterID (id), name, false);
}

} // namespace quillmora
