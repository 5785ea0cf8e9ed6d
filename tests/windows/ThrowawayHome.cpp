#include "tests/support/ThrowawayHome.h"

#include <cstdlib>
#include <stdexcept>

namespace support
{
namespace
{

juce::File folderIn (const char* variable)
{
    return juce::File (std::getenv (variable)).getChildFile ("Quillmora\\Halvo");
}

} // namespace

// Windows has no variable that moves these folders, so the whole Windows must be a throwaway one.
void ThrowawayHome::moveIn() const
{
    if (std::getenv ("HALVO_THROWAWAY_WINDOWS") == nullptr)
        throw std::runtime_error ("These tests erase Halvo's presets and preferences. Start them with run-under-wine.");

    for (const auto& used : { presets(), folderIn ("APPDATA"), folderIn ("ProgramData") })
        used.getParentDirectory().deleteRecursively();
}

juce::File ThrowawayHome::presets (const juce::String& relativePath) const
{
    return juce::File ("C:\\Program Files\\Common Files\\Quillmora\\Halvo\\Presets").getChildFile (relativePath);
}

juce::File ThrowawayHome::preferences() const
{
    return folderIn ("APPDATA").getChildFile ("Halvo.settings");
}

} // namespace support
