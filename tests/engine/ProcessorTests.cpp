/*
 * Drives the whole processor as a host does: asking for layouts, preparing, playing, resetting and
 * automating it. Many tests compare complete outputs exactly, which works because noise() repeats
 * its samples for the same arguments. render() uses a new processor for each run, so nothing
 * carries over between the runs compared.
 */
#include "tests/support/AllocationWatch.h"
#include "tests/support/ProcessorFixture.h"
#include "tests/support/Signals.h"
#include "tools/host/Playing.h"

#include <cmath>
#include <cstdlib>

using namespace support;

// The factory through which JUCE's plug-in wrappers create the processor. The caller owns the
// result.
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter();

namespace
{

// The modulation depths are not zero, so control signals that depended on the block length would
// change the audio.
const Settings moving = { { "Expansion", 40 },           { "LFO1DimensionDepth", 60 }, { "LFO2ScaleDepth", 50 },
                          { "LFO2ExpansionDepth", -70 }, { "PreDelay", 12 },           { "Mix", 70 } };

Audio render (Audio audio, int announcedBlockSize, int blockSize)
{
    Processor processor;
    setValues (processor, moving);
    host::prepare (processor, 2, 2, 48000, announcedBlockSize);
    host::play (processor, audio, blockSize);
    return audio;
}

// play() overwrites its buffer, so the result is compared with the same noise made afresh.
bool passesAudioUntouched (Processor& processor)
{
    auto audio = noise (2, 1000);
    host::play (processor, audio, 1000);
    return sameSamples (audio, noise (2, 1000));
}

} // namespace

using Lifecycle = ProcessorFixture;

TEST_F (Lifecycle, OnlyTheThreeLayoutsAreAccepted)
{
    using Set = juce::AudioChannelSet;
    // The order matters to the rule below: the two valid sets come first. The last two also have
    // two channels, so counting channels is not enough to pass.
    const Set sets[] = { Set::mono(),
                         Set::stereo(),
                         Set::disabled(),
                         Set::createLCR(),
                         Set::discreteChannels (2),
                         Set::channelSetWithChannels ({ Set::leftSurround, Set::rightSurround }) };

    // Leaves mono to mono, mono to stereo and stereo to stereo.
    for (int in = 0; in < 6; ++in)
        for (int out = 0; out < 6; ++out)
            EXPECT_EQ (processor.isBusesLayoutSupported ({ { sets[in] }, { sets[out] } }), in <= out && out < 2)
                << in << " to " << out;
}

TEST_F (Lifecycle, TheOutputIsTheSameForAnyBlockLengthAnnouncedOrNot)
{
    const auto input = noise (2, 60000);
    const auto expected = render (input, 512, 512);

    // Covers blocks far longer than announced, and announced lengths of zero and below.
    for (const auto& [announced, actual] :
         { std::pair { 512, 1 }, { 512, 37 }, { 60000, 60000 }, { 64, 1000 }, { 1, 9 }, { 0, 20000 }, { -5, 100 } })
        EXPECT_TRUE (sameSamples (render (input, announced, actual), expected)) << actual << " of " << announced;
}

TEST_F (Lifecycle, FollowsTheAaxClientFromItsQuestionsToALongerBlock)
{
    // The client builds one instance only to ask it for its layouts.
    std::vector<std::pair<int, int>> layouts;
    {
        const std::unique_ptr<juce::AudioProcessor> shortLived (createPluginFilter());

        for (int in = 0; in <= 8; ++in)
            for (int out = 0; out <= 8; ++out)
                if (shortLived->checkBusesLayoutSupported ({ { juce::AudioChannelSet::canonicalChannelSet (in) },
                                                             { juce::AudioChannelSet::canonicalChannelSet (out) } }))
                    layouts.emplace_back (in, out);
    }

    ASSERT_EQ (layouts, (decltype (layouts) { { 1, 1 }, { 1, 2 }, { 2, 2 } }));
    // Merely creating an instance and asking it questions must leave no files behind.
    EXPECT_FALSE (home.presets().exists() || home.preferences().exists());

    for (const auto& [in, out] : layouts)
    {
        Processor instance;
        // With no wet signal, a pre-delay of -250 ms holds the dry one back by 0.25 * 4000 = 1000
        // samples.
        setValues (instance, { { "Mix", 0 }, { "PreDelay", -250 } });
        ASSERT_TRUE (host::prepare (instance, in, out, 4000, 32));
        instance.reset();

        // Fills the lines with other noise, which would show in the output if the second
        // preparation kept it.
        auto earlier = noise (out, 320, 7);
        host::play (instance, earlier, 32);

        // It prepares again from within its audio callback. The lines start empty, and the controls stay settled.
        instance.prepareToPlay (4000, 4096);

        const auto input = noise (out, 4096);
        Audio output = input, expected (out, 4096);
        host::play (instance, output, 4096);

        expected.clear();

        // A mono input feeds both outputs, so channel 1 then expects channel 0. The noise already
        // in the second channel of the buffer must not be heard.
        for (int channel = 0; channel < out; ++channel)
            expected.copyFrom (channel, 1000, input, std::min (channel, in - 1), 0, 3096);

        EXPECT_TRUE (sameSamples (output, expected)) << in << " to " << out;
    }
}

