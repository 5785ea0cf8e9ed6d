#include "engine/dsp/ChaosGenerator.h"

#include "engine/dsp/Maths.h"

#include <cstdlib>

namespace quillmora
{
namespace
{

// The most that one fall of the rate can overshoot by, from 5 Hz to 0.05 Hz. Without a bound, each further fall
// would multiply the overshoot before it.
constexpr float maxExcursion = 100.0f;

// As a float, RAND_MAX is 2^31 on Linux and 32767 on Windows.
float drawUniform()
{
    return static_cast<float> (std::rand()) / static_cast<float> (RAND_MAX);
}

} // namespace

void ChaosGenerator::prepare (float sampleRate)
{
    invSampleRate = 1.0f / sampleRate;
    reset();
}

void ChaosGenerator::reset()
{
    needsInit = true;
}

void ChaosGenerator::generateBlock (const float* rate, float* output, int n)
{
    if (needsInit && n > 0)
    {
        needsInit = false;
        rampPhase = 0.0f;
        value = drawUniform();
        increment = drawIncrement (rate[0]);
    }

    for (int k = 0; k < n; ++k)
    {
        value = limit (value + increment, -maxExcursion, maxExcursion);
        rampPhase += rate[k] * invSampleRate;

        if (rampPhase >= 1.0f)
        {
            rampPhase -= 1.0f;
            increment = drawIncrement (rate[k]);
        }

        output[k] = value;
    }
}

float ChaosGenerator::drawIncrement (float rate) const
{
    return (drawUniform() - value) * rate * rateFactor * invSampleRate;
}

} // namespace quillmora
