#pragma once

namespace quillmora
{

/** For juce::Component::setColour(). Each widget sets neutral defaults, and its owner the final colours. */
enum WidgetColourIds
{
    buttonNormalColourId = 0x2000100,
    buttonPressedColourId = 0x2000101,
    knobPointerColourId = 0x2000300,
    knobColourId = 0x2000301,
    displayColourId = 0x2000400,
    displayDimColourId = 0x2000401,
    dotSwitchColourId = 0x2000801
};

} // namespace quillmora
