/*
 * Loads the first VST3 plug-in found in a bundle; an empty scan and a failed creation end in the
 * same exception.
 */
#include "tools/host/Hosting.h"

#include <stdexcept>

namespace host
{

std::unique_ptr<juce::AudioPluginInstance> loadPlugin (const juce::File& bundle)
{
    // The rate and block size below are only starting values, which host::prepare() replaces.
    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> found;
    format.findAllTypesForFile (found, bundle.getFullPathName());

    if (! found.isEmpty())
        if (auto plugin = format.createInstanceFromDescription (*found[0], 44100.0, 512))
            return plugin;

    throw std::runtime_error ("cannot load a plug-in from " + bundle.getFullPathName().toStdString());
}

} // namespace host
