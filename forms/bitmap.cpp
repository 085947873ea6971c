/*
 * Implements the pixel buffer's clipped drawing and its PNG input and output. Fills and copies
 * first reduce their rectangles with Rect::intersect, and then work row by row without further
 * bounds checks. Both PNG readers end in TakeRgba, which turns the decoder's bytes into pixels and
 * frees them.
 */
#include "forms/bitmap.h"

#include <algorithm>
#include <stdexcept>

#include "stb_image.h"
#include "stb_image_write.h"

namespace forms {

Rect Rect::intersect(const Rect& o) const {
  const int l = std::max(left, o.left);
  const int t = std::max(top, o.top);
  const int r = std::min(right(), o.right());
  const int b = std::min(bottom(), o.bottom());
  // Rectangles that are apart or merely touch give zero sizes, never negative ones: {0,0,10,10}
  // with {10,0,5,5} yields {10,0,0,0}.
  if (r <= l || b <= t) return {l, t, 0, 0};
  return {l, t, r - l, b - t};
}

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * height_, fill) {}

void Bitmap::fill(const Rect& r, Pixel p) {
  const Rect c = r.intersect(bounds());
  for (int y = c.top; y < c.bottom(); ++y) std::fill_n(row(y) + c.left, c.width, p);
}

void Bitmap::blit(const Bitmap& src, const Rect& from, int x, int y) {
  blit(src, from, x, y, bounds());
}

void Bitmap::blit(const Bitmap& src, const Rect& from, int x, int y, const Rect& clip) {
  // Clip the source rectangle to the source, then the destination to us and `clip`.
  const Rect s = from.intersect(src.bounds());
  // Whatever was cut from the source's left or top shifts the target by as much: with from.left =
  // -2 and x = 5, copying starts at source column 0 and target column 7.
  const Rect d = Rect{x + (s.left - from.left), y + (s.top - from.top), s.width, s.height}
                     .intersect(bounds())
                     .intersect(clip);
  if (d.empty()) return;
  // Maps the clipped target corner back to the source. With from.left = 0 and x = -3, d.left
  // becomes 0 and sx becomes 3, so the three columns off the left side are skipped.
  const int sx = s.left + (d.left - (x + (s.left - from.left)));
  const int sy = s.top + (d.top - (y + (s.top - from.top)));
  if (&src == this) {
    // Overlapping copies within one bitmap go through a temporary row set.
    Bitmap copy(d.width, d.height);
    // All rows are read before one is written; a direct copy moved downwards would overwrite rows
    // it had yet to read.
    for (int r = 0; r < d.height; ++r) std::copy_n(src.row(sy + r) + sx, d.width, copy.row(r));
    for (int r = 0; r < d.height; ++r) std::copy_n(copy.row(r), d.width, row(d.top + r) + d.left);
    return;
  }
  for (int r = 0; r < d.height; ++r) std::copy_n(src.row(sy + r) + sx, d.width, row(d.top + r) + d.left);
}

void Bitmap::resize(int width, int height, Pixel fill) {
  // Drawn into a fresh bitmap, because a new width changes where each row starts in the buffer.
  Bitmap next(width, height, fill);
  next.blit(*this, 0, 0);
  *this = std::move(next);
}

namespace {

// Alpha rides in the top byte for icons; pictures are opaque.
Bitmap TakeRgba(unsigned char* rgba, int w, int h) {
  Bitmap out(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const unsigned char* p = rgba + (static_cast<size_t>(y) * w + x) * 4;
      // The decoder delivers bytes in the order red, green, blue, alpha: 0x10, 0x20, 0x30, 0xFF
      // becomes 0xFF102030.
      out.set(x, y, (static_cast<Pixel>(p[3]) << 24) | MakePixel(p[0], p[1], p[2]));
    }
  // Ownership of the buffer ends here, so callers must not touch it after the call.
  stbi_image_free(rgba);
  return out;
}

}  // namespace

Bitmap DecodePng(const unsigned char* data, size_t size) {
  int w = 0, h = 0, n = 0;
  // The final 4 asks for four channels whatever the file holds, which TakeRgba relies on; n
  // receives the file's own count and is not used.
  unsigned char* rgba = stbi_load_from_memory(data, static_cast<int>(size), &w, &h, &n, 4);
  if (!rgba) throw std::runtime_error(std::string("cannot decode picture: ") + stbi_failure_reason());
  return TakeRgba(rgba, w, h);
}

Bitmap ReadPng(const std::string& path) {
  int w = 0, h = 0, n = 0;
  unsigned char* rgba = stbi_load(path.c_str(), &w, &h, &n, 4);
  if (!rgba) throw std::runtime_error("cannot read " + path + ": " + stbi_failure_reason());
  return TakeRgba(rgba, w, h);
}

void WritePng(const Bitmap& bitmap, const std::string& path) {
  // Three tightly packed bytes per pixel; alpha is dropped, and the stride passed below is
  // therefore width * 3.
  std::vector<unsigned char> rgb(static_cast<size_t>(bitmap.width()) * bitmap.height() * 3);
  size_t i = 0;
  for (Pixel p : bitmap.pixels()) {
    rgb[i++] = static_cast<unsigned char>(PixelRed(p));
    rgb[i++] = static_cast<unsigned char>(PixelGreen(p));
    rgb[i++] = static_cast<unsigned char>(PixelBlue(p));
  }
  if (!stbi_write_png(path.c_str(), bitmap.width(), bitmap.height(), 3, rgb.data(),
                      bitmap.width() * 3))
    throw std::runtime_error("cannot write " + path);
}

}  // namespace forms
