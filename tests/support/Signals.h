#pragma once

#include <gtest/gtest.h>
#include <juce_audio_basics/juce_audio_basics.h>

namespace support
{

using Audio = juce::AudioBuffer<float>;

/** White noise between -0.5 and 0.5, different in each channel and the same for the same seed. */
Audio noise (int numChannels, int numFrames, int seed = 1);

bool isFinite (const Audio& audio);

/** Every sample is equal, with no tolerance. */
testing::AssertionResult sameSamples (const Audio& actual, const Audio& expected);

} // namespace support
