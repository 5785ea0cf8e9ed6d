/*
 * Runs the plug-in from the command line, either rendering audio through it to a WAV file or
 * showing its editor. The arguments choose the mode and the input, and the bundle is loaded before
 * either starts. Failures travel as exceptions up to main(), which prints them and returns 1.
 */
#include "tools/host/Hosting.h"
#include "tools/host/Playing.h"
#include "tools/host/PluginWindow.h"
#include "tools/host/Sound.h"

#include <iostream>
#include <stdexcept>

namespace
{

constexpr auto usage = "usage: halvo_host BUNDLE [IN.wav] OUT.wav, or halvo_host BUNDLE --window";
constexpr int blockSize = 512;
constexpr double ringOutSeconds = 1.0;

void playToFile (juce::AudioProcessor& plugin, host::Sound sound, const juce::File& output)
{
    if (! host::prepare (plugin, sound.samples.getNumChannels(), 2, sound.sampleRate, blockSize))
        throw std::runtime_error ("the plug-in refuses the input's channels");

    // The extra second lets the effect's tail ring out: the built-in phrase of 144000 frames at
    // 48000 Hz becomes 192000.
    const int numFrames = sound.samples.getNumSamples() + juce::roundToInt (ringOutSeconds * sound.sampleRate);
    // Keeps the input and clears the rest. Processing is in place, so a mono input also needs the
    // second channel for the output.
    sound.samples.setSize (2, numFrames, true, true);

    host::play (plugin, sound.samples, blockSize);
    sound.writeWav (output);
    std::cout << output.getFullPathName() << '\n';
}

void showWindow (juce::AudioProcessor& plugin)
{
    if (juce::Desktop::getInstance().isHeadless())
        throw std::runtime_error ("there is no display to open the window on");

    const host::PluginWindow window (plugin);
    juce::MessageManager::getInstance()->runDispatchLoop();
}

void run (const juce::StringArray& arguments)
{
    if (arguments.size() < 2 || arguments.size() > 3)
        throw std::runtime_error (usage);

    const auto file = [&] (int index)
    { return juce::File::getCurrentWorkingDirectory().getChildFile (arguments[index]); };

    // Declared before the plug-in so that it is destroyed after it, since the plug-in needs JUCE's
    // message thread objects.
    const juce::ScopedJuceInitialiser_GUI juceLibrary;
    const auto plugin = host::loadPlugin (file (0));

    if (arguments.size() == 3)
        playToFile (*plugin, host::Sound::readWav (file (1)), file (2));
    else if (arguments[1] == "--window")
        showWindow (*plugin);
    else
        playToFile (*plugin, host::Sound::builtInPhrase(), file (1));
}

} // namespace

int main (int argc, char* argv[])
{
    try
    {
        juce::StringArray arguments;

        for (int i = 1; i < argc; ++i)
            arguments.add (juce::String::fromUTF8 (argv[i]));

        run (arguments);
        return 0;
    }
    catch (const std::exception& error)
    {
        std::cerr << "Halvo: " << error.what() << '\n';
        return 1;
    }
}
