/*
 * Toggles a parameter on each press and draws its state. mouseDown() opens a gesture and sends the
 * opposite of the drawn state, the attachment reports the change to parameterChanged(), which
 * updates the drawing, and mouseUp() closes the gesture.
 */
#include "ui/widgets/Quillmora_DotSwitch.h"

#include "ui/look/Colours.h"
#include "ui/look/WidgetColourIds.h"

namespace quillmora
{
namespace
{

// In pixels.
constexpr float ringInset = 5.5f;
constexpr float ringThickness = 2.0f;

} // namespace

Quillmora_DotSwitch::Quillmora_DotSwitch (juce::AudioProcessorValueTreeState& valueTreeState, juce::String parameterID)
    : attachment (valueTreeState, std::move (parameterID))
{
    setColour (dotSwitchColourId, Colours::white);
    attachment.setListener (this);
}

Quillmora_DotSwitch::~Quillmora_DotSwitch()
{
    attachment.setListener (nullptr);
}

void Quillmora_DotSwitch::setState (bool on)
{
    state = on;
    repaint();
}

void Quillmora_DotSwitch::parameterChanged (juce::RangedAudioParameter*, float plainValue)
{
    // Any plain value other than zero counts as on.
    setState (plainValue != 0.0f);
}

void Quillmora_DotSwitch::mouseDown (const juce::MouseEvent&)
{
    attachment.beginGesture();
    attachment.setNormalisedValue (state ? 0.0f : 1.0f);
}

void Quillmora_DotSwitch::mouseUp (const juce::MouseEvent&)
{
    attachment.endGesture();
}

void Quillmora_DotSwitch::paint (juce::Graphics& g)
{
    // The square is as wide as the component and starts at its top, so extra height stays empty
    // below. At width 20 the circle is 9 pixels across.
    const auto circle = juce::Rectangle<int> (getWidth(), getWidth()).toFloat().reduced (ringInset);

    g.setColour (findColour (dotSwitchColourId));
    g.drawEllipse (circle, ringThickness);

    if (state)
        g.fillEllipse (circle);
}

} // namespace quillmora
