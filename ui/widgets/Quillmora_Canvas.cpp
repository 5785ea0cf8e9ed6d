/*
 * Draws sixteen columns of paired bars from three normalised values. Parameter changes arrive
 * through the three attachments, are matched by ID in parameterChanged(), and end in show(), which
 * clamps, stores and repaints. paint() then derives the whole picture from those fields and the
 * component's size.
 */
#include "ui/widgets/Quillmora_Canvas.h"

#include "ui/look/Colours.h"
#include "ui/look/WidgetColourIds.h"

namespace quillmora
{
namespace
{

constexpr int numColumns = 16;
constexpr int columnsPerGroup = 4;

constexpr float litOpacity = 0.45f;
constexpr float unlitOpacity = 0.1f;

// In pixels.
constexpr float margin = 4.0f;
constexpr float gap = 2.0f;
constexpr float maxStagger = 8.0f;
constexpr float cornerSize = 1.0f;
constexpr float outlineThickness = 1.0f;

// The bar unit is a part of the picture's height, and the three after it are in that unit.
constexpr float barUnit = 0.45f;
constexpr float shortestBar = 0.18f;
constexpr float leastGrowth = 0.3f;
constexpr float growthPerScale = 0.52f;

} // namespace

Quillmora_Canvas::Quillmora_Canvas (juce::AudioProcessorValueTreeState& valueTreeState, juce::String dimensionID,
                                    juce::String scaleID, juce::String expansionID)
    : dimensionAttachment (valueTreeState, std::move (dimensionID)),
      scaleAttachment (valueTreeState, std::move (scaleID)),
      expansionAttachment (valueTreeState, std::move (expansionID))
{
    setColour (displayColourId, Colours::grey);
    setColour (displayDimColourId, Colours::grey);

    // Each call leads straight into parameterChanged(), which compares IDs with up to three
    // attachments, so all of them must be constructed by now.
    for (auto* attachment : { &dimensionAttachment, &scaleAttachment, &expansionAttachment })
        attachment->setListener (this);
}

Quillmora_Canvas::~Quillmora_Canvas()
{
    for (auto* attachment : { &dimensionAttachment, &scaleAttachment, &expansionAttachment })
        attachment->setListener (nullptr);
}

void Quillmora_Canvas::parameterChanged (juce::RangedAudioParameter* parameter, float plainValue)
{
    const float normalised = parameter->convertTo0to1 (plainValue);

    if (parameter->paramID == dimensionAttachment.getParameterID())
        setDimension (normalised);
    else if (parameter->paramID == scaleAttachment.getParameterID())
        setScale (normalised);
    else if (parameter->paramID == expansionAttachment.getParameterID())
        setExpansion (normalised);
}

void Quillmora_Canvas::show (float& field, float newValue)
{
    field = juce::jlimit (0.0f, 1.0f, newValue);
    repaint();
}

float Quillmora_Canvas::opacityOfGroup (int group) const
{
    // At dimension 0.5 this is 2.5: groups 0 and 1 are fully lit, group 2 is half way at 0.275,
    // and group 3 is unlit. At 0 only group 0 is lit. At 1 the count is 4, which matches no group,
    // so all four are lit.
    const float litGroups = 3.0f * dimension + 1.0f;
    const int fading = static_cast<int> (litGroups);

    if (group == fading)
        return (litGroups - static_cast<float> (fading)) * (litOpacity - unlitOpacity) + unlitOpacity;

    return group < fading ? litOpacity : unlitOpacity;
}

void Quillmora_Canvas::paint (juce::Graphics& g)
{
    const auto area = getLocalBounds().toFloat().reduced (margin);
    const float pitch = area.getWidth() / numColumns;
    // The longest bar has 15 steps: about 0.46 bar units at scale 0 and 0.95 at scale 1.
    const float growthPerColumn = (growthPerScale * scale + leastGrowth) / numColumns;
    // Runs from -8 to 8 pixels. At expansion 0.5 it is 0 and the columns share one middle line;
    // odd columns take the opposite sign, so neighbours end up as much as 16 pixels apart.
    const float evenStagger = maxStagger * (2.0f * expansion - 1.0f);

    const auto barHeight = [&] (int steps)
    { return (static_cast<float> (steps) * growthPerColumn + shortestBar) * (barUnit * area.getHeight()); };

    g.setColour (findColour (displayColourId));

    for (int column = 0; column < numColumns; ++column)
    {
        const float x = area.getX() + gap / 2 + static_cast<float> (column) * pitch;
        const float middle = area.getCentreY() + (column % 2 == 0 ? evenStagger : -evenStagger);

        // The lower bars shrink from left to right while the upper ones grow.
        const juce::Rectangle<float> lower (x, middle + gap / 2, pitch - gap, barHeight (numColumns - 1 - column));
        const auto upper = lower.withHeight (barHeight (column)).withBottomY (middle - gap / 2);

        for (const auto& bar : { lower, upper })
        {
            g.setOpacity (opacityOfGroup (column / columnsPerGroup));
            g.fillRoundedRectangle (bar, cornerSize);
            // setOpacity() replaces the alpha of the current colour, so it is put back to 1 to
            // keep the outline solid over a faint fill.
            g.setOpacity (1.0f);
            g.drawRoundedRectangle (bar, cornerSize, outlineThickness);
        }
    }
}

} // namespace quillmora
