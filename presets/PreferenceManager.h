#pragma once

#include <juce_data_structures/juce_data_structures.h>

namespace quillmora
{

/** The user's preferences, in a properties file with an all-users file to fall back on. Message thread only.

    No file is touched before the first read or write. A file that exists but cannot be read is never overwritten:
    reads then give their default and writes are dropped.
*/
class PreferenceManager final
{
public:
    PreferenceManager();
    ~PreferenceManager();

    double getPreference (const juce::String& key, double defaultValue);

    /** Writes the file at once. If that fails, the next call or the destructor tries again. */
    void setPreference (const juce::String& key, double value);

private:
    const juce::String manufacturerName = "Quillmora";
    const juce::String productName = "Halvo";
    juce::ApplicationProperties applicationProperties;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PreferenceManager)
};

} // namespace quillmora
