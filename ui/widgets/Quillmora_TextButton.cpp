/*
 * Draws a button as text in the title font, in one of two colours by whether the mouse holds it
 * down. setText() stores the string, and paint() centres it in the component.
 */
#include "ui/widgets/Quillmora_TextButton.h"

#include "ui/look/Colours.h"
#include "ui/look/Fonts.h"
#include "ui/look/WidgetColourIds.h"

namespace quillmora
{

Quillmora_TextButton::Quillmora_TextButton() : TextButton ("Text")
{
    setTriggeredOnMouseDown (true);
    setRepaintsOnMouseActivity (true); // under a modal box, the base class does not repaint on release
    setColour (buttonNormalColourId, Colours::white);
    setColour (buttonPressedColourId, Colours::grey);
}

void Quillmora_TextButton::setText (juce::String newText)
{
    displayText = std::move (newText);
    repaint();
}

void Quillmora_TextButton::paint (juce::Graphics& g)
{
    g.setColour (findColour (isMouseButtonDown() ? buttonPressedColourId : buttonNormalColourId));
    g.setFont (Fonts::title());
    // The last argument makes text that is too wide end in an ellipsis.
    g.drawText (displayText, getLocalBounds(), juce::Justification::centred, true);
}

} // namespace quillmora