TEST_F (Lifecycle, AudioPassesUntouchedUntilAPreparationSucceeds)
{
    processor.reset();
    EXPECT_TRUE (passesAudioUntouched (processor));

    processor.prepareToPlay (48000, 512);
    EXPECT_FALSE (passesAudioUntouched (processor));

    {
        // Makes the preparation run out of memory. Nothing here catches an exception, so
        // prepareToPlay() must deal with the failure itself. The limit ends with this scope.
        const AllocationWatch shortOfMemory (500000);
        processor.prepareToPlay (192000, 512);
    }

    // After the failure the earlier 48000 Hz setup must not go on playing, and reset() must not
    // revive it.
    processor.reset();
    EXPECT_TRUE (passesAudioUntouched (processor));

    processor.prepareToPlay (192000, 512);
    EXPECT_FALSE (passesAudioUntouched (processor));
}

TEST_F (Lifecycle, OnlyPreparingAllocates)
{
    {
        const AllocationWatch watch;
        processor.prepareToPlay (48000, 256);
        // Expects about 7 MB at 48 kHz; a change to the buffers' sizes has to be reflected here.
        EXPECT_NEAR (static_cast<double> (watch.numBytes), 7.0e6, 0.1e6);
    }

    setValues (processor, moving);
    setValues (processor, { { "LFO1Chaos", 1 }, { "LFO2Chaos", 1 } });
    auto audio = noise (2, 60000);

    // Starts only once the settings and the test's own buffer are done, so that their allocations
    // are not counted.
    const AllocationWatch watch;
    host::play (processor, audio, 256);
    processor.reset();
    // Longer than the 256 samples prepared for, which must not lead to an allocation either.
    host::play (processor, audio, 1000);
    processor.releaseResources();
    EXPECT_EQ (watch.numAllocations, 0u);
}

TEST_F (Lifecycle, ResetAndPreparingAgainBothEndTheTail)
{
    setValues (processor, { { "Resonance", 100 }, { "Mix", 50 } });
    processor.prepareToPlay (48000, 512);

    // A negative pre-delay holds back the dry signal, so its line has to be emptied too.
    for (const float preDelay : { -100.0f, 100.0f })
    {
        for (const bool byReset : { true, false })
        {
            setValues (processor, { { "PreDelay", preDelay } });
            auto audio = noise (2, 20000);
            host::play (processor, audio, 512);

            // The second way also changes the sample rate and block length.
            byReset ? processor.reset() : processor.prepareToPlay (44100, 1024);

            audio.applyGain (0.0f);
            host::play (processor, audio, 512);
            // Exactly zero: with silent input, the smallest remnant of the earlier noise would
            // fail.
            EXPECT_EQ (audio.getMagnitude (0, 20000), 0.0f) << preDelay << ' ' << byReset;
        }
    }
}

TEST_F (Lifecycle, NonFiniteInputCountsAsSilence)
{
    auto damaged = noise (2, 20000);
    auto clean = damaged;

    // Even frames hit the left channel and odd ones the right, so both see NaN and infinity. Equal
    // output means that a bad sample affects no more than a zero in its place would.
    for (const auto& [frame, value] : { std::pair { 100, NAN }, { 101, NAN }, { 2000, INFINITY }, { 3001, -INFINITY } })
    {
        damaged.setSample (frame % 2, frame, value);
        clean.setSample (frame % 2, frame, 0.0f);
    }

    EXPECT_TRUE (sameSamples (render (damaged, 512, 512), render (clean, 512, 512)));
}

TEST_F (Lifecycle, NaNFromTheHostsAutomationNeverReachesTheAudio)
{
    processor.prepareToPlay (48000, 512);

    // The values arrive after preparation, so the running controls have to cope with them.
    for (auto* parameter : processor.getParameters())
        parameter->setValueNotifyingHost (NAN);

    auto audio = noise (2, 20000);
    host::play (processor, audio, 512);
    EXPECT_TRUE (isFinite (audio));
}
