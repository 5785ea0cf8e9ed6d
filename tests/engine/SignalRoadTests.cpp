/*
 * Checks the plug-in's delays from its output alone. measureDelay sends a rising line through a
 * new Processor and turns the lateness of each frame into a curve; the tests then look at its last
 * value, its swings and extremes, or the whole of it. The last test works differently: it runs
 * Processor beside plain::Engine and asks for equal samples, which needs both sides to get the
 * same values, resets and input in the same order.
 */
#include "tests/support/PlainEngine.h"
#include "tests/support/ProcessorFixture.h"
#include "tests/support/Signals.h"
#include "tools/host/Playing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>

using namespace support;

namespace
{

constexpr int sampleRate = 48000;
// This is 52800 frames, or 1.1 s, a little more than the longest delay in the cases, 1003.78 ms.
// Measured earlier, the output could still be the silence before the line.
constexpr int settleFrames = sampleRate * 11 / 10;

// The base times of the stages up to each tap, added up, in milliseconds.
constexpr float tap1 = 3.78f, tap2 = 12.6f, tap3 = 27.24f, tap4 = 47.9f;

using Curve = std::vector<float>;

/** The delay through the plug-in in milliseconds, for each channel and each frame of two seconds.
    Without resonance a rising line comes out as the same line, lower by as much as it is late.
*/
std::array<Curve, 2> measureDelay (const Settings& settings)
{
    Processor processor;
    setValues (processor, { { "Resonance", 0 }, { "Dimension", 100 }, { "Scale", 0 } });
    setValues (processor, settings);
    host::prepare (processor, 1, 2, sampleRate, 512);
    processor.reset();

    Audio audio (2, settleFrames + 2 * sampleRate);
    // Frame k holds the value k. A float counts exactly far beyond the 148800 frames here, and
    // near the end its steps are 1/64 of a frame, or 0.0003 ms.
    std::iota (audio.getWritePointer (0), audio.getWritePointer (0) + audio.getNumSamples(), 0.0f);
    host::play (processor, audio, 512);

    std::array<Curve, 2> delay;

    // Both outputs are compared with the one input. A sample of 99818.56 at frame 100000 is 181.44
    // frames late, which is 3.78 ms.
    for (int channel = 0; channel < 2; ++channel)
        for (int k = settleFrames; k < audio.getNumSamples(); ++k)
            delay[channel].push_back ((static_cast<float> (k) - audio.getSample (channel, k)) * 1000.0f / sampleRate);

    return delay;
}

/** How often the curve climbs from its lowest quarter to its highest, or falls back. */
int countSwings (const Curve& curve)
{
    const auto [lowest, highest] = std::minmax_element (curve.begin(), curve.end());
    const float quarter = (*highest - *lowest) / 4;
    // The first quarter reached counts as a change from side 0, and the -1 makes up for it: the
    // values 0, 1, 0 give 2 swings. A flat curve never leaves side 0 and gives -1.
    int swings = -1, side = 0;

    for (const float value : curve)
    {
        // A value in the middle half keeps the former side, so ripples there add no swings.
        const int now = value < *lowest + quarter ? -1 : value > *highest - quarter ? 1 : side;
        swings += now != std::exchange (side, now) ? 1 : 0;
    }

    return swings;
}

} // namespace

using SignalRoad = ProcessorFixture;

TEST_F (SignalRoad, SteadyControlsSetTheDelayOfEachChannel)
{
    // Dimension reaches the next tap with each 100, so 250 lies midway between the second and the
    // third: (12.6 + 27.24) / 2 = 19.92 ms. A negative PreDelay holds back the dry signal instead,
    // which shows only with Mix lowered.
    const std::tuple<Settings, float, float> cases[] = {
        { {}, tap1, tap1 },
        { { { "Dimension", 250 } }, (tap2 + tap3) / 2, (tap2 + tap3) / 2 },
        { { { "Dimension", 400 }, { "Scale", 100 } }, 10 * tap4, 10 * tap4 },
        // Two stages gain 5 ms each, and the other two stop at 0.
        { { { "Expansion", 180 } }, 10 + 0.53f + 1.07f, 10 + 0.79f + 1.39f },
        { { { "Expansion", -90 } }, 5 + 0.79f + 1.39f, 5 + 0.53f + 1.07f },
        { { { "Mix", 25 } }, tap1 / 4, tap1 / 4 },
        { { { "PreDelay", 1000 } }, 1000 + tap1, 1000 + tap1 },
        { { { "PreDelay", 1000 }, { "Mix", 0 } }, 0, 0 },
        { { { "PreDelay", -1000 } }, tap1, tap1 },
        { { { "PreDelay", -250 }, { "Mix", 0 } }, 250, 250 },
        { { { "PreDelay", 0.4f } }, 1 + tap1, 1 + tap1 },
        { { { "PreDelay", -0.4f }, { "Mix", 0 } }, 1, 1 },
    };

    for (const auto& [settings, left, right] : cases)
    {
        const auto delay = measureDelay (settings);
        EXPECT_NEAR (delay[0].back(), left, 0.005) << testing::PrintToString (settings);
        EXPECT_NEAR (delay[1].back(), right, 0.005) << testing::PrintToString (settings);
    }
}

