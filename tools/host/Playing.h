#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <algorithm>

namespace host
{

/** Sets the channel counts and prepares for playing. Returns false if the plug-in refuses the layout. */
inline bool prepare (juce::AudioProcessor& plugin, int numInputs, int numOutputs, double sampleRate, int blockSize)
{
    plugin.releaseResources();

    if (! plugin.setBusesLayout ({ { juce::AudioChannelSet::canonicalChannelSet (numInputs) },
                                   { juce::AudioChannelSet::canonicalChannelSet (numOutputs) } }))
        return false;

    plugin.setRateAndBufferSizeDetails (sampleRate, blockSize);
    plugin.prepareToPlay (sampleRate, blockSize);
    return true;
}

/** Plays the audio through the plug-in block by block, in place. */
inline void play (juce::AudioProcessor& plugin, juce::AudioBuffer<float>& audio, int blockSize)
{
    juce::MidiBuffer midi;

    for (int start = 0; start < audio.getNumSamples(); start += blockSize)
    {
        const int n = std::min (blockSize, audio.getNumSamples() - start);
        juce::AudioBuffer<float> block (audio.getArrayOfWritePointers(), audio.getNumChannels(), start, n);
        plugin.processBlock (block, midi);
    }
}

} // namespace host
