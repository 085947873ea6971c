// Colours as the program stores them: 24 bits, red in the low byte, green, then blue.
// Values with the top bit set name a colour of the desktop scheme.
#pragma once

#include <cstdint>

#include "forms/bitmap.h"

namespace forms {

using Color = std::uint32_t;

[[noreturn]] void RaiseBadColour();

// Components above 255 count as 255; a negative one raises Invalid procedure call.
constexpr Color RGB(int red, int green, int blue) {
  if (red < 0 || green < 0 || blue < 0) RaiseBadColour();
  auto limit = [](int c) { return static_cast<Color>(c > 255 ? 255 : c); };
  return limit(red) | (limit(green) << 8) | (limit(blue) << 16);
}

namespace syscolor {
constexpr Color ButtonFace = 0x8000000F;
constexpr Color ButtonText = 0x80000012;
constexpr Color WindowBackground = 0x80000005;
constexpr Color WindowText = 0x80000008;
}  // namespace syscolor

// The pixel a colour paints, system colours looked up in the classic scheme.
Pixel ToPixel(Color color);

}  // namespace forms
