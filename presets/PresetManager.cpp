#include "presets/PresetManager.h"

#include "engine/parameters/ProductConstants.h"
#include "presets/StoredDocument.h"

#include <cmath>
#include <limits>

namespace quillmora
{
namespace
{

constexpr auto productAttribute = "product";
constexpr auto versionAttribute = "version";
constexpr auto presetPathAttribute = "presetPath";
constexpr auto idAttribute = "id";
constexpr auto valueAttribute = "value";

// No file has a longer path, and a state still fits its size bound with each of these written as a reference.
constexpr int maxPathCharacters = 4096;

/** JUCE reads an exponent into an int, so it is cut to the digits that one can hold. */
double readNumber (const juce::String& text)
{
    const int exponentStart = text.indexOfIgnoreCase ("e") + 1;
    const int end = exponentStart > 0 ? exponentStart + std::numeric_limits<int>::digits10 : text.length();

    return text.substring (0, end).getDoubleValue();
}

/** The value stored for a parameter, brought into its range; the default where it is missing or NaN. */
float readValue (const juce::XmlElement& stored, const juce::RangedAudioParameter& parameter)
{
    double value = NAN;

    for (const auto* entry : stored.getChildIterator())
        if (entry->getStringAttribute (idAttribute) == parameter.paramID)
            value = readNumber (entry->getStringAttribute (valueAttribute, "nan"));

    if (std::isnan (value))
        return parameter.convertFrom0to1 (parameter.getDefaultValue());

    return parameter.getNormalisableRange().snapToLegalValue (static_cast<float> (value));
}

/** A switch keeps whatever fraction a host wrote to it. The tree sees only on or off, and would leave it there. */
void settleSwitch (juce::RangedAudioParameter& parameter)
{
    if (const float value = parameter.getValue(); value != 0.0f && value != 1.0f)
        parameter.setValueNotifyingHost (value >= 0.5f ? 1.0f : 0.0f);
}

} // namespace

PresetManager::PresetManager (juce::AudioProcessorValueTreeState& parameterTree)
    : parameters (parameterTree), currentPresetPath (kDefaultPresetPath)
{
}

//==============================================================================
juce::Array<juce::File> PresetManager::getPresetList() const
{
    const auto folder = juce::File (getCurrentPresetPath()).getParentDirectory();
    auto presets = folder.findChildFiles (juce::File::findFiles, false, kPresetExtension);

    // JUCE's search ignores letter case even where file names do not.
    if (juce::File::areFileNamesCaseSensitive())
        presets.removeIf ([] (const juce::File& file)
                          { return ! file.getFileName().matchesWildcard (kPresetExtension, false); });

    return presets;
}

void PresetManager::loadPreset (const juce::File& file)
{
    const auto document = readDocumentFromFile (file);

    if (document == nullptr)
        return;

    if (document->getTagName() != kManufacturer || document->getStringAttribute (productAttribute) != kProductName)
        showAlertForPreset (file.getFileNameWithoutExtension());
    else if (applyParameters (*document))
        setCurrentPreset (file.getFullPathName());
}

void PresetManager::savePreset (const juce::File& file)
{
    auto document = createDocument();
    document.setAttribute (productAttribute, kProductName);
    document.setAttribute (versionAttribute, kProductVersion);

    if (writeDocumentToFile (document, file))
        setCurrentPreset (file.getFullPathName());
}

void PresetManager::loadNextPreset()
{
    stepPreset (1);
}

void PresetManager::loadPreviousPreset()
{
    stepPreset (-1);
}

void PresetManager::stepPreset (int direction)
{
    auto presets = getPresetList();
    presets.sort();

    if (const int current = presets.indexOf (juce::File (getCurrentPresetPath())); current >= 0)
        loadPreset (presets[juce::negativeAwareModulo (current + direction, presets.size())]);
    else
        loadPreset (juce::File (kDefaultPresetPath));
}

void PresetManager::showAlertForPreset (const juce::String& presetName)
{
    const auto message = "Unable to read data from preset \"" + presetName
                         + "\": incompatible format. Please remove this file from the preset folder.";

    const auto options = juce::MessageBoxOptions()
                             .withIconType (juce::MessageBoxIconType::WarningIcon)
                             .withTitle (kManufacturer + " " + kProductName)
                             .withMessage (message)
                             .withButton (juce::translate ("OK"));

    // Given no callback at all, a JUCE that permits modal loops would wait for the box on Windows.
    juce::NativeMessageBox::showAsync (options, [] (int) {});
}

//==============================================================================
void PresetManager::setCurrentPreset (const juce::String& path)
{
    {
        const std::scoped_lock lock (pathMutex);
        currentPresetPath = path;
    }

    sendChangeMessage();
}

juce::String PresetManager::getCurrentPresetPath() const
{
    const std::scoped_lock lock (pathMutex);
    return currentPresetPath;
}

juce::String PresetManager::getCurrentPresetName() const
{
    return juce::File (getCurrentPresetPath()).getFileNameWithoutExtension();
}

//==============================================================================
juce::XmlElement PresetManager::createStateXml() const
{
    auto document = createDocument();
    document.setAttribute (presetPathAttribute, getCurrentPresetPath());
    return document;
}

void PresetManager::loadStateFromXml (const juce::XmlElement* document)
{
    if (document == nullptr || document->getTagName() != kManufacturer)
        return;

    applyParameters (*document);

    const auto& path = document->getStringAttribute (presetPathAttribute);

    if (path.isNotEmpty() && path.length() <= maxPathCharacters)
        setCurrentPreset (path);
}

juce::XmlElement PresetManager::createDocument() const
{
    // The tree's `state` trails the parameters by a timer. The copy is up to date, and taken under the tree's lock.
    juce::XmlElement document (kManufacturer);
    document.addChildElement (parameters.copyState().createXml().release());
    return document;
}

/** Returns false if the document holds no parameters. */
bool PresetManager::applyParameters (const juce::XmlElement& document)
{
    // Only values are taken over, into a copy of our own tree, so what Halvo saves keeps its form whatever it loaded.
    const auto state = parameters.copyState();
    const auto* stored = document.getChildByName (state.getType());

    if (stored == nullptr)
        return false;

    for (auto entry : state)
    {
        auto& parameter = *parameters.getParameter (entry[idAttribute].toString());
        entry.setProperty (valueAttribute, readValue (*stored, parameter), nullptr);

        if (parameter.isBoolean())
            settleSwitch (parameter);
    }

    parameters.replaceState (state);
    return true;
}

} // namespace quillmora
