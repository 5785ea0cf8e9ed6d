/*
 * Draws a button as a stroked line icon chosen by number. paint() has createIcon() rebuild the
 * path each time from the stored shape and the current size, and picks the colour by whether the
 * mouse holds the button down. setShape() stores the number and asks for a repaint.
 */
#include "ui/widgets/Quillmora_ShapeButton.h"

#include "ui/look/Colours.h"
#include "ui/look/WidgetColourIds.h"

namespace quillmora
{
namespace
{

constexpr float strokePixels = 2.0f;

juce::Path createIcon (int shape, float w, float h)
{
    juce::Path icon;

    const auto addLine = [&] (std::initializer_list<juce::Point<float>> points)
    {
        // Each call starts its own subpath, which lets the plus be made of two separate strokes.
        // The list must hold at least one point, since the first is read without a check.
        icon.startNewSubPath (*points.begin());
        std::for_each (points.begin() + 1, points.end(), [&] (auto point) { icon.lineTo (point); });
    };

    // clang-format off
    switch (shape)
    {
        // In a 20 by 20 button this runs from (7, 12) up to (7, 7), then right to (12, 7).
        case Quillmora_ShapeButton::topLeftCorner:     addLine ({ { 7, h - 8 }, { 7, 7 }, { w - 8, 7 } }); break;
        case Quillmora_ShapeButton::bottomRightCorner: addLine ({ { 8, h - 7 }, { w - 7, h - 7 }, { w - 7, 8 } }); break;
        case Quillmora_ShapeButton::leftChevron:       addLine ({ { 12, 6 }, { 8, 10 }, { 12, 14 } }); break;
        case Quillmora_ShapeButton::rightChevron:      addLine ({ { 8, 6 }, { 12, 10 }, { 8, 14 } }); break;
        case Quillmora_ShapeButton::plus:              addLine ({ { 8, 6 }, { 8, 14 } });
                                                       addLine ({ { 4, 10 }, { 12, 10 } }); break;
        case Quillmora_ShapeButton::box:               icon.addRoundedRectangle (5, 6, 10, 8, 1.5f); break;
        default:                                       break;
    }
    // clang-format on

    return icon;
}

} // namespace

Quillmora_ShapeButton::Quillmora_ShapeButton() : TextButton ("Shape")
{
    setTriggeredOnMouseDown (true);
    setRepaintsOnMouseActivity (true); // under a modal box, the base class does not repaint on release
    setColour (buttonNormalColourId, juce::Colours::white);
    setColour (buttonPressedColourId, Colours::grey);
}

void Quillmora_ShapeButton::setShape (int newShape)
{
    // std::exchange stores the new number and returns the old one, so setting the same shape again
    // causes no repaint.
    if (std::exchange (shape, newShape) != newShape)
        repaint();
}

void Quillmora_ShapeButton::paint (juce::Graphics& g)
{
    g.setColour (findColour (isMouseButtonDown() ? buttonPressedColourId : buttonNormalColourId));
    g.strokePath (createIcon (shape, static_cast<float> (getWidth()), static_cast<float> (getHeight())),
                  juce::PathStrokeType (strokePixels, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
}

} // namespace quillmora
