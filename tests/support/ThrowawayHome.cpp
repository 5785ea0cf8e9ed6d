#include "tests/support/ThrowawayHome.h"

namespace support
{

ThrowawayHome::ThrowawayHome()
    : folder (juce::File (juce::CharPointer_UTF8 (HALVO_BINARY_DIR))
                  .getChildFile ("homes")
                  .getChildFile (juce::Uuid().toString()))
{
    moveIn();
    folder.createDirectory();
}

ThrowawayHome::~ThrowawayHome()
{
    // JUCE's file dialogs move the working folder in here.
    folder.getParentDirectory().setAsCurrentWorkingDirectory();
    folder.deleteRecursively();
}

} // namespace support
