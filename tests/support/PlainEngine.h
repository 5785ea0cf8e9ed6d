#pragma once

#include <array>
#include <vector>

// Halvo's sound written out once more, sample by sample and with no short cut, sharing no code with the engine.
// The tests hold the engine to these very samples, and the benchmark measures it against this cost.

namespace plain
{

struct Delay
{
    explicit Delay (float rate);

    float delay (float input, float seconds);
    float allpass (float input, float seconds, float gain);

    float sampleRate;
    int longest, size, write = 0;
    std::vector<float> ring;
    float last = 0.0f;
};

class Engine
{
public:
    /** The parameters' plain values, in host order. */
    using Values = std::array<float, 13>;

    Engine (float rate, int maxBlockSize, int inputs, int outputs);

    void reset();

    /** Expects denormals to be flushed. */
    void process (const Values& values, float* const* channels, int n);

private:
    using Block = std::vector<float>;

    struct Ramp
    {
        float factor, value = 0.0f, increment = 0.0f, phase = 0.0f;
        bool fresh = true;
    };

    struct Oscillator
    {
        Ramp rate { 1.0f }, level { 0.5f };
        float phase = 0.0f;
    };

    void smooth (const Values& values, int n);
    void runRamp (Ramp& ramp, const Block& hertz, Block& output, int n) const;
    void oscillate (Oscillator& oscillator, const Block& hertz, const Block& chaos, int n);
    void diffuse (int channel, int n);

    float sampleRate, samplePeriod, glide;
    int numInputs, numOutputs;
    bool snap = false;
    Values smoothed {};
    std::array<Oscillator, 2> oscillators;
    std::vector<Delay> stages, dryLines, wetLines;
    std::vector<Block> controls, times, taps, dry, wet;
    Block sine, rateRamp, levelRamp, wave;
};

} // namespace plain
