#include "engine/dsp/SimpleDelay.h"

#include "engine/dsp/Maths.h"
#include "engine/dsp/WideVectors.h"

#include <algorithm>
#include <climits>
#include <cstring>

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

void prefetch ([[maybe_unused]] const float* samples, [[maybe_unused]] int n)
{
#ifdef __GNUC__
    constexpr int samplesPerCacheLine = 16;

    for (int k = 0; k < n; k += samplesPerCacheLine)
        __builtin_prefetch (samples + k, 1);
#endif
}

// A wiring says what goes into the line for sample k, and what becomes of the value that is read.

struct DelayWiring
{
    float feed (int k, float /*previousRead*/) const { return input[k]; }
    void emit (int k, float /*fed*/, float read) const { output[k] = read; }

    const float* input;
    float* output;
};

struct AllpassWiring
{
    // The feedback is the previous sample's read, which brightens the stage as the gain rises.
    // That is Halvo's voice; an exact all-pass here would change every saved project.
    float feed (int k, float previousRead) const { return input[k] - gain[k] * previousRead; }
    void emit (int k, float fed, float read) const { output[k] = read + gain[k] * fed; }

    const float *input, *gain;
    float* output;
};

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
    process (DelayWiring { input, output }, delaySeconds, n);
}

void SimpleDelay::processBlockAllpass (const float* input, const float* delaySeconds, const float* gain, float* output,
                                       int n)
{
    process (AllpassWiring { input, gain, output }, delaySeconds, n);
}

//==============================================================================
// The definition: one sample at a time.

template <typename Wiring>
void SimpleDelay::processSamples (Wiring wiring, const float* delaySeconds, int begin, int end)
{
    for (int k = begin; k < end; ++k)
    {
        const float fed = wiring.feed (k, lastOutput);
        wiring.emit (k, fed, step (fed, delaySeconds[k]));
    }
}

inline float SimpleDelay::step (float sample, float delaySeconds)
{
    buffer[writeIndex] = sample;

    const float position = readPosition (writeIndex, delaySeconds);
    const int index = static_cast<int> (position);
    const float t = position - static_cast<float> (index);
    const auto wrapped = [this] (int i) { return buffer[(i + bufferSize) % bufferSize]; };

    if (index == writeIndex)
        lastOutput = sample;
    else if (index >= 1 && index + 2 < bufferSize)
        lastOutput = hermite (buffer[index - 1], buffer[index], buffer[index + 1], buffer[index + 2], t);
    else
        lastOutput = hermite (wrapped (index - 1), wrapped (index), wrapped (index + 1), wrapped (index + 2), t);

    if (++writeIndex == bufferSize)
        writeIndex = 0;

    return lastOutput;
}

/** From 0 up to and including bufferSize, which a position just before the start of the ring rounds to. */
inline float SimpleDelay::readPosition (int writePosition, float delaySeconds) const
{
    const float delay = limit (delaySeconds * sampleRate, 0.0f, static_cast<float> (maxDelaySamples));
    const float position = static_cast<float> (writePosition) - delay;
    const auto ringLength = static_cast<float> (bufferSize);

    return position + (position < 0.0f ? ringLength : 0.0f);
}

//==============================================================================
// The fast path: the same arithmetic on the same values, in an order that the compiler can vectorise.
//
// While the delay is longer than a run of samples, none of the run's reads depends on its writes. The run can then
// do all its reads first and all its writes after, and no sample waits for the one before it. Whatever does not fit
// that pattern (the ends of the ring, delays of a few samples, tiny blocks) is left to the definition above.

constexpr int chunkLength = 64;
constexpr int shortestRun = 4;

/** Where the samples of a chunk read: sample k at ring position origin[k] + k + fraction[k].
    The origin stays the same for as long as the delay keeps its whole number of samples.
*/
struct SimpleDelay::Reads
{
    int origin[chunkLength];
    float fraction[chunkLength];
    int lowestOrigin, highestOrigin;
};

