// Palette icons: the Windows .ico container and the RGBA PNG the runtime loads instead.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/paint/canvas.h"

namespace paint {

struct PaletteColor {
  std::uint8_t r = 0, g = 0, b = 0;
};

struct IndexedIcon {
  int size = 0;  // square
  std::vector<PaletteColor> palette;
  std::vector<std::uint8_t> index;  // row by row from the top
  std::vector<bool> opaque;         // false where the AND mask lets the desktop through
};

// Reduces a painting to at most `colours` entries (median cut); index 0 stays black for the
// transparent pixels, as Windows expects under a set mask bit.
IndexedIcon Quantize(const Canvas& picture, const Mask& opaque, int colours);
// Nearest entry of a fixed palette (entry 0 black) for every opaque pixel.
IndexedIcon ToPalette(const Canvas& picture, const Mask& opaque, const std::vector<PaletteColor>& palette);
// The sixteen colours every 4-bit Windows icon is drawn in.
const std::vector<PaletteColor>& VgaPalette();

// One image per entry, all at `bits` per pixel (4 or 8), each with its 1-bit mask.
void WriteIco(const std::vector<IndexedIcon>& images, int bits, const std::string& path);
void WriteIconPng(const IndexedIcon& icon, const std::string& path);

}  // namespace paint
