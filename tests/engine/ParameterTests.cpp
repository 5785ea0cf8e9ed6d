/*
 * Tests the conversions a parameter goes through: between the normalised 0 to 1 and plain values,
 * from a value to its display text, and from typed text back to a value. The first two call the
 * functions looked up for a curve or unit. The last goes through a finished parameter, as a host
 * would.
 */
#include "engine/parameters/ParameterFactories.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace quillmora;

TEST (Curves, MapAndUnmapBetweenKnownPoints)
{
    using Curve = ParameterMapping;

    // On -100 to 100, Quadratic at 0.5 gives -100 + 200 * 0.25 = -50. The bipolar curves bend
    // around the middle instead: 0.25 lies half way down from it, so BipolarCubic gives -100 *
    // 0.125 = -12.5.
    const std::tuple<Curve, float, float> cases[] = {
        { Curve::Linear, 0.25f, -50 },
        { Curve::Quadratic, 0.5f, -50 },
        { Curve::Cubic, 0.5f, -75 },
        { Curve::BipolarQuadratic, 0.25f, -25 },
        { Curve::BipolarQuadratic, 0.5f, 0 },
        { Curve::BipolarQuadratic, 0.75f, 25 },
        { Curve::BipolarCubic, 0.25f, -12.5f },
        { Curve::BipolarCubic, 0.5f, 0 },
        { Curve::BipolarCubic, 0.75f, 12.5f },
    };

    for (const auto& [curve, normalised, plain] : cases)
    {
        SCOPED_TRACE (static_cast<int> (curve));
        EXPECT_EQ (getMapFunction (curve) (-100, 100, normalised), plain);
        EXPECT_FLOAT_EQ (getUnMapFunction (curve) (-100, 100, plain), normalised);

        // Input beyond either end must land exactly on that end.
        EXPECT_EQ (getMapFunction (curve) (-100, 100, 1.5f), 100);
        EXPECT_EQ (getUnMapFunction (curve) (-100, 100, -500), 0);
        EXPECT_EQ (getUnMapFunction (curve) (-100, 100, 500), 1);

        // Here only the range is required, not which value comes out. A NaN result would fail too,
        // as it compares false with everything.
        for (const float wild : { -0.5f, -INFINITY, INFINITY, NAN })
        {
            EXPECT_LE (std::abs (getMapFunction (curve) (-100, 100, wild)), 100) << wild;
            EXPECT_LE (std::abs (getUnMapFunction (curve) (-100, 100, wild) - 0.5f), 0.5f) << wild;
        }
    }
}

// The 3 is the length limit handed to each function, and longer texts must still come out whole.
// Degrees cut surplus digits, so 12.99 shows 12.9, while Hz rounds 12.5 to 13. The number of
// decimals follows the value before rounding: 9.996 Hz shows 10.00, yet 12.5 Hz shows none.
TEST (ValueTexts, ShowEachUnitWhateverTheLengthAllowed)
{
    using Unit = ParameterUnit;

    // clang-format off
    const std::map<Unit, std::vector<std::pair<float, const char*>>> cases = {
        { Unit::Text,               { { 3.7f, "3" }, { -3.7f, "-3" }, { NAN, "0" } } },
        { Unit::Decibel,            { { -6, "- 6.0 dB" }, { 0, "0.0 dB" }, { 3, "+ 3.0 dB" } } },
        { Unit::Degree,             { { 4.5f, "4.50 deg" }, { 7.29f, "7.2 deg" }, { 12.5f, "12 deg" }, { -7.5f, "7.50 deg" } } },
        { Unit::BipolarDegree,      { { 3.14159f, "+ 3.14 deg" }, { -5, "- 5.0 deg" }, { 12.99f, "+ 12.9 deg" },
                                      { 19.996f, "+ 20.0 deg" }, { 20, "+ 20 deg" }, { -45.99f, "- 45 deg" }, { -0.0f, "0.00 deg" } } },
        { Unit::Hz,                 { { 0.05f, "0.05 Hz" }, { 9.996f, "10.00 Hz" }, { 12.5f, "13 Hz" }, { 999.4f, "999 Hz" },
                                      { 999.5f, "1.0 kHz" }, { 1500, "1.5 kHz" } } },
        { Unit::Millisecond,        { { 123.96f, "124 ms" }, { 12.34f, "12.3 ms" }, { -60, "-60.0 ms" } } },
        { Unit::BipolarMillisecond, { { 12.34f, "+ 12.3 ms" }, { -49.99f, "- 50.0 ms" }, { -50, "- 50 ms" },
                                      { 1000, "+ 1000 ms" }, { 0, "0.0 ms" } } },
        { Unit::Percent,            { { 200, "200.0 %" } } },
        { Unit::BipolarPercent,     { { 25, "+ 25.0 %" }, { 0, "0.0 %" }, { -0.04f, "- 0.0 %" } } },
        { Unit::Semitone,           { { 12, "+ 12 st" }, { -2.5f, "- 2.5 st" }, { 0, "0 st" } } },
        { Unit::Speed,              { { -1.5f, "- 1.50 x REV" }, { 2, "+ 2.00 x FWD" }, { 0, "STOP" } } },
        { Unit::Interpolation,      { { 0, "Lo-Fi" }, { 1, "Vintage" }, { 2, "Modern" }, { 1.5f, "" } } },
    };
    // clang-format on

    for (const auto& [unit, texts] : cases)
        for (const auto& [value, text] : texts)
            EXPECT_STREQ (getTextDisplayFunction (unit) (value, 3).toRawUTF8(), text);
}

TEST (ValueTexts, ATypedSignMayStandApartFromItsNumber)
{
    // The default is 7, so that text without a number, which must give 0, cannot pass by falling
    // back on it.
    const auto parameter = createContinuousParameter ("id", "name", { -1000, 1000 }, 7,
                                                      ParameterUnit::BipolarMillisecond, ParameterMapping::Linear);
    const juce::RangedAudioParameter& asHostSeesIt = *parameter;

    // The unit is ignored, even a wrong one, and reading stops at the first character that does
    // not fit: "1 000" is 1. NaN becomes 0, but "-inf" is clamped to the lower end.
    const std::pair<const char*, float> cases[] = { { "- 25.0 %", -25 }, { "+ 250 ms", 250 }, { "  -   3", -3 },
                                                    { "-12.5", -12.5f }, { "40 ms", 40 },     { "1 000", 1 },
                                                    { "", 0 },           { "-", 0 },          { "loud", 0 },
                                                    { "nan", 0 },        { "- nan", 0 },      { "-inf", -1000 } };

    // getValueForText() returns a normalised value, so it is mapped back before comparing; the
    // tolerance absorbs rounding on that round trip.
    for (const auto& [text, value] : cases)
        EXPECT_NEAR (asHostSeesIt.convertFrom0to1 (asHostSeesIt.getValueForText (text)), value, 1.0e-3) << text;
}
