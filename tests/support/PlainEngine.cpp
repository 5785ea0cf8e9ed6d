/*
 * Renders the effect one block at a time. process() saves the input, glides the controls into
 * per-frame blocks, lets two oscillators bend some of them, then runs sixteen all-pass stages for
 * each output channel and mixes in the dry signal. Both oscillators write the same wave block, so
 * the first wave is used up before the second is made. Random numbers come from std::rand, so its
 * seed and the order of the draws decide the samples.
 */
#include "tests/support/PlainEngine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace plain
{
namespace
{

// clang-format off
enum { dimension, scale, expansion, resonance, hertz1, chaos1, dimensionDepth,
       hertz2, chaos2, scaleDepth, expansionDepth, preDelay, mix, numControls };
// clang-format on

constexpr double pi = 3.14159265358979323846;

float uniform()
{
#ifdef _WIN32
    return static_cast<float> (std::rand()) / 32767.0f;
#else
    return static_cast<float> (std::rand()) * 0x1p-31f;
#endif
}

// Turns a host value into the unit used below: a dimension of 250 becomes 2.5, an expansion of
// -180 becomes -1 and a resonance of 100 becomes a gain of 0.55.
float target (int control, float value)
{
    switch (control)
    {
        case expansion: return value * 0.0055555557f;
        case resonance: return value * 0.0055f;
        case hertz1:
        case hertz2: return value;
        case chaos1:
        case chaos2: return value != 0.0f ? 1.0f : 0.0f;
        // Milliseconds become seconds, and a fraction below 1 ms counts as a whole one: 0.3 gives
        // 0.001, while 0 stays 0.
        case preDelay: return value > 0 && value < 1 ? 0.001f : value < 0 && value > -1 ? -0.001f : value * 0.001f;
        default: return value * 0.01f;
    }
}

} // namespace

// A read at full length also needs the frame before it, longest + 1 behind the write position. A
// ring of longest + 2 frames just holds it.
Delay::Delay (float rate) : sampleRate (rate), longest (static_cast<int> (rate)), size (longest + 2), ring (size) {}

float Delay::delay (float input, float seconds)
{
    // Written before the read, so a time of zero, or a negative one clamped to zero, returns this
    // very input.
    ring[write] = input;

    float r = static_cast<float> (write) - std::clamp (seconds * sampleRate, 0.0f, static_cast<float> (longest));

    if (r < 0.0f)
        r += static_cast<float> (size);

    const int i = static_cast<int> (r);
    const float t = r - static_cast<float> (i);
    const float p0 = ring[i - 1 < 0 ? i - 1 + size : i - 1];
    // Adding size to a tiny negative r can round to size itself, so i needs wrapping too.
    const float p1 = ring[i >= size ? i - size : i];
    const float p2 = ring[i + 1 >= size ? i + 1 - size : i + 1];
    const float p3 = ring[i + 2 >= size ? i + 2 - size : i + 2];

    last = p1
           + t
                 * (0.5f * (p2 - p0)
                    + t * (p0 - 2.5f * p1 + 2.0f * p2 - 0.5f * p3 + t * (1.5f * (p1 - p2) + 0.5f * (p3 - p0))));
    write = write + 1 == size ? 0 : write + 1;
    return last;
}

float Delay::allpass (float input, float seconds, float gain)
{
    // last is still the previous call's output here, and delay() replaces it.
    const float v = input - gain * last;
    return delay (v, seconds) + gain * v;
}

// The glide has a time constant of 0.25 s / (2 pi), about 40 ms. A block passed to process() may
// not be longer than maxBlockSize, and there are lines for two output channels.
Engine::Engine (float rate, int maxBlockSize, int inputs, int outputs)
    : sampleRate (rate),
      samplePeriod (1.0f / rate),
      glide (static_cast<float> (1.0 - std::exp (-2.0 * pi / (0.25f * rate)))),
      numInputs (inputs),
      numOutputs (outputs),
      stages (32, Delay (rate)),
      dryLines (2, Delay (rate)),
      wetLines (2, Delay (rate)),
      controls (numControls, Block (maxBlockSize)),
      times (16, Block (maxBlockSize)),
      taps (4, Block (maxBlockSize)),
      dry (2, Block (maxBlockSize)),
      wet (2, Block (maxBlockSize)),
      rateRamp (maxBlockSize),
      levelRamp (maxBlockSize),
      wave (maxBlockSize)
{
    for (int k = 0; k < 2048; ++k)
        sine.push_back (static_cast<float> (std::sin (2.0 * pi * k / 2048.0)));
}

// With snap set, the next block starts at its goals, whereas a new engine that is not reset glides
// from zero. The stages keep their write positions, which make no difference in a silent ring.
void Engine::reset()
{
    snap = true;
    oscillators = {};

    for (auto* lines : { &dryLines, &wetLines })
        lines->assign (2, Delay (sampleRate));

    for (auto& stage : stages)
    {
        std::fill (stage.ring.begin(), stage.ring.end(), 0.0f);
        stage.last = 0.0f;
    }
}

void Engine::process (const Values& values, float* const* channels, int n)
{
    // The channels are input and output in one, so the input is copied before they are written. A
    // mono input feeds both outputs.
    for (int c = 0; c < numOutputs; ++c)
        std::copy_n (channels[std::min (c, numInputs - 1)], n, dry[c].data());

    smooth (values, n);
    oscillate (oscillators[0], controls[hertz1], controls[chaos1], n);

    for (int k = 0; k < n; ++k)
        controls[dimension][k] =
            std::clamp (controls[dimension][k] + 2.0f * wave[k] * controls[dimensionDepth][k], 1.0f, 4.0f);

    oscillate (oscillators[1], controls[hertz2], controls[chaos2], n);

    for (int k = 0; k < n; ++k)
    {
        controls[scale][k] = std::max (controls[scale][k] + (wave[k] + 1.0f) * 0.075f * controls[scaleDepth][k], 0.0f);
        controls[expansion][k] =
            std::clamp (controls[expansion][k] + 0.666f * wave[k] * controls[expansionDepth][k], -1.0f, 1.0f);
    }

    for (int c = 0; c < numOutputs; ++c)
    {
        diffuse (c, n);

        // A positive pre-delay holds back the wet signal and a negative one the dry: at -0.05 the
        // wet time clamps to zero and the dry time is 50 ms.
        for (int k = 0; k < n; ++k)
            wet[c][k] = wetLines[c].delay (wet[c][k], controls[preDelay][k]);

        for (int k = 0; k < n; ++k)
            dry[c][k] = dryLines[c].delay (dry[c][k], -controls[preDelay][k]);

        for (int k = 0; k < n; ++k)
            channels[c][k] = (1.0f - controls[mix][k]) * dry[c][k] + controls[mix][k] * wet[c][k];
    }
}

void Engine::smooth (const Values& values, int n)
{
    for (int control = 0; control < numControls; ++control)
    {
        const float goal = target (control, values[control]);
        float state = snap ? goal : smoothed[control];

        if (state == goal)
            std::fill_n (controls[control].data(), n, goal);
        else
            std::generate_n (controls[control].data(), n, [&] { return state += glide * (goal - state); });

        smoothed[control] = state;
    }

    snap = false;
}

void Engine::runRamp (Ramp& ramp, const Block& hertz, Block& output, int n) const
{
    for (int k = 0; k < n; ++k)
    {
        if (ramp.fresh)
        {
            ramp.fresh = false;
            ramp.value = uniform();
            // While hertz holds still, a ramp with factor 1 meets its random goal just as phase
            // wraps, 24000 frames on at 2 Hz and 48 kHz. With factor 0.5 it gets half way.
            ramp.increment = (uniform() - ramp.value) * hertz[k] * ramp.factor * samplePeriod;
        }

        output[k] = ramp.value = std::clamp (ramp.value + ramp.increment, -100.0f, 100.0f);
        ramp.phase += hertz[k] * samplePeriod;

        if (ramp.phase >= 1.0f)
        {
            ramp.phase -= 1.0f;
            ramp.increment = (uniform() - ramp.value) * hertz[k] * ramp.factor * samplePeriod;
        }
    }
}

void Engine::oscillate (Oscillator& oscillator, const Block& hertz, const Block& chaos, int n)
{
    // The rate ramp makes its draws for the whole block before the level ramp does, so the block
    // length can change which of them gets which random number.
    runRamp (oscillator.rate, hertz, rateRamp, n);
    runRamp (oscillator.level, hertz, levelRamp, n);

    for (int k = 0; k < n; ++k)
    {
        auto& phase = oscillator.phase;
        const float x = static_cast<float> (phase * 2.0 * pi) * (2047.0f / static_cast<float> (2.0 * pi));
        const int i = static_cast<int> (x);

        wave[k] = (sine[i] + (x - static_cast<float> (i)) * (sine[i + 1] - sine[i]))
                  * (1.0f - chaos[k] * levelRamp[k] * 0.666f);
        phase += (hertz[k] + chaos[k] * hertz[k] * (rateRamp[k] - 0.5f)) * samplePeriod;

        // This test comes first because a tiny negative phase plus 1 can round to 1, which the
        // next test then wraps.
        if (phase < 0.0f)
            phase += 1.0f;

        if (phase >= 1.0f)
            phase -= 1.0f;
    }
}

void Engine::diffuse (int channel, int n)
{
    constexpr int primes[] = { 53, 79, 107, 139, 173, 199, 239, 271, 311, 349, 383, 421, 457, 491, 541, 577 };

    for (int i = 0; i < 16; ++i)
    {
        const float base = static_cast<float> (primes[i] / 1000.0) * 0.01f;
        const float sign = (i + channel) % 2 == 0 ? 1.0f : -1.0f;

        // At scale 0 the first stage takes 0.53 ms and at scale 1 ten times that. Expansion shifts
        // neighbouring stages, and the two channels, in opposite directions by up to 5 ms, and
        // delay() clamps a time that falls below zero.
        for (int k = 0; k < n; ++k)
            times[i][k] = base * (9.0f * controls[scale][k] + 1.0f) + sign * (0.005f * controls[expansion][k]);
    }

    auto& signal = wet[channel];
    std::copy_n (dry[channel].data(), n, signal.data());

    for (int i = 0; i < 16; ++i)
    {
        for (int k = 0; k < n; ++k)
            signal[k] = stages[channel * 16 + i].allpass (signal[k], times[i][k], controls[resonance][k]);

        if (i % 4 == 3)
            std::copy_n (signal.data(), n, taps[i / 4].data());
    }

    for (int k = 0; k < n; ++k)
    {
        // The taps hold the signal after 4, 8, 12 and 16 stages. A dimension of 2.5 gives the mean
        // of the second and third. At 4, j is 4 and f is 0, and the min keeps the index in range.
        // process() has clamped the dimension to at least 1, so j - 1 is not negative.
        const int j = static_cast<int> (controls[dimension][k]);
        const float f = controls[dimension][k] - static_cast<float> (j);
        signal[k] = (1.0f - f) * taps[j - 1][k] + f * taps[std::min (j, 3)][k];
    }
}

} // namespace plain
