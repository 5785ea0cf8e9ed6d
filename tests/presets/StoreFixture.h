#pragma once

#include "tests/support/Documents.h"
#include "tests/support/ProcessorFixture.h"

#include <vector>

namespace support
{

inline std::string stateOf (Processor& processor)
{
    juce::MemoryBlock block (5000, true); // what it held before must not show
    processor.getStateInformation (block);
    return { block.begin(), block.end() };
}

inline void restore (Processor& processor, const std::string& block)
{
    const std::vector<char> exactFit (block.begin(), block.end()); // so that a sanitizer sees any read past the end
    processor.setStateInformation (exactFit.data(), static_cast<int> (exactFit.size()));
}

/** The stored entries of a new instance, each between `before` and `after`. */
inline std::string defaultEntries (const std::string& before = {}, const std::string& after = {})
{
    const std::pair<const char*, const char*> defaults[] = {
        { "Dimension", "200.0" },
        { "Expansion", "0.0" },
        { "LFO1Chaos", "0.0" },
        { "LFO1DimensionDepth", "0.0" },
        { "LFO1Frequency", "1.5" },
        { "LFO2Chaos", "0.0" },
        { "LFO2ExpansionDepth", "0.0" },
        { "LFO2Frequency", "1.5" },
        { "LFO2ScaleDepth", "0.0" },
        { "Mix", "100.0" },
        { "PreDelay", "0.0" },
        { "Resonance", "50.0" },
        { "Scale", "50.0" },
    };

    std::string text;

    for (const auto& [id, value] : defaults)
        text.append (before).append (entry (id, value)).append (after);

    return text;
}

/** Listens to the preset store as the preset bar does. */
class StoreFixture : public ProcessorFixture, private juce::ChangeListener
{
protected:
    explicit StoreFixture (Display display = Display::none) : ProcessorFixture (display)
    {
        presets.addChangeListener (this);
    }
    ~StoreFixture() override { presets.removeChangeListener (this); }

    /** Whether a change message has come since the last call. */
    bool changeAnnounced()
    {
        presets.dispatchPendingMessages();
        return std::exchange (announced, false);
    }

    juce::File writePreset (const juce::String& name, const std::string& entries = {}) const
    {
        return writeFile (home.file (name), document (entries));
    }

    quillmora::PresetManager& presets = processor.presetManager;

private:
    void changeListenerCallback (juce::ChangeBroadcaster*) override { announced = true; }

    bool announced = false;
};

/** For tests that may meet the warning box. */
class StoreFixtureWithDisplay : public StoreFixture
{
protected:
    StoreFixtureWithDisplay() : StoreFixture (Display::own) {}
};

} // namespace support
