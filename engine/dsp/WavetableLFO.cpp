#include "engine/dsp/WavetableLFO.h"

#include "engine/dsp/Maths.h"

#include <cmath>

namespace quillmora
{
namespace
{

float wrapPhase (float phase)
{
    if (phase >= 0.0f && phase < 1.0f)
        return phase;

    const float wrapped = phase < 0.0f ? phase + 1.0f : phase - 1.0f;

    // A tiny negative phase plus 1 rounds to exactly 1, and a wild rate can land anywhere.
    return wrapped >= 0.0f && wrapped < 1.0f ? wrapped : 0.0f;
}

} // namespace

WavetableLFO::WavetableLFO()
{
    for (int k = 0; k < tableSize; ++k)
        sineTable[k] = static_cast<float> (std::sin (twoPi * k / tableSize));
}

void WavetableLFO::prepare (float sampleRate)
{
    phaseIncrement = 1.0f / sampleRate;
}

void WavetableLFO::reset()
{
    resetIndex = 0;
}

void WavetableLFO::generateBlock (const float* rate, float* output, int n)
{
    constexpr auto entriesPerRadian = static_cast<float> ((tableSize - 1) / twoPi);

    if (resetIndex != noReset && n > 0)
    {
        phase = 0.0f;
        resetIndex = noReset;
    }

    float running = phase; // a copy, which can stay in a register

    for (int k = 0; k < n; ++k)
    {
        // Rounded this way, the position stays below the last entry for every phase below 1.
        const float position = static_cast<float> (running * twoPi) * entriesPerRadian;
        const int index = static_cast<int> (position);
        const float fraction = position - static_cast<float> (index);

        output[k] = sineTable[index] + fraction * (sineTable[index + 1] - sineTable[index]);
        running = wrapPhase (running + rate[k] * phaseIncrement);
    }

    phase = running;
}

} // namespace quillmora
