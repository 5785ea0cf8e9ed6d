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

    for (const auto* name :
         { "DISPLAY", "WAYLAND_DISPLAY", "KDE_FULL_SESSION", "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME" })
        unsetenv (name);
}

ThrowawayHome::~ThrowawayHome()
{
    // JUCE's file dialogs move the working folder in here.
    folder.getParentDirectory().setAsCurrentWorkingDirectory();
    folder.deleteRecursively();
}

} // namespace support
