/*
 * Draws a bracket, open to the right, whose colour tells whether one parameter sits at the middle
 * of its range. A change arrives from the attachment, is normalised in parameterChanged(), and is
 * clamped and stored by setValue(), which asks for the repaint that shows it.
 */
#include "ui/widgets/Quillmora_Connector.h"

#include "ui/look/Colours.h"
#include "ui/look/WidgetColourIds.h"

namespace quillmora
{
namespace
{

// In pixels.
constexpr float inset = 2.0f;
constexpr float cornerRadius = 2.0f;
constexpr float thickness = 1.0f;

} // namespace

Quillmora_Connector::Quillmora_Connector (juce::AudioProcessorValueTreeState& valueTreeState, juce::String parameterID)
    : attachment (valueTreeState, std::move (parameterID))
{
    setColour (displayColourId, Colours::grey);
    // Both defaults are the same grey, so the dimming shows only once the owner sets two different
    // colours.
    setColour (displayDimColourId, Colours::grey);
    attachment.setListener (this);
}

Quillmora_Connector::~Quillmora_Connector()
{
    attachment.setListener (nullptr);
}

void Quillmora_Connector::setValue (float newValue)
{
    value = juce::jlimit (0.0f, 1.0f, newValue);
    repaint();
}

void Quillmora_Connector::parameterChanged (juce::RangedAudioParameter* parameter, float plainValue)
{
    if (parameter->paramID == attachment.getParameterID())
        setValue (parameter->convertTo0to1 (plainValue));
}

void Quillmora_Connector::paint (juce::Graphics& g)
{
    const auto box = getLocalBounds().toFloat().reduced (inset);

    juce::Path bracket;
    bracket.startNewSubPath (box.getTopRight());
    bracket.lineTo (box.getTopLeft());
    bracket.lineTo (box.getBottomLeft());
    bracket.lineTo (box.getBottomRight());

    // The comparison is exact, so 0.501 already gets the full colour. On a linear range from -1 to
    // 1, plain zero normalises to 0.5.
    g.setColour (findColour (value == 0.5f ? displayDimColourId : displayColourId));
    g.strokePath (bracket.createPathWithRoundedCorners (cornerRadius),
                  juce::PathStrokeType (thickness, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
}

} // namespace quillmora
