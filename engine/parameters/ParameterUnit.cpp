/*
 * Formats plain values as text with a unit, and reads typed or displayed text back into a number.
 * A switch picks the formatter for a unit, while one reader serves them all. The signed formatters
 * share a helper that puts a space after the sign, and the reader has to close that gap again
 * before it parses.
 */
#include "engine/parameters/ParameterUnit.h"

#include <cmath>

namespace quillmora
{
namespace
{

juce::String signedText (float value, int decimalPlaces)
{
    // Zero and NaN fail both comparisons and get no sign. The number itself is printed from its
    // absolute value, so a minus cannot appear twice.
    const auto* sign = value < 0.0f ? "- " : value > 0.0f ? "+ " : "";
    return sign + juce::String (std::abs (value), decimalPlaces);
}

} // namespace

juce::String createTextValue (float value, int)
{
    constexpr float largest = 1.0e18f; // still fits the integer
    // Casting NaN or an out-of-range float to an integer is undefined, so both are dealt with
    // before the cast. The cast drops the fraction: 2.9 reads "2".
    return juce::String (
        static_cast<juce::int64> (std::isnan (value) ? 0.0f : juce::jlimit (-largest, largest, value)));
}

juce::String createDecibelValue (float value, int)
{
    return signedText (value, 1) + " dB";
}

juce::String createDegreeValue (float value, int)
{
    // Cutting 3 characters removes the point and both decimals; cutting 1 leaves one decimal, so
    // 7.25 reads "7.2 deg".
    const int cut = value >= 10.0f ? 3 : value >= 5.0f ? 1 : 0;
    return juce::String (std::abs (value), 2).dropLastCharacters (cut) + " deg";
}

juce::String createBipolarDegreeValue (float value, int)
{
    // The text is rounded to two decimals before the cut, so 45.999 becomes "+ 46.00" and then "+
    // 46 deg".
    const int cut = std::abs (value) >= 20.0f ? 3 : std::abs (value) >= 5.0f ? 1 : 0;
    return signedText (value, 2).dropLastCharacters (cut) + " deg";
}

juce::String createHzValue (float value, int)
{
    if (value < 10.0f)
        return juce::String (value, 2) + " Hz";

    // The rounded value is tested, so 999.6 moves on to "1.0 kHz" instead of reading "1000 Hz".
    if (const float whole = std::round (value); whole < 1000.0f)
        return juce::String (whole, 0) + " Hz";

    return juce::String (value * 0.001f, 1) + " kHz";
}

juce::String createMillisecondValue (float value, int)
{
    return juce::String (value, 1).dropLastCharacters (value >= 50.0f ? 2 : 0) + " ms";
}

juce::String createBipolarMillisecondValue (float value, int)
{
    return signedText (value, 1).dropLastCharacters (std::abs (value) >= 50.0f ? 2 : 0) + " ms";
}

juce::String createPercentValue (float value, int)
{
    return juce::String (value, 1) + " %";
}

juce::String createBipolarPercentValue (float value, int)
{
    return signedText (value, 1) + " %";
}

juce::String createSemitoneValue (float value, int)
{
    return signedText (value, 0) + " st";
}

juce::String createSpeedValue (float value, int)
{
    if (value == 0.0f)
        return "STOP";

    return signedText (value, 2) + (value < 0.0f ? " x REV" : " x FWD");
}

juce::String createInterpolationValue (float value, int)
{
    // Only exactly 0, 1 and 2 have a name; a value in between gives an empty text.
    return value == 0.0f ? "Lo-Fi" : value == 1.0f ? "Vintage" : value == 2.0f ? "Modern" : "";
}

std::function<juce::String (float, int)> getTextDisplayFunction (ParameterUnit unit)
{
    switch (unit)
    {
        case ParameterUnit::Text: return createTextValue;
        case ParameterUnit::Decibel: return createDecibelValue;
        case ParameterUnit::Degree: return createDegreeValue;
        case ParameterUnit::BipolarDegree: return createBipolarDegreeValue;
        case ParameterUnit::Hz: return createHzValue;
        case ParameterUnit::Millisecond: return createMillisecondValue;
        case ParameterUnit::BipolarMillisecond: return createBipolarMillisecondValue;
        case ParameterUnit::Percent: return createPercentValue;
        case ParameterUnit::BipolarPercent: return createBipolarPercentValue;
        case ParameterUnit::Semitone: return createSemitoneValue;
        case ParameterUnit::Speed: return createSpeedValue;
        case ParameterUnit::Interpolation: return createInterpolationValue;
    }

    return {};
}

float readValueText (const juce::String& text)
{
    auto number = text.trimStart();

    // "- 25.0 %" becomes "-25.0 %" here. Otherwise parsing would stop at the space and give 0.
    if (number.startsWithChar ('-') || number.startsWithChar ('+'))
        number = number.substring (0, 1) + number.substring (1).trimStart();

    const float value = number.getFloatValue();
    // The parser accepts the word "nan" as a number, which must not reach a parameter.
    return std::isnan (value) ? 0.0f : value;
}

} // namespace quillmora
