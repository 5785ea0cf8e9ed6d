#pragma once

#include <juce_core/juce_core.h>

// The names and places by which presets and projects recognise Halvo. The paths are plain text: a leading "~"
// becomes the home folder only where the text is made into a juce::File.

namespace quillmora
{

#if JUCE_WINDOWS
inline constexpr auto kPresetRoot = "C:/Program Files/Common Files/";
#else
inline constexpr auto kPresetRoot = "~/.local/share/";
#endif

inline const juce::String kManufacturer = "Quillmora";
inline const juce::String kProductName = "Halvo";
inline const juce::String kProductVersion = "1.0.1";
inline const juce::String kPresetExtension = "*.qm";
inline const juce::String kProductPresetPath = kPresetRoot + kManufacturer + "/" + kProductName + "/Presets";
inline const juce::String kDefaultPresetPath = kProductPresetPath + "/Factory/Default.qm";

} // namespace quillmora
