#pragma once

#include <cstdint>

namespace support
{

/** What the display shows at a point, as 0xRRGGBB. */
std::uint32_t screenColourAt (int x, int y);

/** Moves the pointer a pixel to the right and back, as a resting hand does.

    While JUCE repaints, it can draw a click into Xlib's queue and leave it there until the next event arrives.
*/
void stirPointer();

} // namespace support
