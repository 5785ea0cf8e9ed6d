/*
 * Sends each channel through a chain of all-pass delay stages and blends neighbouring taps of that
 * chain into the output. For one channel, processBlock() works out the stage times, runs the chain
 * and fades between the taps, then does the same for the other. What lasts between blocks sits in
 * the delay lines; the time and tap buffers are scratch space. They start empty, so prepare() must
 * come first, and no block may be longer than getBlockSize().
 */
#include "engine/dsp/Diffusion.h"

#include "engine/dsp/Maths.h"
#include "engine/dsp/WideVectors.h"

#include <algorithm>

namespace quillmora
{
namespace
{

// Each is a prime number of 10-microsecond units, so that the stages' echoes do not pile up.
constexpr float baseCentiseconds[] = { 0.053f, 0.079f, 0.107f, 0.139f, 0.173f, 0.199f, 0.239f, 0.271f,
                                       0.311f, 0.349f, 0.383f, 0.421f, 0.457f, 0.491f, 0.541f, 0.577f };
constexpr float secondsPerCentisecond = 0.01f;
constexpr float stretchPerScale = 9.0f;
constexpr float maxSpreadSeconds = 0.005f;

} // namespace

Diffusion::Diffusion()
{
    for (int i = 0; i < numStages; ++i)
        baseTimes[i] = baseCentiseconds[i] * secondsPerCentisecond;
}

void Diffusion::prepare (float sampleRate, int samplesPerBlock)
{
    if (samplesPerBlock > 0)
        blockSize = samplesPerBlock;

    for (int i = 0; i < numStages; ++i)
    {
        left[i].prepare (sampleRate);
        right[i].prepare (sampleRate);
        timeBuffers[i] = std::vector<float> (blockSize);
    }

    for (auto& tap : taps)
        tap = std::vector<float> (blockSize);
}

void Diffusion::clear()
{
    for (int i = 0; i < numStages; ++i)
    {
        left[i].silence();
        right[i].silence();
    }
}

void Diffusion::processBlock (const float* inputL, const float* inputR, const float* dimension, const float* scale,
                              const float* expansion, const float* resonance, float* outputL, float* outputR, int n)
{
    const auto diffuse = [&] (Chain& chain, const float* input, float* output, float evenSpreadSeconds)
    {
        withWideVectors ([&] { computeStageTimes (scale, expansion, evenSpreadSeconds, n); });
        runChain (chain, input, resonance, output, n);
        crossFadeTaps (dimension, output, n);
    };

    // The left channel must be finished, cross-fade included, before the right one overwrites the
    // shared buffers.
    diffuse (left, inputL, outputL, maxSpreadSeconds);

    if (inputR != nullptr && outputR != nullptr)
        diffuse (right, inputR, outputR, -maxSpreadSeconds);
}

void Diffusion::computeStageTimes (const float* scale, const float* expansion, float evenSpreadSeconds, int n)
{
    for (int i = 0; i < numStages; ++i)
    {
        const float baseSeconds = baseTimes[i];
        // With scale and expansion at 1, the first stage stretches from 0.53 to 5.3 ms, then
        // becomes 10.3 ms on the left and 0.3 ms on the right.
        const float spreadSeconds = i % 2 == 0 ? evenSpreadSeconds : -evenSpreadSeconds;

        for (int k = 0; k < n; ++k)
            timeBuffers[i][k] = baseSeconds * (stretchPerScale * scale[k] + 1.0f) + spreadSeconds * expansion[k];
    }
}

void Diffusion::runChain (Chain& chain, const float* input, const float* resonance, float* output, int n)
{
    for (int i = 0; i < numStages; ++i)
    {
        chain[i].processBlockAllpass (i == 0 ? input : output, timeBuffers[i].data(), resonance, output, n);

        // Taps are taken after i = 3, 7, 11 and 15. They need copies because the next stage works
        // in place on the output.
        if ((i + 1) % stagesPerTap == 0)
            std::copy_n (output, n, taps[i / stagesPerTap].data());
    }
}

void Diffusion::crossFadeTaps (const float* dimension, float* output, int n) const
{
    for (int k = 0; k < n; ++k)
    {
        const float depth = limit (dimension[k], 1.0f, numTaps);
        const int whole = static_cast<int> (depth);
        const float fraction = depth - static_cast<float> (whole);

        // A depth of 2.25 gives 0.75 of the second tap and 0.25 of the third. At 4 the fraction is
        // 0, and std::min keeps the index inside the array.
        output[k] = (1.0f - fraction) * taps[whole - 1][k] + fraction * taps[std::min (whole, numTaps - 1)][k];
    }
}

} // namespace quillmora
