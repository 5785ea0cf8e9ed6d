/*
 * Tests the delay line and the diffusion network built for the same engine. Impulses show when a
 * signal arrives and with what weight, and a sum over the impulse response checks the all-pass
 * stage against its formula. A long random run then compares the line with a plain reference,
 * sample for sample. Delay times are passed in seconds, so the tests divide sample counts by the
 * rate.
 */
#include "engine/dsp/Diffusion.h"
#include "engine/dsp/Maths.h"
#include "engine/dsp/SimpleDelay.h"
#include "tests/support/PlainEngine.h"
#include "tests/support/Signals.h"

#include <cmath>
#include <complex>
#include <vector>

using namespace quillmora;
using namespace support;

namespace
{

using Block = std::vector<float>;

// A power of two, so that a whole number of samples is an exact time.
constexpr float rate = 1024.0f;

// The length must be at least 1, since the first sample is written unconditionally.
Block impulse (int length)
{
    Block block (length);
    block[0] = 1.0f;
    return block;
}

// Works in place on its own copy of the signal, so these tests also cover input and output sharing
// one buffer.
Block delayed (Block signal, float delayInSamples)
{
    SimpleDelay line;
    line.prepare (rate);

    const Block times (signal.size(), delayInSamples / rate);
    line.processBlock (signal.data(), times.data(), signal.data(), static_cast<int> (signal.size()));
    return signal;
}

} // namespace

TEST (Delay, AnImpulseArrivesAfterItsTimeClampedToTheLine)
{
    // The line holds one second, here 1024 samples: 5000 and infinity end up at 1024, while
    // negative times and NaN end up at 0.
    const std::pair<float, int> cases[] = { { 0, 0 },           { 1, 1 },         { 300, 300 },
                                            { 1024, 1024 },     { 5000, 1024 },   { -7, 0 },
                                            { INFINITY, 1024 }, { -INFINITY, 0 }, { NAN, 0 } };

    for (const auto& [delay, arrival] : cases)
    {
        // The whole block is compared, so an impulse that came round the ring a second time would
        // fail the test as well.
        Block expected (3000);
        expected[arrival] = 1.0f;
        EXPECT_EQ (delayed (impulse (3000), delay), expected) << delay;
    }
}

TEST (Delay, HalfASampleSpreadsAnImpulseByTheCatmullRomWeights)
{
    // The read point lies midway between delays of 2 and 3 samples. The four neighbours get -1/16,
    // 9/16, 9/16 and -1/16, which add up to 1.
    EXPECT_EQ (delayed (impulse (6), 2.5f), (Block { 0, -0.0625f, 0.5625f, 0.5625f, -0.0625f, 0 }));
}

TEST (Delay, AStageFollowsItsTransferFunction)
{
    constexpr int length = 4096;

    // A gain of 0 leaves a pure delay. The other stages ring, but die away far inside 4096
    // samples: at 37 samples and 0.55 there are over a hundred rounds.
    for (const auto& [d, g] : { std::pair { 0, 0.3 }, { 1, 0.55 }, { 37, 0.55 }, { 100, 0.275 }, { 20, 0.0 } })
    {
        SimpleDelay stage;
        stage.prepare (rate);

        auto response = impulse (length);
        const Block times (length, static_cast<float> (d) / rate), gains (length, static_cast<float> (g));
        stage.processBlockAllpass (response.data(), times.data(), gains.data(), response.data(), length);

        for (const double radians : { 0.0, 0.1, 1.0, 2.5, twoPi / 2 })
        {
            // A delay of some samples, as a factor at this frequency. Summing the response with
            // these factors gives the measured transfer function.
            const auto lag = [&] (int samples) { return std::polar (1.0, -radians * samples); };
            std::complex<double> measured;

            for (int k = 0; k < length; ++k)
                measured += static_cast<double> (response[k]) * lag (k);

            // The feedback is one sample longer than the forward path, hence d + 1 below the line.
            // With d = 0 and g = 0.3 at frequency 0, both sides are 1.3 / 1.3 = 1.
            EXPECT_LT (std::abs (measured - (g + lag (d)) / (1.0 + g * lag (d + 1))), 1.0e-5) << d << " at " << radians;
        }
    }
}

