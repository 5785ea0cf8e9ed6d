#pragma once

#include <cstdint>

namespace support
{

/** What the display shows at a point, as 0xRRGGBB. */
std::uint32_t screenColourAt (int x, int y);

} // namespace support
