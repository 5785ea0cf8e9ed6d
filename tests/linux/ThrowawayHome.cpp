#include "tests/support/ThrowawayHome.h"

#include <cstdlib>

namespace support
{

void ThrowawayHome::moveIn() const
{
    setenv ("HOME", folder.getFullPathName().toRawUTF8(), 1);

    // Without any DISPLAY, JUCE would try the first one.
    setenv ("DISPLAY", "none", 1);

    for (const auto* name : { "WAYLAND_DISPLAY", "KDE_FULL_SESSION", "XDG_CACHE_HOME", "XDG_CONFIG_HOME",
                              "XDG_DATA_HOME", "XDG_RUNTIME_DIR" })
        unsetenv (name);

    // The file dialog must neither reach the user's session bus nor start one that outlives the test.
    setenv ("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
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
