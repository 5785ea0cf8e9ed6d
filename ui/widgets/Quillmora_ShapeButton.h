#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace quillmora
{

/** A push button drawn as a line icon. It fires when the mouse goes down, not when it is released. */
class Quillmora_ShapeButton final : public juce::TextButton
{
public:
    /** The corners follow the button's size; the others are laid out for 20 by 20 pixels. */
    enum Shape
    {
        topLeftCorner,
        bottomRightCorner,
        leftChevron,
        rightChevron,
        plus,
        box
    };

    Quillmora_ShapeButton();

    /** A number that is no Shape draws nothing. */
    void setShape (int newShape);

    void paint (juce::Graphics& g) override;

private:
    int shape = topLeftCorner;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Quillmora_ShapeButton)
};

} // namespace quillmora
