#pragma once

#include <array>

namespace quillmora
{

/** A sine oscillator that starts at 0 and rises, read from a table with linear interpolation.

    One cycle spans the table from its first entry to its last, so it ends one entry short of a full sine and
    steps back to 0 from there. The rate may be negative: chaos can drive it there.
*/
class WavetableLFO
{
public:
    WavetableLFO();

    void prepare (float sampleRate);

    /** Restarts the cycle at the next sample. */
    void reset();

    /** `rate` holds a frequency in hertz for each sample. */
    void generateBlock (const float* rate, float* output, int n);

private:
    static constexpr int tableSize = 2048;
    static constexpr int noReset = -1;

    float phase = 0.0f; // always within [0, 1)
    float phaseIncrement = 1.0f / 44100.0f;
    int resetIndex = noReset;
    std::array<float, tableSize> sineTable {};
};

} // namespace quillmora
