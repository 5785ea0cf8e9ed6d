#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <memory>

// Halvo's parameters. Presets, projects and automation lanes refer to them by these IDs, which must never change.

namespace quillmora
{

inline const juce::String kParameter_Dimension = "Dimension";
inline const juce::String kParameter_Scale = "Scale";
inline const juce::String kParameter_Expansion = "Expansion";
inline const juce::String kParameter_Resonance = "Resonance";
inline const juce::String kParameter_LFO1Frequency = "LFO1Frequency";
inline const juce::String kParameter_LFO1Chaos = "LFO1Chaos";
inline const juce::String kParameter_LFO1Dimension = "LFO1DimensionDepth";
inline const juce::String kParameter_LFO2Frequency = "LFO2Frequency";
inline const juce::String kParameter_LFO2Chaos = "LFO2Chaos";
inline const juce::String kParameter_LFO2Scale = "LFO2ScaleDepth";
inline const juce::String kParameter_LFO2Expansion = "LFO2ExpansionDepth";
inline const juce::String kParameter_PreDelay = "PreDelay";
inline const juce::String kParameter_Mix = "Mix";

inline constexpr int kNumParameters = 13;

/** Makes the parameters, in the order in which hosts list them. */
std::array<std::unique_ptr<juce::RangedAudioParameter>, kNumParameters> createParameters();

} // namespace quillmora
