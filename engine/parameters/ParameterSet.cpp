/*
 * Lays out the parameters as one table and builds them through the two factory functions, handing
 * ownership to the caller. The bipolar curves go with the ranges that are symmetric about 0, so
 * the default of 0 sits exactly at the middle of the knob's travel, where those curves are finest.
 */
#include "engine/parameters/ParameterSet.h"

#include "engine/parameters/ParameterFactories.h"

namespace quillmora
{

// The array size has to follow the number of rows. One row too many does not compile, but a
// missing row leaves a null pointer at the end without an error.
std::array<std::unique_ptr<juce::RangedAudioParameter>, kNumParameters> createParameters()
{
    using Unit = ParameterUnit;
    using Curve = ParameterMapping;

    // A function pointer keeps the parameter types, so a row can write its range as { 100, 400 }.
    // A generic lambda could not deduce a type from those braces.
    const auto knob = createContinuousParameter;
    const auto toggle = createBooleanParameter;

    // clang-format off
    return {
        //      ID                        name                  range           default  unit                      curve
        knob   (kParameter_Dimension,     kParameter_Dimension, { 100, 400 },    200,    Unit::Percent,            Curve::Linear),
        knob   (kParameter_Scale,         kParameter_Scale,     { 0, 100 },      50,     Unit::Percent,            Curve::Linear),
        knob   (kParameter_Expansion,     kParameter_Expansion, { -180, 180 },   0,      Unit::BipolarDegree,      Curve::BipolarCubic),
        knob   (kParameter_Resonance,     kParameter_Resonance, { 0, 100 },      50,     Unit::Percent,            Curve::Linear),
        knob   (kParameter_LFO1Frequency, "LFO1 Frequency",     { 0.05f, 5 },    1.5f,   Unit::Hz,                 Curve::Linear),
        toggle (kParameter_LFO1Chaos,     "LFO1 Chaos"),
        knob   (kParameter_LFO1Dimension, "LFO1 Dimension D.",  { -100, 100 },   0,      Unit::BipolarPercent,     Curve::BipolarQuadratic),
        knob   (kParameter_LFO2Frequency, "LFO2 Frequency",     { 0.05f, 5 },    1.5f,   Unit::Hz,                 Curve::Linear),
        toggle (kParameter_LFO2Chaos,     "LFO2 Chaos"),
        knob   (kParameter_LFO2Scale,     "LFO2 Scale D.",      { -100, 100 },   0,      Unit::BipolarPercent,     Curve::BipolarQuadratic),
        knob   (kParameter_LFO2Expansion, "LFO2 Expansion D.",  { -100, 100 },   0,      Unit::BipolarPercent,     Curve::BipolarQuadratic),
        knob   (kParameter_PreDelay,      "Pre Delay",          { -1000, 1000 }, 0,      Unit::BipolarMillisecond, Curve::BipolarQuadratic),
        knob   (kParameter_Mix,           kParameter_Mix,       { 0, 100 },      100,    Unit::Percent,            Curve::Linear),
    };
    // clang-format on
}

} // namespace quillmora
