#pragma once

#include <juce_core/juce_core.h>

#include <functional>

// The texts that hosts and the window show for a plain value. None is ever shortened: the maximum length is
// ignored. Signs and thresholds go by the exact value, and where a large value loses decimals they are cut, not
// rounded, so -0.04 reads "- 0.0 %" and 45.99 reads "+ 45 deg".

namespace quillmora
{

enum class ParameterUnit
{
    Text,
    Decibel,
    Degree,
    BipolarDegree,
    Hz,
    Millisecond,
    BipolarMillisecond,
    Percent,
    BipolarPercent,
    Semitone,
    Speed,
    Interpolation
};

std::function<juce::String (float, int)> getTextDisplayFunction (ParameterUnit unit);

juce::String createTextValue (float value, int maximumLength);
juce::String createDecibelValue (float value, int maximumLength);
juce::String createDegreeValue (float value, int maximumLength);
juce::String createBipolarDegreeValue (float value, int maximumLength);
juce::String createHzValue (float value, int maximumLength);
juce::String createMillisecondValue (float value, int maximumLength);
juce::String createBipolarMillisecondValue (float value, int maximumLength);
juce::String createPercentValue (float value, int maximumLength);
juce::String createBipolarPercentValue (float value, int maximumLength);
juce::String createSemitoneValue (float value, int maximumLength);
juce::String createSpeedValue (float value, int maximumLength);
juce::String createInterpolationValue (float value, int maximumLength);

/** The number at the start of a text, whose sign may stand apart as in "- 25.0 %". Gives 0 where there is none. */
float readValueText (const juce::String& text);

} // namespace quillmora
