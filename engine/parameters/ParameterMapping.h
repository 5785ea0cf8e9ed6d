#pragma once

#include <functional>

// The curves between a parameter's normalised value, 0 to 1, and its plain value, start to end. A map curve gives
// the plain value and an unmap curve the normalised one. They are pure, safe on the audio thread, and stay within
// their range whatever they are given, even NaN.

namespace quillmora
{

/** The bipolar curves put the centre of the range at exactly 0.5, and are finest there. */
enum class ParameterMapping
{
    Linear,
    Quadratic,
    BipolarQuadratic,
    Cubic,
    BipolarCubic
};

using CurveFunction = std::function<float (float start, float end, float value)>;

CurveFunction getMapFunction (ParameterMapping mapping);
CurveFunction getUnMapFunction (ParameterMapping mapping);

float quillmoraLinearMapFunction (float start, float end, float value);
float quillmoraQuadraticMapFunction (float start, float end, float value);
float quillmoraBipolarQuadraticMapFunction (float start, float end, float value);
float quillmoraCubicMapFunction (float start, float end, float value);
float quillmoraBipolarCubicMapFunction (float start, float end, float value);

float quillmoraLinearUnMapFunction (float start, float end, float value);
float quillmoraQuadraticUnMapFunction (float start, float end, float value);
float quillmoraBipolarQuadraticUnMapFunction (float start, float end, float value);
float quillmoraCubicUnMapFunction (float start, float end, float value);
float quillmoraBipolarCubicUnMapFunction (float start, float end, float value);

} // namespace quillmora
