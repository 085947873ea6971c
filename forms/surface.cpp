/*
 * Draws text and boxes into a bitmap that lasts between paints, and measures text for it. Callers
 * work in scale units, twips or pixels; UnitsPerPixel converts these to bitmap pixels on the way
 * in and back on the way out. Cls, Print and FilledBox end in Changed, which tells the owning
 * window through OnChanged that it must repaint.
 */
#include "forms/surface.h"

#include <algorithm>
#include <cmath>

#include "forms/runtime.h"

namespace forms {

Surface::Surface(Runtime& runtime) : runtime_(runtime), dc_(runtime.RegisterSurface(this)) {}

Surface::~Surface() { runtime_.UnregisterSurface(dc_); }

void Surface::SetInnerPixels(Size size) {
  bitmap_.resize(size.width, size.height, ToPixel(back_color_));
}

void Surface::set_scale_mode(ScaleMode mode) { scale_mode_ = mode; }

float Surface::UnitsPerPixel() const {
  return scale_mode_ == ScaleMode::Pixels ? 1.0f : static_cast<float>(runtime_.TwipsPerPixel());
}

float Surface::ScaleWidth() const { return bitmap_.width() * UnitsPerPixel(); }
float Surface::ScaleHeight() const { return bitmap_.height() * UnitsPerPixel(); }

int Surface::ToPixelX(float x) const {
  // Adding a half before floor rounds to the nearest pixel on both sides of zero. At 15 twips per
  // pixel, -10 becomes about -0.17 and then pixel -1, where a plain cast would give 0.
  return static_cast<int>(std::floor(x / UnitsPerPixel() + 0.5f));
}
int Surface::ToPixelY(float y) const {
  return static_cast<int>(std::floor(y / UnitsPerPixel() + 0.5f));
}

void Surface::set_BackColor(Color c) {
  back_color_ = c;
  Cls();
}

void Surface::Cls() {
  bitmap_.fill(bitmap_.bounds(), ToPixel(back_color_));
  current_x_ = current_y_ = 0;
  Changed();
}

FontFace Surface::Face() const {
  return {font_.name, runtime_.PointsToPixels(font_.size), font_.bold, font_.italic};
}

float Surface::TextWidth(const std::string& text) const {
  return runtime_.host().Fonts().TextWidth(Face(), text) * UnitsPerPixel();
}

float Surface::TextHeight(const std::string& text) const {
  (void)text;
  return runtime_.host().Fonts().Metrics(Face()).height() * UnitsPerPixel();
}

void Surface::Print(const std::string& text) {
  FontEngine& fonts = runtime_.host().Fonts();
  const FontFace face = Face();
  const int x = ToPixelX(current_x_);
  const int y = ToPixelY(current_y_);
  // Cheap rejection: a line wholly above or below draws nothing and costs no rasterising.
  const int h = fonts.Metrics(face).height();
  if (y < bitmap_.height() && y + h > 0)
    fonts.DrawText(bitmap_, bitmap_.bounds(), x, y, face, ToPixel(fore_color_), text);
  current_x_ = ScaleLeft();
  // The position moves on even when the line lay outside the bitmap and was not drawn, so later
  // lines keep their places.
  current_y_ += h * UnitsPerPixel();
  Changed();
}

void Surface::FilledBox(float x1, float y1, float x2, float y2, Color color) {
  const int l = ToPixelX(std::min(x1, x2));
  const int r = ToPixelX(std::max(x1, x2));
  const int t = ToPixelY(std::min(y1, y2));
  const int b = ToPixelY(std::max(y1, y2));
  // The + 1 takes in the far corner: corners at pixels 3 and 5 give a width of 3, and equal
  // corners still fill one pixel.
  bitmap_.fill(Rect{l, t, r - l + 1, b - t + 1}, ToPixel(color));
  Changed();
}

void Surface::Refresh() {
  Changed();
  OnRefresh();
}

void Surface::Changed() { OnChanged(); }

}  // namespace forms
