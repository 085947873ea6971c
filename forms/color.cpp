/*
 * Turns stored colours into pixels: a set top bit selects a scheme colour, button face being the
 * fallback, while other values swap red and blue, so 0x0000FF becomes 0xFF0000.
 */
#include "forms/color.h"

#include "forms/error.h"
#include "forms/look/classic.h"

namespace forms {

void RaiseBadColour() { Raise(err::InvalidCall); }

Pixel ToPixel(Color color) {
  if (color & 0x80000000u) {
    switch (color) {
      case syscolor::WindowBackground: return look::kWindowBack;
      case syscolor::WindowText: return look::kWindowText;
      case syscolor::ButtonText: return look::kButtonText;
      default: return look::kButtonFace;
    }
  }
  return MakePixel(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

}  // namespace forms
