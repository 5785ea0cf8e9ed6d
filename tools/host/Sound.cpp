/*
 * Makes, reads and writes the audio that is played through the plug-in. Input comes from a
 * synthesized mono phrase or from a WAV file, which is checked for format and length before any
 * samples are allocated. Output is encoded in memory, written to a temporary file and then moved
 * over the target, so a failure on the way leaves the target as it was.
 */
#include "tools/host/Sound.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <cmath>
#include <filesystem>
#include <stdexcept>

namespace host
{
namespace
{

// In numbers, 268435456 frames of two 4-byte floats are 2 GiB. The limit also lets the frame count
// fit an int.
constexpr juce::int64 maxFrames = 1 << 28; // keeps the stereo output below a WAV file's 4 GB

[[noreturn]] void fail (const char* action, const juce::File& file, const char* reason)
{
    throw std::runtime_error (std::string (action) + " " + file.getFullPathName().toStdString() + ": " + reason);
}

} // namespace

Sound Sound::builtInPhrase()
{
    constexpr int midiNotes[] = { 57, 64, 69, 72, 71, 64, 67, 69 };
    constexpr int framesPerNote = 18000;
    constexpr int numHarmonics = 8;
    constexpr double level = 0.2;
    constexpr double decayPerSecond = 20.0;

    Sound phrase;
    phrase.samples.setSize (1, framesPerNote * static_cast<int> (std::size (midiNotes)));

    for (int k = 0; k < phrase.samples.getNumSamples(); ++k)
    {
        // Time restarts with each note, and with it the phase and the decay. Frame 27000 is 9000
        // frames, or 0.1875 s, into the second note, 64.
        const double seconds = (k % framesPerNote) / phrase.sampleRate;
        const double hertz = juce::MidiMessage::getMidiNoteInHertz (midiNotes[k / framesPerNote]);
        double sample = 0.0;

        // Each harmonic is weakened by its number, as in a sawtooth. The highest, eight times the
        // 523 Hz of note 72, is about 4186 Hz, far below half the sample rate.
        for (int harmonic = 1; harmonic <= numHarmonics; ++harmonic)
            sample += std::sin (juce::MathConstants<double>::twoPi * harmonic * hertz * seconds) / harmonic;

        phrase.samples.setSample (0, k, static_cast<float> (level * std::exp (-decayPerSecond * seconds) * sample));
    }

    return phrase;
}

Sound Sound::readWav (const juce::File& file)
{
    auto stream = file.existsAsFile() ? file.createInputStream() : nullptr;

    if (stream == nullptr)
        fail ("cannot read", file, "no such file, or no permission");

    // The reader takes over the stream, and the true makes JUCE delete it even if no reader can be
    // made.
    const std::unique_ptr<juce::AudioFormatReader> reader (
        juce::WavAudioFormat().createReaderFor (stream.release(), true));

    if (reader == nullptr || reader->numChannels > 2)
        fail ("cannot read", file, "not a mono or stereo WAV file");

    if (reader->lengthInSamples > maxFrames)
        fail ("cannot read", file, "too long");

    const auto numFrames = static_cast<int> (reader->lengthInSamples);
    Sound sound { { static_cast<int> (reader->numChannels), numFrames }, reader->sampleRate };
    reader->read (&sound.samples, 0, numFrames, 0, true, true);
    return sound;
}

void Sound::writeWav (const juce::File& file) const
{
    if (file.exists() && ! std::filesystem::is_regular_file (file.getFullPathName().toStdString()))
        fail ("cannot write", file, "not a regular file");

    // Encoded in memory first, because JUCE's writer does not report a write that failed.
    juce::MemoryBlock bytes;
    {
        // The writer completes the WAV header when it is destroyed, so this scope must end before
        // the bytes are used.
        const std::unique_ptr<juce::AudioFormatWriter> writer (juce::WavAudioFormat().createWriterFor (
            new juce::MemoryOutputStream (bytes, false), sampleRate, samples.getNumChannels(), 32, {}, 0));
        writer->writeFromAudioSampleBuffer (samples, 0, samples.getNumSamples());
    }

    // The temporary file is made beside the target, and its destructor deletes it if it was not
    // moved.
    const juce::TemporaryFile temporary (file);
    temporary.getFile().appendData (bytes.getData(), bytes.getSize());

    // A full disk shows as a file shorter than the encoded bytes, and then the target is not
    // replaced.
    if (temporary.getFile().getSize() != static_cast<juce::int64> (bytes.getSize())
        || ! temporary.overwriteTargetFileWithTemporary())
        fail ("cannot write", file, "no such folder, no permission or no space");
}

} // namespace host
