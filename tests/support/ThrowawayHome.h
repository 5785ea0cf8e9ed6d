#pragma once

#include <juce_core/juce_core.h>

namespace support
{

/** An empty home folder inside the build folder, and no way to the user's desktop, for as long as it lives. */
class ThrowawayHome
{
public:
    ThrowawayHome();
    ~ThrowawayHome();

    juce::File file (const juce::String& relativePath) const { return folder.getChildFile (relativePath); }

    /** Where Halvo is expected to keep its files. */
    juce::File presets (const juce::String& relativePath = {}) const;
    juce::File preferences() const;

    const juce::File folder;

private:
    void moveIn() const;

    JUCE_DECLARE_NON_COPYABLE (ThrowawayHome)
};

} // namespace support
