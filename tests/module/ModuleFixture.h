#pragma once

#include "tests/support/ThrowawayHome.h"
#include "tools/host/Hosting.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace support
{

inline const juce::File bundle { juce::CharPointer_UTF8 (HALVO_BUNDLE) };
inline const juce::File binary { juce::CharPointer_UTF8 (HALVO_BINARY) };

inline juce::AudioProcessorParameter& parameterNamed (juce::AudioProcessor& plugin, const juce::String& name)
{
    for (auto* parameter : plugin.getParameters())
        if (parameter->getName (100) == name)
            return *parameter;

    throw std::runtime_error ("no parameter " + name.toStdString());
}

/** An instance from the built module, in a throwaway home and with no display. */
class ModuleFixture : public testing::Test
{
protected:
    ThrowawayHome home;
    juce::ScopedJuceInitialiser_GUI juceLibrary;
    std::unique_ptr<juce::AudioPluginInstance> plugin = host::loadPlugin (bundle);
};

} // namespace support
