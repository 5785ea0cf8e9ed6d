/*
 * Runs a one-pole smoother, a sine oscillator and a random generator over buffers and compares the
 * samples with formulas. The two generators go through generate(), which holds the rate constant
 * for a block. Their state stays in the object, so one call carries on where the last one stopped.
 */
#include "engine/dsp/ChaosGenerator.h"
#include "engine/dsp/Maths.h"
#include "engine/dsp/OnePoleLagFilter.h"
#include "engine/dsp/WavetableLFO.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

using namespace quillmora;

namespace
{

using Block = std::vector<float>;

template <typename Generator>
Block generate (Generator& generator, float hertz, int n)
{
    const Block rate (n, hertz);
    Block output (n);
    generator.generateBlock (rate.data(), output.data(), n);
    return output;
}

} // namespace

TEST (Smoother, GlidesUpFromZeroAndRestsJustShortOfItsTarget)
{
    OnePoleLagFilter<float> smoother;
    smoother.prepare (48000.0f);

    Block output (48000);
    smoother.generateBlock (1.0f, output.data(), 48000);

    // One time constant is 48000 * 0.25 / (2 pi) = 1910 samples. The 1910th sample has index 1909.
    constexpr int timeConstant = 1910; // 0.25 s / 2 pi
    EXPECT_NEAR (output[timeConstant - 1], 1.0 - std::exp (-1.0), 1.0e-4);
    // By now 25 time constants have passed, so the gap of 0.00005 is no longer the glide itself.
    EXPECT_NEAR (output.back(), 0.99995, 2.0e-5);
}

TEST (Smoother, AnEmptyBlockTakesThePendingJump)
{
    OnePoleLagFilter<float> smoother;
    smoother.prepare (48000.0f);
    smoother.reset();
    // The jump that reset() leaves pending is used up here, without a sample. The next step then
    // falls from 1 to 1 - 1/1910 = 0.9995. A jump still pending would land on 0.
    smoother.generateBlock (1.0f, nullptr, 0);

    float next = 0.0f;
    smoother.generateBlock (0.0f, &next, 1);
    EXPECT_NEAR (next, 0.9995, 1.0e-4);
}

TEST (Oscillator, IsASineThatRestartsAtTheFirstSampleAfterAReset)
{
    WavetableLFO lfo;
    lfo.prepare (8000.0f);
    generate (lfo, 3.0f, 777);
    lfo.reset();
    generate (lfo, 3.0f, 0);

    const auto output = generate (lfo, 3.0f, 8000);
    EXPECT_EQ (output[0], 0.0f);

    for (int k = 0; k < 8000; ++k)
        ASSERT_NEAR (output[k], std::sin (twoPi * 3.0 * k / 8000.0), 0.004) << k;
}

TEST (Oscillator, NoRateTakesThePhaseOutOfTheTable)
{
    // The first makes a phase that rounds to exactly 1 when wrapped.
    for (const float hertz : { -1.0e-6f, -3.0e5f, 3.0e5f, 1.0e30f, INFINITY, -INFINITY, NAN })
    {
        WavetableLFO lfo;
        lfo.prepare (48000.0f);
        generate (lfo, hertz, 1);

        // 12000 Hz at 48000 Hz is a quarter turn per sample: first 0, then the peak.
        const auto output = generate (lfo, 12000.0f, 2);
        EXPECT_EQ (output[0], 0.0f) << hertz;
        EXPECT_NEAR (output[1], 1.0f, 1.0e-5) << hertz;
    }
}

TEST (Chaos, EachPeriodCoversItsShareOfTheWayToARandomTarget)
{
    for (const float share : { 1.0f, 0.5f })
    {
        ChaosGenerator chaos;
        chaos.rateFactor = share;
        chaos.prepare (1024.0f);

        std::srand (5);
        const auto output = generate (chaos, 4.0f, 2560);

        // The same seed replays the generator's draws: its starting value, then one target per
        // period of 1024 / 4 = 256 samples.
        std::srand (5);
        const auto draw = [] { return std::rand() / static_cast<double> (RAND_MAX); };
        double expected = draw();

        for (int periodEnd = 255; periodEnd < 2560; periodEnd += 256)
        {
            expected += share * (draw() - expected);
            EXPECT_NEAR (output[periodEnd], expected, 1.0e-4) << share << " at " << periodEnd;
        }
    }
}

TEST (Chaos, RepeatedFallsOfTheRateOvershootButNeverBeyondAHundred)
{
    ChaosGenerator chaos;
    chaos.prepare (1000.0f);
    std::srand (1);

    float peak = 0.0f;

    for (int round = 0; round < 100; ++round)
        for (const auto& part : { generate (chaos, 5.0f, 300), generate (chaos, 0.05f, 19700) })
            for (const float value : part)
                peak = std::max (peak, std::abs (value));

    // Exact equality shows that the limit is both reached and kept.
    EXPECT_EQ (peak, 100.0f);
}