template <typename Wiring>
void SimpleDelay::process (Wiring wiring, const float* delaySeconds, int n)
{
    if (buffer.empty())
        return;

    if (n < shortestRun)
        return processSamples (wiring, delaySeconds, 0, n);

    const auto processChunks = [this, wiring, delaySeconds, n]
    {
        for (int begin = 0, length = 0; begin < n; begin += length)
        {
            length = std::min ({ n - begin, chunkLength, bufferSize - writeIndex });
            processChunk (wiring, delaySeconds, begin, length);
        }
    };

    withWideVectors (processChunks);
}

template <typename Wiring>
void SimpleDelay::processChunk (Wiring wiring, const float* delaySeconds, int begin, int n)
{
    Reads reads;
    locate (reads, delaySeconds + begin, n);

    float* const written = buffer.data() + writeIndex;
    float latest = lastOutput;

    // At high sample rates the rings outgrow the cache, and there are more of them than the CPU follows by itself.
    prefetch (written + n, std::min (n, bufferSize - writeIndex - n));

    if (reads.lowestOrigin == writeIndex && reads.highestOrigin == writeIndex)
    {
        // No delay: each sample reads what it has just written.
        for (int k = 0; k < n; ++k)
        {
            written[k] = latest = wiring.feed (begin + k, latest);
            wiring.emit (begin + k, latest, latest);
        }
    }
    else if (const int run = longestRun (reads, n); run >= shortestRun)
    {
        for (int first = 0; first < n; first += run)
        {
            const int length = std::min (run, n - first);

            float values[1 + chunkLength];
            values[0] = latest;
            interpolate (reads, first, length, values + 1);

            for (int k = 0; k < length; ++k)
            {
                const float fed = written[first + k] = wiring.feed (begin + first + k, values[k]);
                wiring.emit (begin + first + k, fed, values[k + 1]);
            }

            latest = values[length];
        }
    }
    else
    {
        return processSamples (wiring, delaySeconds, begin, begin + n);
    }

    lastOutput = latest;
    writeIndex = writeIndex + n == bufferSize ? 0 : writeIndex + n;
}

void SimpleDelay::locate (Reads& reads, const float* delaySeconds, int n) const
{
    int lowest = INT_MAX, highest = INT_MIN;

    for (int k = 0; k < n; ++k)
    {
        const float position = readPosition (writeIndex + k, delaySeconds[k]);
        const int index = static_cast<int> (position);

        reads.origin[k] = index - k;
        reads.fraction[k] = position - static_cast<float> (index);
        lowest = std::min (lowest, index - k);
        highest = std::max (highest, index - k);
    }

    reads.lowestOrigin = lowest;
    reads.highestOrigin = highest;
}

/** How many samples may read before any of them writes. A read touches one sample before its index and two after. */
int SimpleDelay::longestRun (const Reads& reads, int n) const
{
    const bool staysInsideRing = reads.lowestOrigin >= 1 && reads.highestOrigin + n + 1 < bufferSize;

    if (! staysInsideRing)
        return 0;

    // Reads that have wrapped around lie ahead of the writes, which never catch up with them.
    if (reads.lowestOrigin - 1 > writeIndex)
        return n;

    return writeIndex - (reads.highestOrigin + 2);
}

void SimpleDelay::interpolate (const Reads& reads, int first, int n, float* values) const
{
    const float* const ring = buffer.data() + first;
    const float* const fraction = reads.fraction + first;

    if (reads.lowestOrigin == reads.highestOrigin)
    {
        const float* const p = ring + reads.lowestOrigin;

        for (int k = 0; k < n; ++k)
            values[k] = hermite (p[k - 1], p[k], p[k + 1], p[k + 2], fraction[k]);
    }
    else
    {
        float p[chunkLength][4];

        for (int k = 0; k < n; ++k)
            std::memcpy (p[k], ring + reads.origin[first + k] + k - 1, sizeof (p[k]));

        for (int k = 0; k < n; ++k)
            values[k] = hermite (p[k][0], p[k][1], p[k][2], p[k][3], fraction[k]);
    }
}

} // namespace quillmora
