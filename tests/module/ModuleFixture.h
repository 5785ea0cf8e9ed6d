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

/** Hands the plug-in a state block of its own kind, wrapped as JUCE's host wraps it. */
inline void setComponentState (juce::AudioProcessor& plugin, const std::string& block)
{
    juce::XmlElement wrapper ("VST3PluginState");
    wrapper.createNewChildElement ("IComponent")
        ->addTextElement (juce::MemoryBlock (block.data(), block.size()).toBase64Encoding());

    juce::MemoryBlock state;
    juce::AudioProcessor::copyXmlToBinary (wrapper, state);
    plugin.setStateInformation (state.getData(), static_cast<int> (state.getSize()));
}

/** The text of the document that the plug-in saves with a project. */
inline juce::String savedDocument (juce::AudioProcessor& plugin)
{
    juce::MemoryBlock state, block;
    plugin.getStateInformation (state);

    const auto wrapper = juce::AudioProcessor::getXmlFromBinary (state.getData(), static_cast<int> (state.getSize()));
    block.fromBase64Encoding (wrapper->getChildElementAllSubText ("IComponent", {}));
    return juce::String::fromUTF8 (block.begin() + 8);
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
