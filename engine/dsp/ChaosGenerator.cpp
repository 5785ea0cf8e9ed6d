#include "engine/dsp/ChaosGenerator.h"

#include "engine/dsp/Maths.h"

#include <cmath>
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

    // Each inner loop is one straight piece of the ramp. It works on copies, which can stay in registers.
    for (int k = 0; k < n;)
    {
        const float slope = increment;
        float level = value, position = rampPhase;

        do
        {
            level += slope;
            position += rate[k] * invSampleRate;

            if (! (std::abs (level) <= maxExcursion))
                level = limit (level, -maxExcursion, maxExcursion);

            output[k] = level;
        } while (++k < n && position < 1.0f);

        value = level;
        rampPhase = position;

        if (rampPhase >= 1.0f)
        {
            rampPhase -= 1.0f;
            increment = drawIncrement (rate[k - 1]);
        }
    }
}

float ChaosGenerator::drawIncrement (float rate) const
{
    return (drawUniform() - value) * rate * rateFactor * invSampleRate;
}

} // namespace quillmora
