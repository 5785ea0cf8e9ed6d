#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace host
{

/** Mono or stereo audio in memory. Failures are thrown as std::runtime_error, with a message fit to show. */
struct Sound
{
    /** A few plucked notes, dry and with sharp attacks, on which diffusion is easy to hear. */
    static Sound builtInPhrase();
    static Sound readWav (const juce::File& file);

    /** Writes floats, since the effect can pass full scale. The file appears whole or not at all. */
    void writeWav (const juce::File& file) const;

    juce::AudioBuffer<float> samples;
    double sampleRate = 48000.0;
};

} // namespace host