TEST (Delay, TheFastPathGivesExactlyTheSamplesOfThePlainForm)
{
    // The fixed seed makes a failing block come back on the next run. Repeated values in the lists
    // below only make them likelier: a slope of 0 turns up three times in ten.
    juce::Random random (4);
    const auto pick = [&] (std::initializer_list<float> values)
    { return values.begin()[random.nextInt (static_cast<int> (values.size()))]; };

    // The short rings wrap around all the time; the long one has coarse read positions.
    for (const float sampleRate : { 1.0f, 50.0f, 333.0f, 1024.0f, 192000.0f })
    {
        SimpleDelay line;
        line.prepare (sampleRate);
        // Line and reference both live through all 10000 blocks. Plain and all-pass blocks mix on
        // the same history, so a wrong sample stored in one block can surface in a later one.
        plain::Delay reference (sampleRate);

        for (int block = 0; block < 10000; ++block)
        {
            // Between 0 and 199 samples, so empty blocks occur too.
            const int n = random.nextInt (200);
            const bool isAllpass = random.nextBool();
            const bool inPlace = random.nextBool();

            // In samples: around 0, the shortest run, the chunk length and the longest delay; still, swept or jumping.
            const float centre =
                pick ({ -9, 0, 1.0e-30f, 3, 7, 20, 66, sampleRate / 2, sampleRate - 2, sampleRate + 9 });
            const float start = centre + pick ({ 0, 0, 1, 4 }) * (random.nextFloat() - 0.5f);
            // In samples per sample. At 1 the delay grows as fast as the line is written and the
            // read position stands still; at 3 it runs backwards.
            const float slope = pick ({ 0, 0, 0, 0.001f, -0.001f, 0.1f, -0.1f, 1, -1, 3 });
            const float jitter = pick ({ 0, 0, 0, 2, 40 });

            Block input (n), times (n), gains (n), expected (n), separate (n);

            // The reference has to finish first, because an in-place block overwrites its input.
            for (int k = 0; k < n; ++k)
            {
                input[k] = random.nextFloat() - 0.5f;
                gains[k] = 0.55f * random.nextFloat();
                times[k] = (start + slope * static_cast<float> (k) + jitter * random.nextFloat()) / sampleRate;
                expected[k] =
                    isAllpass ? reference.allpass (input[k], times[k], gains[k]) : reference.delay (input[k], times[k]);
            }

            auto& output = inPlace ? input : separate;

            if (isAllpass)
                line.processBlockAllpass (input.data(), times.data(), gains.data(), output.data(), n);
            else
                line.processBlock (input.data(), times.data(), output.data(), n);

            // Stops at the first difference, since later blocks would read the damaged history and
            // fail as well.
            ASSERT_EQ (output, expected) << sampleRate << " Hz, block " << block << ", from " << start << " by "
                                         << slope;
        }
    }
}

TEST (Delay, AnUnpreparedLineLeavesTheOutputAlone)
{
    SimpleDelay line;
    const float one = 1.0f;
    // A value that no input holds, so any write to the output would show.
    float output = 7.0f;

    line.clear();
    line.processBlock (&one, &one, &output, 1);
    line.processBlockAllpass (&one, &one, &one, &output, 1);
    EXPECT_EQ (output, 7.0f);
}

TEST (Diffusion, DimensionCrossFadesTheTapsAfterEveryFourthStage)
{
    // At 100 kHz the stage times are whole samples, and these are their sums.
    constexpr int arrivals[] = { 378, 1260, 2724, 4790 };
    // Long enough to contain the last arrival, at 4790.
    constexpr int n = 5000;

    // Dimension 1 to 4 picks a tap, and the fraction is the share of the next: 1.25 gives 0.75 of
    // the first and 0.25 of the second. Values outside are clamped, and NaN counts as 1.
    const std::pair<float, std::array<float, 4>> cases[] = {
        { 1.0f, { 1, 0, 0, 0 } },       { 1.25f, { 0.75f, 0.25f, 0, 0 } },
        { 2.5f, { 0, 0.5f, 0.5f, 0 } }, { 3.999f, { 0, 0, 0.001f, 0.999f } },
        { 4.0f, { 0, 0, 0, 1 } },       { -3.0f, { 1, 0, 0, 0 } },
        { 1.0e30f, { 0, 0, 0, 1 } },    { NAN, { 1, 0, 0, 0 } },
    };

    for (const auto& [dimension, weights] : cases)
    {
        Diffusion network;
        network.prepare (100000.0f, n);

        const Block input = impulse (n), dimensions (n, dimension), zero (n);
        Block output (n);
        network.processBlock (input.data(), nullptr, dimensions.data(), zero.data(), zero.data(), zero.data(),
                              output.data(), nullptr, n);

        for (int tap = 0; tap < 4; ++tap)
            EXPECT_NEAR (output[arrivals[tap]], weights[tap], 1.0e-4) << dimension << ", tap " << tap;
    }
}
