#pragma once

#include <juce_core/juce_core.h>

namespace quillmora
{

/** Shows the file in the system's file browser. Safe with any path, even one from a stranger's project. */
void revealFile (const juce::File& file);

} // namespace quillmora
