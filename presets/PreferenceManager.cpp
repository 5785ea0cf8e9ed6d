/*
 * Keeps numeric preferences in a per-user XML file. The constructor only describes the file,
 * getUserSettings() opens it on first use, and each successful change is written at once.
 */
#include "presets/PreferenceManager.h"

namespace quillmora
{

PreferenceManager::PreferenceManager()
{
    juce::PropertiesFile::Options options;
    options.applicationName = productName;
    options.filenameSuffix = ".settings";
    options.folderName = manufacturerName + "/" + productName + "/";
    options.osxLibrarySubFolder = "Application Support";
    options.storageFormat = juce::PropertiesFile::storeAsXML;

    // Must come before the first getUserSettings(), which needs these options to find the file.
    applicationProperties.setStorageParameters (options);
}

PreferenceManager::~PreferenceManager()
{
    applicationProperties.saveIfNeeded();
    applicationProperties.closeFiles();
}

double PreferenceManager::getPreference (const juce::String& key, double defaultValue)
{
    const auto& settings = *applicationProperties.getUserSettings();
    return settings.isValidFile() ? settings.getDoubleValue (key, defaultValue) : defaultValue;
}

void PreferenceManager::setPreference (const juce::String& key, double value)
{
    // A file that exists but could not be read is not valid, so it is left untouched.
    if (auto& settings = *applicationProperties.getUserSettings(); settings.isValidFile())
    {
        settings.setValue (key, value);
        settings.saveIfNeeded();
    }
}

} // namespace quillmora
