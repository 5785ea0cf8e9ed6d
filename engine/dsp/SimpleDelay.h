#pragma once

#include <vector>

namespace quillmora
{

/** A delay line of up to one second, whose time may change with every sample; also usable as an all-pass stage.

    Each sample is written first and read afterwards, so a time of 0 or less returns the input itself. Between
    samples the line interpolates with a four-point Hermite curve. The read position is a float, which makes it
    coarser towards the end of the ring; that grain is part of the sound.

    Only prepare() allocates. Until it has run, the block operations do nothing. Input and output may be the same block.
*/
class SimpleDelay
{
public:
    void prepare (float newSampleRate);

    /** Silences the line and moves the write position back to the start of the ring. */
    void clear();

    /** Silences the line and leaves the write position where it is. */
    void silence();

    void processBlock (const float* input, const float* delaySeconds, float* output, int n);
    void processBlockAllpass (const float* input, const float* delaySeconds, const float* gain, float* output, int n);

private:
    struct Reads;

    template <typename Wiring>
    void processSamples (Wiring wiring, const float* delaySeconds, int begin, int end);
    float step (float sample, float delaySeconds);
    float readPosition (int writePosition, float delaySeconds) const;

    // The fast path.
    template <typename Wiring>
    void process (Wiring wiring, const float* delaySeconds, int n);
    template <typename Wiring>
    void processChunk (Wiring wiring, const float* delaySeconds, int begin, int n);
    void locate (Reads& reads, const float* delaySeconds, int n) const;
    int longestRun (const Reads& reads, int n) const;
    void interpolate (const Reads& reads, int first, int n, float* values) const;

    static constexpr float maxDelaySeconds = 1.0f;

    std::vector<float> buffer;
    int bufferSize = 0;
    int writeIndex = 0;
    float sampleRate = 0.0f;
    int maxDelaySamples = 0;
    float lastOutput = 0.0f;
};

} // namespace quillmora
