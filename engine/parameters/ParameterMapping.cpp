/*
 * Converts between a normalised position and a plain value with matched pairs of curves. A map
 * curve bends the position and then scales it to the range; an unmap curve scales first and then
 * applies the inverse bend. The linear functions do the scaling and clamping for the others. The
 * two switches at the end must pair the same curves, or a value would not survive the round trip.
 */
#include "engine/parameters/ParameterMapping.h"

#include <algorithm>
#include <cmath>

namespace quillmora
{
namespace
{

using Shape = float (*) (float);

constexpr Shape square = [] (float x) { return x * x; };
constexpr Shape cube = [] (float x) { return x * x * x; };
constexpr Shape squareRoot = [] (float x) { return std::sqrt (x); };
constexpr Shape cubeRoot = [] (float x) { return std::cbrt (x); };

/** NaN gives `lowest`. */
float clampTo (float lowest, float highest, float value)
{
    // A comparison with NaN is false, so std::max returns its first argument. With the arguments
    // swapped, NaN would pass through.
    return std::min (std::max (lowest, value), highest);
}

/** Applies `shape` to the distance from the middle of 0..1, on either side alike. */
float bendAboutCentre (float proportion, Shape shape)
{
    // With `square`, 0.25 has the distance 0.5, which becomes 0.25, so the result is (-0.25 + 1) *
    // 0.5 = 0.375.
    const float side = proportion < 0.5f ? -1.0f : 1.0f;
    // NaN becomes distance 0 here, which gives the centre, 0.5.
    const float distance = clampTo (0.0f, 1.0f, shape (std::abs (2.0f * proportion - 1.0f)));

    return (side * distance + 1.0f) * 0.5f;
}

} // namespace

float quillmoraLinearMapFunction (float start, float end, float value)
{
    return start + clampTo (0.0f, 1.0f, value) * (end - start);
}

float quillmoraQuadraticMapFunction (float start, float end, float value)
{
    return quillmoraLinearMapFunction (start, end, square (value));
}

float quillmoraBipolarQuadraticMapFunction (float start, float end, float value)
{
    return quillmoraLinearMapFunction (start, end, bendAboutCentre (value, square));
}

float quillmoraCubicMapFunction (float start, float end, float value)
{
    return quillmoraLinearMapFunction (start, end, cube (value));
}

float quillmoraBipolarCubicMapFunction (float start, float end, float value)
{
    return quillmoraLinearMapFunction (start, end, bendAboutCentre (value, cube));
}

float quillmoraLinearUnMapFunction (float start, float end, float value)
{
    // The width is the divisor, so `end` must lie above `start`.
    return (clampTo (start, end, value) - start) / (end - start);
}

float quillmoraQuadraticUnMapFunction (float start, float end, float value)
{
    // The clamp comes before the root, which would turn a negative number into NaN.
    return squareRoot (quillmoraLinearUnMapFunction (start, end, value));
}

float quillmoraBipolarQuadraticUnMapFunction (float start, float end, float value)
{
    return bendAboutCentre (quillmoraLinearUnMapFunction (start, end, value), squareRoot);
}

float quillmoraCubicUnMapFunction (float start, float end, float value)
{
    return cubeRoot (quillmoraLinearUnMapFunction (start, end, value));
}

float quillmoraBipolarCubicUnMapFunction (float start, float end, float value)
{
    // Over -180..180, 22.5 becomes 0.5625; its distance 0.125 has the cube root 0.5, which gives
    // 0.75.
    return bendAboutCentre (quillmoraLinearUnMapFunction (start, end, value), cubeRoot);
}

CurveFunction getMapFunction (ParameterMapping mapping)
{
    switch (mapping)
    {
        case ParameterMapping::Linear: return quillmoraLinearMapFunction;
        case ParameterMapping::Quadratic: return quillmoraQuadraticMapFunction;
        case ParameterMapping::BipolarQuadratic: return quillmoraBipolarQuadraticMapFunction;
        case ParameterMapping::Cubic: return quillmoraCubicMapFunction;
        case ParameterMapping::BipolarCubic: return quillmoraBipolarCubicMapFunction;
    }

    // Reached only by a value outside the enum. Calling the empty function throws
    // std::bad_function_call.
    return {};
}

CurveFunction getUnMapFunction (ParameterMapping mapping)
{
    switch (mapping)
    {
        case ParameterMapping::Linear: return quillmoraLinearUnMapFunction;
        case ParameterMapping::Quadratic: return quillmoraQuadraticUnMapFunction;
        case ParameterMapping::BipolarQuadratic: return quillmoraBipolarQuadraticUnMapFunction;
        case ParameterMapping::Cubic: return quillmoraCubicUnMapFunction;
        case ParameterMapping::BipolarCubic: return quillmoraBipolarCubicUnMapFunction;
    }

    return {};
}

} // namespace quillmora
