// Pixel buffers: what the runtime draws into and what a host presents.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace forms {

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
  int width = 0;
  int height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  int right() const { return left + width; }    // exclusive
  int bottom() const { return top + height; }   // exclusive
  bool empty() const { return width <= 0 || height <= 0; }
  bool contains(int x, int y) const {
    return x >= left && x < right() && y >= top && y < bottom();
  }
  Rect intersect(const Rect& o) const;
  Rect offset(int dx, int dy) const { return {left + dx, top + dy, width, height}; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// 0x00RRGGBB: the layout of a 32-bit DIB on Windows and of SDL's ARGB8888. Pictures decoded
// from PNG keep their alpha in the top byte (an icon's mask); drawing and presenting ignore it.
using Pixel = std::uint32_t;

constexpr Pixel MakePixel(int r, int g, int b) {
  return (static_cast<Pixel>(r & 0xFF) << 16) | (static_cast<Pixel>(g & 0xFF) << 8) |
         static_cast<Pixel>(b & 0xFF);
}
constexpr int PixelRed(Pixel p) { return (p >> 16) & 0xFF; }
constexpr int PixelGreen(Pixel p) { return (p >> 8) & 0xFF; }
constexpr int PixelBlue(Pixel p) { return p & 0xFF; }

class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = 0);

  int width() const { return width_; }
  int height() const { return height_; }
  Size size() const { return {width_, height_}; }
  Rect bounds() const { return {0, 0, width_, height_}; }
  bool empty() const { return width_ <= 0 || height_ <= 0; }

  Pixel at(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  void set(int x, int y, Pixel p) { pixels_[static_cast<size_t>(y) * width_ + x] = p; }
  Pixel* row(int y) { return pixels_.data() + static_cast<size_t>(y) * width_; }
  const Pixel* row(int y) const { return pixels_.data() + static_cast<size_t>(y) * width_; }
  const std::vector<Pixel>& pixels() const { return pixels_; }

  // All drawing is clipped to the bitmap and to `clip`.
  void fill(const Rect& r, Pixel p);
  void fill(const Rect& r, Pixel p, const Rect& clip) { fill(r.intersect(clip), p); }
  // Copies `from` of `src` with its top-left at (x, y), clipped to both bitmaps.
  void blit(const Bitmap& src, const Rect& from, int x, int y);
  void blit(const Bitmap& src, int x, int y) { blit(src, src.bounds(), x, y); }
  void blit(const Bitmap& src, const Rect& from, int x, int y, const Rect& clip);

  // The whole buffer resized; contents kept where they overlap, the rest filled.
  void resize(int width, int height, Pixel fill = 0);

  friend bool operator==(const Bitmap&, const Bitmap&) = default;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel> pixels_;
};

// PNG in and out; throws std::runtime_error naming the reason.
Bitmap DecodePng(const unsigned char* data, size_t size);
Bitmap ReadPng(const std::string& path);
void WritePng(const Bitmap& bitmap, const std::string& path);

}  // namespace forms
