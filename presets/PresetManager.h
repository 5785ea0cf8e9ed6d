#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <mutex>

namespace quillmora
{

/** Loads and saves preset files, and builds and applies the document that a host stores with its project.

    It remembers the current preset, whose folder is the one that is listed and stepped through, and sends a change
    message whenever that is set. The current preset is only a path: the file need not exist.

    Failures are quiet and change nothing; only a file of another product earns a warning. createStateXml() and
    loadStateFromXml() may be called on any thread. Everything else belongs to the message thread.
*/
class PresetManager final : public juce::ChangeBroadcaster
{
public:
    explicit PresetManager (juce::AudioProcessorValueTreeState& parameterTree);

    /** The preset files beside the current one, in no particular order. */
    juce::Array<juce::File> getPresetList() const;

    void loadPreset (const juce::File& file);
    void savePreset (const juce::File& file);

    /** These wrap around, and load the default preset when the current one is not in its folder. */
    void loadNextPreset();
    void loadPreviousPreset();

    void setCurrentPreset (const juce::String& path);
    juce::String getCurrentPresetPath() const;
    juce::String getCurrentPresetName() const;

    juce::XmlElement createStateXml() const;
    void loadStateFromXml (const juce::XmlElement* document);

private:
    static void showAlertForPreset (const juce::String& presetName);

    void stepPreset (int direction);
    juce::XmlElement createDocument() const;
    bool applyParameters (const juce::XmlElement& document);

    juce::AudioProcessorValueTreeState& parameters;
    juce::String currentPresetPath;
    mutable std::mutex pathMutex; // held only while the path is copied

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetManager)
};

} // namespace quillmora
