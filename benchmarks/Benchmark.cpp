// Times the processor against the plain per-sample form, in stereo. The two take turns on the same input, so that
// whatever else the computer is doing slows both alike. Read the counters: nanoseconds a frame, and their ratio.

#include "tests/support/Settings.h"
#include "tests/support/Signals.h"
#include "tools/host/Playing.h"

#include <benchmark/benchmark.h>

#include <chrono>

using namespace support;

namespace
{

const Settings modulated = { { "Expansion", 20 },      { "LFO1Chaos", 1 },
                             { "LFO2Chaos", 1 },       { "LFO1DimensionDepth", 60 },
                             { "LFO2ScaleDepth", 50 }, { "LFO2ExpansionDepth", 30 },
                             { "PreDelay", 80 },       { "Mix", 60 } };

const Settings extreme = {
    { "Scale", 0 }, { "Expansion", 180 }, { "LFO2Frequency", 5 }, { "LFO2ExpansionDepth", 100 }
};

enum class History
{
    none,
    loudThenSilent,
    everyControlMoved
};

// Owns both contestants and the one noise input they share. Each lap adds time to both totals but
// counts its frames once, so the two figures divide by the same number. A warm-up has to be the
// last step before measured laps, since it clears the totals.
class Race
{
public:
    Race (const Settings& settings, int rate, int framesPerBlock)
        : sampleRate (rate), blockSize (framesPerBlock), reference (static_cast<float> (rate), framesPerBlock, 2, 2)
    {
        setValues (processor, settings);
        host::prepare (processor, 2, 2, sampleRate, blockSize);
    }

    void liveThrough (History history)
    {
        // Each parameter goes to 0.8 of its normalised range for a second, then to its default,
        // not to the constructor's settings. The five seconds that follow let the smoothers glide
        // back and settle.
        if (history == History::everyControlMoved)
        {
            for (auto* parameter : processor.getParameters())
                parameter->setValueNotifyingHost (0.8f);

            warmUp (1);

            for (auto* parameter : processor.getParameters())
                parameter->setValueNotifyingHost (parameter->getDefaultValue());
        }

        warmUp (5);

        if (history == History::loudThenSilent)
        {
            // This silences the source that each later lap copies, so the measured laps also get
            // silence, with the network still holding what the noise left in it.
            input.applyGain (0.0f);
            warmUp (1);
        }
    }

    void runLap()
    {
        juce::MidiBuffer midi;
        // Read outside both clocks, so the plain form is not charged for looking up parameters.
        const auto values = plainValuesOf (processor);

        halvoTime += time ([&] (Audio& block) { processor.processBlock (block, midi); });
        plainTime += time (
            [&] (Audio& block)
            {
                // The processor sets this guard inside its own processBlock(), so the plain form
                // gets one for each block too.
                const juce::ScopedNoDenormals noDenormals;
                reference.process (values, block.getArrayOfWritePointers(), blockSize);
            });
        numFrames += lapFrames;
    }

    void report (benchmark::State& state) const
    {
        state.counters["halvo_ns"] = halvoTime.count() / numFrames;
        state.counters["plain_ns"] = plainTime.count() / numFrames;
        state.counters["ratio"] = plainTime / halvoTime;
    }

private:
    using Nanoseconds = std::chrono::duration<double, std::nano>;
    static constexpr int lapFrames = 16384;

    void warmUp (int seconds)
    {
        // Laps are whole, so a warm-up runs slightly over: one second at 48000 takes 3 laps, or
        // 49152 frames.
        while (numFrames < seconds * sampleRate)
            runLap();

        halvoTime = plainTime = {};
        numFrames = 0;
    }

    template <typename Process>
    Nanoseconds time (const Process& process)
    {
        // Both contestants work in place, so each starts from a fresh copy, made before the clock
        // starts.
        audio.makeCopyOf (input);
        const auto start = std::chrono::steady_clock::now();

        // The block size must divide 16384, or the last block would reach past the end of the
        // audio. Sizes of 64 and 512 give 256 and 32 blocks.
        for (int frame = 0; frame < lapFrames; frame += blockSize)
        {
            Audio block (audio.getArrayOfWritePointers(), 2, frame, blockSize);
            process (block);
        }

        return std::chrono::steady_clock::now() - start;
    }

    const int sampleRate, blockSize;
    Processor processor;
    plain::Engine reference;
    Audio input = noise (2, lapFrames), audio;
    Nanoseconds halvoTime {}, plainTime {};
    int numFrames = 0;
};

void race (benchmark::State& state, const Settings& settings, int sampleRate, History history)
{
    // Declared before the race so that JUCE outlives the processor.
    const juce::ScopedJuceInitialiser_GUI juceLibrary;
    Race race (settings, sampleRate, static_cast<int> (state.range (0)));
    race.liveThrough (history);

    while (state.KeepRunning())
        race.runLap();

    race.report (state);
}

void usualBlocks (benchmark::internal::Benchmark* entry)
{
    // 200 laps come to 3276800 frames, about 68 seconds of audio at 48000.
    entry->ArgName ("block")->Arg (64)->Arg (512)->Iterations (200)->Unit (benchmark::kMillisecond);
}

} // namespace

BENCHMARK_CAPTURE (race, default, Settings(), 48000, History::none)
    ->Apply (usualBlocks)
    ->RangeMultiplier (2)
    ->Range (1, 32);
BENCHMARK_CAPTURE (race, modulated, modulated, 48000, History::none)->Apply (usualBlocks)->Arg (1)->Arg (8);
BENCHMARK_CAPTURE (race, extreme, extreme, 48000, History::none)->Apply (usualBlocks)->Arg (1)->Arg (8);
BENCHMARK_CAPTURE (race, silent_tail, Settings(), 48000, History::loudThenSilent)->Apply (usualBlocks);
BENCHMARK_CAPTURE (race, controls_at_rest, Settings(), 48000, History::everyControlMoved)->Apply (usualBlocks);
BENCHMARK_CAPTURE (race, 192kHz, Settings(), 192000, History::none)->Apply (usualBlocks);

BENCHMARK_MAIN();
