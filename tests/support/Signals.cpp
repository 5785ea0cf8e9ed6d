/*
 * Makes repeatable noise and checks buffers sample by sample, up to the first one that fails.
 */
#include "tests/support/Signals.h"

#include <algorithm>
#include <cmath>

namespace support
{

Audio noise (int numChannels, int numFrames, int seed)
{
    // One generator runs on from channel to channel, so another numFrames changes where the later
    // channels start, while the first begins with the same samples.
    juce::Random random (seed);
    Audio audio (numChannels, numFrames);

    for (int channel = 0; channel < numChannels; ++channel)
        std::generate_n (audio.getWritePointer (channel), numFrames, [&] { return random.nextFloat() - 0.5f; });

    return audio;
}

bool isFinite (const Audio& audio)
{
    for (int channel = 0; channel < audio.getNumChannels(); ++channel)
        for (int k = 0; k < audio.getNumSamples(); ++k)
            if (! std::isfinite (audio.getSample (channel, k)))
                return false;

    return true;
}

// A NaN equals nothing, itself included, so it counts as a difference even where both buffers hold
// one, while 0 and -0 count as equal. The sizes are compared first because the loops read both
// buffers within the bounds of actual.
testing::AssertionResult sameSamples (const Audio& actual, const Audio& expected)
{
    if (actual.getNumChannels() != expected.getNumChannels() || actual.getNumSamples() != expected.getNumSamples())
        return testing::AssertionFailure() << "the sizes differ";

    for (int channel = 0; channel < actual.getNumChannels(); ++channel)
        for (int k = 0; k < actual.getNumSamples(); ++k)
            if (actual.getSample (channel, k) != expected.getSample (channel, k))
                return testing::AssertionFailure()
                       << "channel " << channel << ", frame " << k << ": " << actual.getSample (channel, k)
                       << " in place of " << expected.getSample (channel, k);

    return testing::AssertionSuccess();
}

} // namespace support
