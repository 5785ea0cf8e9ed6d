#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

namespace host
{

/** Scans the bundle and makes an instance of its plug-in, or throws std::runtime_error. */
std::unique_ptr<juce::AudioPluginInstance> loadPlugin (const juce::File& bundle);

} // namespace host
