// Float pictures and coverage masks: what every painter draws with before it rounds to pixels.
#pragma once

#include <functional>
#include <vector>

#include "forms/bitmap.h"

namespace paint {

struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
};

inline Color operator+(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
inline Color operator-(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b}; }
inline Color operator*(Color a, float k) { return {a.r * k, a.g * k, a.b * k}; }
inline Color operator*(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b}; }

// 0..255 components, as an artist reads them off a colour picker.
constexpr Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f}; }

float Clamp01(float v);
float SmoothStep(float edge0, float edge1, float x);
Color Mix(Color a, Color b, float t);
float Luma(Color c);

// A colour ramp: stops sorted by position, linear between them, flat beyond the ends.
struct Stop {
  float at;
  Color color;
};
Color Ramp(const std::vector<Stop>& stops, float t);

// Coverage (0..1) over an area of the canvas; reads outside the area give 0.
class Mask {
 public:
  Mask() = default;
  explicit Mask(forms::Rect area, float fill = 0);

  const forms::Rect& area() const { return area_; }
  bool empty() const { return area_.empty(); }
  float at(int x, int y) const {
    if (!area_.contains(x, y)) return 0;
    return values_[static_cast<size_t>(y - area_.top) * area_.width + (x - area_.left)];
  }
  float& ref(int x, int y) {
    return values_[static_cast<size_t>(y - area_.top) * area_.width + (x - area_.left)];
  }
  // Bilinear, for warps and smears.
  float Sample(float x, float y) const;

 private:
  forms::Rect area_;
  std::vector<float> values_;
};

forms::Rect Grow(const forms::Rect& r, int by);
forms::Rect Hull(const forms::Rect& a, const forms::Rect& b);

Mask Union(const Mask& a, const Mask& b);
Mask Intersect(const Mask& a, const Mask& b);
Mask Subtract(const Mask& a, const Mask& b);
Mask Shift(const Mask& m, int dx, int dy);
Mask Scaled(const Mask& m, float k);
Mask Clipped(const Mask& m, const forms::Rect& to);
// Approximately Gaussian (three box passes); the area grows to hold the spread.
Mask Blur(const Mask& m, float radius);
// Coverage pushed out by `radius` pixels, for outlines and halos.
Mask Dilate(const Mask& m, float radius);

class Canvas {
 public:
  Canvas() = default;
  Canvas(int width, int height, Color fill = {});

  int width() const { return width_; }
  int height() const { return height_; }
  forms::Rect bounds() const { return {0, 0, width_, height_}; }
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  Color at(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  Color& ref(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }

  void Blend(int x, int y, Color c, float alpha);
  void Paint(const Mask& m, Color c, float opacity = 1);
  void Paint(const Mask& m, const std::function<Color(int x, int y)>& shader, float opacity = 1);
  // Adds light instead of covering: glows and flames.
  void Add(const Mask& m, Color c);
  // Opaque copy with the source's top-left at (x, y).
  void Draw(const Canvas& src, int x, int y);
  // Copy through a mask given in the source's own coordinates.
  void Draw(const Canvas& src, int x, int y, const Mask& alpha);
  void ForEach(const std::function<void(int x, int y, Color& c)>& f);

  forms::Bitmap ToBitmap() const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Color> pixels_;
};

Canvas FromBitmap(const forms::Bitmap& b);
// Area-averaging reduction, for pasting a picture small into another.
Canvas Downscale(const Canvas& src, int width, int height);

}  // namespace paint
