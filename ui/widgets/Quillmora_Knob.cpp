/*
 * Turns vertical mouse movement into a normalised value and draws it as a dot that circles the
 * knob's face. mouseDown() opens the gesture, mouseDrag() adds each movement to the shown value
 * and sends the sum, and mouseUp() closes the gesture. Changes from elsewhere arrive through
 * parameterChanged() and overwrite the same field.
 */
#include "ui/widgets/Quillmora_Knob.h"

#include "ui/look/Colours.h"
#include "ui/look/WidgetColourIds.h"

namespace quillmora
{
namespace
{

// The whole range takes about 333 pixels of dragging, and ten times that with Shift.
constexpr float dragPerPixel = 0.003f;
constexpr float fineDragPerPixel = 0.0003f;
// About 269 degrees, just under three quarters of a turn.
constexpr float travelRadians = 4.7f;

// In pixels.
constexpr float bodyInset = 7.0f;
constexpr float markSize = 2.0f;
constexpr float pointerSize = 8.0f;

} // namespace

Quillmora_Knob::Quillmora_Knob (juce::AudioProcessorValueTreeState& valueTreeState, juce::String parameterID)
    : attachment (valueTreeState, std::move (parameterID))
{
    setColour (knobPointerColourId, Colours::grey);
    setColour (knobColourId, Colours::white);
    attachment.setListener (this);
}

Quillmora_Knob::~Quillmora_Knob()
{
    attachment.setListener (nullptr);
}

void Quillmora_Knob::enableCentreMark()
{
    centreMark = true;
}

void Quillmora_Knob::setValue (float newValue)
{
    value = juce::jlimit (0.0f, 1.0f, newValue);
    repaint();
}

void Quillmora_Knob::parameterChanged (juce::RangedAudioParameter* parameter, float plainValue)
{
    setValue (parameter->convertTo0to1 (plainValue));
}

void Quillmora_Knob::mouseDown (const juce::MouseEvent& event)
{
    lastMouseY = event.position.y;
    attachment.beginGesture();

    if (event.getNumberOfClicks() > 1 || event.mods.isAltDown())
    {
        resetLatch = true;
        attachment.resetToDefault();
    }
}

void Quillmora_Knob::mouseDrag (const juce::MouseEvent& event)
{
    if (resetLatch)
        return;

    // Screen y grows downwards, so moving up gives a positive difference. Measuring from the last
    // event, not from the press, lets Shift change the speed in mid-drag without a jump.
    const float pixelsUp = lastMouseY - event.position.y;
    lastMouseY = event.position.y;

    // setValue() clamps before the value is sent, so after a drag past either end, turning back
    // takes effect at once.
    setValue (value + pixelsUp * (event.mods.isShiftDown() ? fineDragPerPixel : dragPerPixel));
    attachment.setNormalisedValue (value);
}

void Quillmora_Knob::mouseUp (const juce::MouseEvent&)
{
    resetLatch = false;
    attachment.endGesture();
}

void Quillmora_Knob::paint (juce::Graphics& g)
{
    const auto bounds = getLocalBounds().toFloat();
    const float w = bounds.getWidth();
    const float h = bounds.getHeight();
    const auto drawMark = [&] (float x, float y) { g.fillRoundedRectangle (x, y, markSize, markSize, markSize / 2); };

    g.setColour (findColour (knobColourId));
    g.fillEllipse (bounds.reduced (bodyInset));
    drawMark (9.0f, h - 13.0f);
    drawMark (w - 11.0f, h - 13.0f);

    if (centreMark)
        drawMark (w / 2 - 1.0f, 1.0f);

    // The pointer is drawn where it rests, at the lower left, and turned from there.
    g.setColour (findColour (knobPointerColourId));
    // At value 0.5 the turn is 2.35 radians, about 135 degrees clockwise.
    g.addTransform (juce::AffineTransform::rotation (value * travelRadians, w / 2, h / 2));
    g.fillEllipse (16.0f, h - 24.0f, pointerSize, pointerSize);
}

} // namespace quillmora
