#include "engine/dsp/SimpleDelay.h"

#include "engine/dsp/Maths.h"

#include <algorithm>

namespace quillmora
{
namespace
{

/** The Catmull-Rom curve through four neighbouring samples, at the fraction t of the way from p1 to p2. */
float hermite (float p0, float p1, float p2, float p3, float t)
{
    const float c1 = 0.5f * (p2 - p0);
    const float c2 = p0 - 2.5f * p1 + 2.0f * p2 - 0.5f * p3;
    const float c3 = 1.5f * (p1 - p2) + 0.5f * (p3 - p0);

    return p1 + t * (c1 + t * (c2 + t * c3));
}

} // namespace

void SimpleDelay::prepare (float newSampleRate)
{
    sampleRate = newSampleRate;
    maxDelaySamples = static_cast<int> (std::max (0.0f, sampleRate * maxDelaySeconds));
    bufferSize = maxDelaySamples + 2;

    buffer = std::vector<float>();
    buffer.resize (bufferSize);
    writeIndex = 0;
    lastOutput = 0.0f;
}

void SimpleDelay::clear()
{
    silence();
    writeIndex = 0;
}

void SimpleDelay::silence()
{
    std::fill (buffer.begin(), buffer.end(), 0.0f);
    lastOutput = 0.0f;
}

void SimpleDelay::processBlock (const float* input, const float* delaySeconds, float* output, int n)
{
    if (buffer.empty())
        return;

    for (int k = 0; k < n; ++k)
        output[k] = step (input[k], delaySeconds[k]);
}

void SimpleDelay::processBlockAllpass (const float* input, const float* delaySeconds, const float* gain, float* output,
                                       int n)
{
    if (buffer.empty())
        return;

    for (int k = 0; k < n; ++k)
    {
        // The feedback is the previous sample's read, which brightens the stage as the gain rises.
        // That is Halvo's voice; an exact all-pass here would change every saved project.
        const float written = input[k] - gain[k] * lastOutput;
        output[k] = step (written, delaySeconds[k]) + gain[k] * written;
    }
}

float SimpleDelay::step (float sample, float delaySeconds)
{
    buffer[writeIndex] = sample;

    const float position = readPosition (writeIndex, delaySeconds);
    const int index = static_cast<int> (position);
    const auto tap = [this] (int i) { return buffer[i < 0 ? i + bufferSize : i < bufferSize ? i : i - bufferSize]; };

    if (index == writeIndex)
        lastOutput = sample;
    else
        lastOutput = hermite (tap (index - 1), tap (index), tap (index + 1), tap (index + 2),
                              position - static_cast<float> (index));

    if (++writeIndex == bufferSize)
        writeIndex = 0;

    return lastOutput;
}

/** From 0 up to and including bufferSize, which a position just before the start of the ring rounds to. */
float SimpleDelay::readPosition (int writePosition, float delaySeconds) const
{
    const float delay = limit (delaySeconds * sampleRate, 0.0f, static_cast<float> (maxDelaySamples));
    const float position = static_cast<float> (writePosition) - delay;

    return position < 0.0f ? position + static_cast<float> (bufferSize) : position;
}

} // namespace quillmora
