#include "tests/support/ThrowawayHome.h"

#include <cstdlib>

namespace support
{

ThrowawayHome::ThrowawayHome()
    : folder (juce::File (juce::CharPointer_UTF8 (HALVO_BINARY_DIR))
                  .getChildFile ("homes")
                  .getChildFile (juce::Uuid().toString()))
{
    folder.createDirectory();
    setenv ("HOME", folder.getFullPathName().toRawUTF8(), 1);

    // Without any DISPLAY, JUCE would try the first one.
    setenv ("DISPLAY", "none", 1);

    for (const auto* name :
         { "WAYLAND_DISPLAY", "KDE_FULL_SESSION", "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME" })
        unsetenv (name);
}

ThrowawayHome::~ThrowawayHome()
{
    // JUCE's file dialogs move the working folder in here.
    folder.getParentDirectory().setAsCurrentWorkingDirectory();
    folder.deleteRecursively();
}

juce::File ThrowawayHome::presets (const juce::String& relativePath) const
{
    return file (".local/share/Quillmora/Halvo/Presets").getChildFile (relativePath);
}

juce::File ThrowawayHome::preferences() const
{
    return file ("Quillmora/Halvo/Halvo.settings");
}

} // namespace support
