#pragma once

#include "engine/dsp/SimpleDelay.h"

#include <array>
#include <vector>

namespace quillmora
{

/** The all-pass network: for each channel a chain of sixteen stages, tapped after every fourth.

    Every control is a block with one value a sample:

        dimension   1 to 4      the tap that is heard; values in between cross-fade two taps
        scale       0 to 1      stretches all stage times, from once to ten times their base
        expansion   -1 to 1     lengthens every other stage and shortens the rest, mirrored between the channels
        resonance   0 to 0.55   the gain of each stage

    The stages past the tap that is heard keep running, so that raising Dimension fades into a live signal.
*/
class Diffusion
{
public:
    Diffusion();

    /** A block size of 0 or less keeps the size from before. */
    void prepare (float sampleRate, int samplesPerBlock);
    void clear();

    /** The longest block that processBlock() may be given. */
    int getBlockSize() const { return blockSize; }

    /** The right chain runs only when both inputR and outputR are given. */
    void processBlock (const float* inputL, const float* inputR, const float* dimension, const float* scale,
                       const float* expansion, const float* resonance, float* outputL, float* outputR, int n);

private:
    static constexpr int numStages = 16;
    static constexpr int numTaps = 4;
    static constexpr int stagesPerTap = numStages / numTaps;

    using Chain = std::array<SimpleDelay, numStages>;

    void computeStageTimes (const float* scale, const float* expansion, float evenSpreadSeconds, int n);
    void runChain (Chain& chain, const float* input, const float* resonance, float* output, int n);
    void crossFadeTaps (const float* dimension, float* output, int n) const;

    Chain left, right;
    std::array<float, numStages> baseTimes {};

    // The two chains use these in turn.
    std::array<std::vector<float>, numStages> timeBuffers;
    std::array<std::vector<float>, numTaps> taps;
    int blockSize = 16384;
};

} // namespace quillmora