TEST_F (SignalRoad, TheOscillatorsSwingTheDelayAtTheirRateAndDepth)
{
    // The depth works in both directions: Dimension 200 with a depth of 50 runs from 100 to 300,
    // hence tap1 to tap3. With 250 and -100 the swing is cut off at both ends of the range.
    const std::tuple<Settings, int, float, float> cases[] = {
        { { { "LFO1Frequency", 4 }, { "Dimension", 200 }, { "LFO1DimensionDepth", 50 } }, 4, tap1, tap3 },
        { { { "LFO1Frequency", 2 }, { "Dimension", 250 }, { "LFO1DimensionDepth", -100 } }, 2, tap1, tap4 },
        { { { "LFO2Frequency", 1 }, { "Scale", 100 }, { "LFO2ScaleDepth", 100 } }, 1, 10 * tap1, 11.35f * tap1 },
        { { { "LFO2Frequency", 3 }, { "Scale", 10 }, { "LFO2ScaleDepth", -100 } }, 3, tap1, 1.9f * tap1 },
        // Expansion runs from 0.334 to its limit of 1, and the odd stages stay at 0.
        { { { "LFO2Frequency", 2 }, { "Expansion", 180 }, { "LFO2ExpansionDepth", 100 } }, 2, 1.6f + 3.34f, 1.6f + 10 },
    };

    for (const auto& [settings, hertz, shortest, longest] : cases)
    {
        SCOPED_TRACE (testing::PrintToString (settings));
        const auto delay = measureDelay (settings)[0];

        // A cycle has two swings and the curve lasts two seconds, so 4 Hz gives 16. The curve may
        // begin or end partway through a swing, hence the tolerance of one.
        EXPECT_NEAR (countSwings (delay), 4 * hertz, 1);
        EXPECT_NEAR (*std::min_element (delay.begin(), delay.end()), shortest, 0.02);
        EXPECT_NEAR (*std::max_element (delay.begin(), delay.end()), longest, 0.02);
    }
}

TEST_F (SignalRoad, EachChaosSwitchUnsettlesItsOwnOscillatorOnly)
{
    for (const auto& [depth, own, other] : { std::tuple { "LFO1DimensionDepth", "LFO1Chaos", "LFO2Chaos" },
                                             { "LFO2ScaleDepth", "LFO2Chaos", "LFO1Chaos" } })
    {
        // The curves must match exactly, which works because measureDelay starts each run with a
        // new Processor.
        const auto steady = measureDelay ({ { depth, 50 } });
        EXPECT_TRUE (measureDelay ({ { depth, 50 }, { other, 1 } }) == steady) << other;
        EXPECT_FALSE (measureDelay ({ { depth, 50 }, { own, 1 } }) == steady) << own;
    }
}

TEST_F (SignalRoad, EverySampleEqualsThePlainFormUnderRandomAutomation)
{
    constexpr int maxBlockSize = 700;
    juce::Random random (2);

    for (const int rate : { 44100, 48000, 96000, 192000 })
    {
        for (const auto& [numInputs, numOutputs] : { std::pair { 1, 1 }, { 1, 2 }, { 2, 2 } })
        {
            Processor instance;
            host::prepare (instance, numInputs, numOutputs, rate, maxBlockSize);
            plain::Engine reference (static_cast<float> (rate), maxBlockSize, numInputs, numOutputs);

            for (int frame = 0; frame < 3 * rate;)
            {
                // Half of the jumps go to an end or the centre, where the delays are shortest and longest.
                for (auto* parameter : instance.getParameters())
                    if (frame == 0 || random.nextInt (300) == 0)
                        parameter->setValueNotifyingHost (
                            random.nextBool() ? random.nextFloat() : 0.5f * static_cast<float> (random.nextInt (3)));

                if (random.nextInt (500) == 0)
                {
                    instance.reset();
                    reference.reset();
                }

                // Half of the blocks have 0 to 19 frames and the others 0 to 700. An empty block
                // leaves frame where it was.
                const int n = random.nextInt (random.nextBool() ? maxBlockSize + 1 : 20);
                auto actual = noise (numOutputs, n, frame);
                auto expected = actual;
                juce::MidiBuffer midi;

                std::srand (frame);
                instance.processBlock (actual, midi);

                // Seeding again with the same number starts std::rand over; otherwise the
                // reference would go on from wherever the first run left it.
                std::srand (frame);
                // A tiny value that one side keeps and the other flushes to zero would break the
                // exact equality.
                const juce::ScopedNoDenormals noDenormals;
                reference.process (plainValuesOf (instance), expected.getArrayOfWritePointers(), n);

                ASSERT_TRUE (sameSamples (actual, expected))
                    << rate << " Hz, " << numInputs << " to " << numOutputs << ", block at " << frame;
                frame += n;
            }
        }
    }
}
