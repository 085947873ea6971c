/*
 * Turns text into pixels through one cached RasterFace per requested face. FaceFor finds or opens
 * that face, and the measuring and drawing calls go through it. TextWidth and DrawText decode the
 * text with the same NextCodePoint and add up the same whole-pixel advances, so a measured width
 * equals the distance the pen travels. DrawText rejects what cannot touch the clip, and Paint
 * blends each remaining glyph's coverage into the bitmap.
 */
#include "forms/hosts/freetype/freetype_fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_DRIVER_H
#include FT_MODULE_H

#include <algorithm>
#include <stdexcept>
#include <tuple>

#include "forms/hosts/freetype/raster_face.h"
#include "forms/hosts/freetype/text_decode.h"

namespace forms {
namespace {

// FREETYPE_PROPERTIES in the environment would otherwise change the rasterised coverage from
// one machine, or one run, to the next.
void PinRendering(FT_Library library) {
  // The property is worded in the negative, so 1 turns darkening off.
  FT_Bool no_darkening = 1;
  FT_Property_Set(library, "autofitter", "no-stem-darkening", &no_darkening);
}

// Adding 127 before the division rounds to the nearest level: 10 over 0 at alpha 250 is 2500 / 255
// = 9.8, which gives 10 where plain truncation would give 9.
Pixel Blend(Pixel under, Pixel colour, unsigned alpha) {
  if (alpha == 255) return colour;
  const unsigned rest = 255 - alpha;
  const auto mix = [&](int c, int u) { return (c * alpha + u * rest + 127) / 255; };
  return MakePixel(mix(PixelRed(colour), PixelRed(under)),
                   mix(PixelGreen(colour), PixelGreen(under)),
                   mix(PixelBlue(colour), PixelBlue(under)));
}

// `left` and `top` place the glyph's first column and row in target pixels. The loops cover only
// the overlap with `area`, and the coverage index is taken back to the glyph's own origin: with
// left = -3 and area.left = 0, drawing starts at x = 0 and reads column 3.
void Paint(Bitmap& target, const Rect& area, int left, int top, const Glyph& glyph, Pixel colour) {
  const int x0 = std::max(left, area.left);
  const int x1 = std::min(left + glyph.width, area.right());
  const int y0 = std::max(top, area.top);
  const int y1 = std::min(top + glyph.rows, area.bottom());
  for (int y = y0; y < y1; ++y) {
    Pixel* row = target.row(y);
    const unsigned char* coverage =
        glyph.coverage.data() + static_cast<size_t>(y - top) * glyph.width;
    for (int x = x0; x < x1; ++x) {
      if (const unsigned alpha = coverage[x - left]) row[x] = Blend(row[x], colour, alpha);
    }
  }
}

}  // namespace

bool FreeTypeFontEngine::FaceLess::operator()(const FontFace& a, const FontFace& b) const {
  return std::tie(a.name, a.pixel_size, a.bold, a.italic) <
         std::tie(b.name, b.pixel_size, b.bold, b.italic);
}

// matcher_ is built before this body runs, so a fontconfig failure throws before any FreeType
// library exists.
FreeTypeFontEngine::FreeTypeFontEngine() {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType: cannot initialise");
  library_ = library;
  PinRendering(library);
}

FreeTypeFontEngine::~FreeTypeFontEngine() {
  faces_.clear();  // every FT_Face before the library that owns it
  FT_Done_FreeType(library_);
}

// Matching and opening can both throw, and they do so before the map is touched, so a failed face
// is not cached and the next call tries again. Entries stay until the destructor and live behind
// unique_ptr, so last_ and returned references survive later insertions.
RasterFace& FreeTypeFontEngine::FaceFor(const FontFace& face) {
  if (last_ && face == last_face_) return *last_;
  auto it = faces_.find(face);
  if (it == faces_.end()) {
    auto raster = std::make_unique<RasterFace>(library_, matcher_.Match(face), face.pixel_size);
    it = faces_.emplace(face, std::move(raster)).first;
  }
  last_face_ = face;
  last_ = it->second.get();
  return *last_;
}

TextMetrics FreeTypeFontEngine::Metrics(const FontFace& face) { return FaceFor(face).metrics(); }

const std::string& FreeTypeFontEngine::FontFile(const FontFace& face) {
  return FaceFor(face).match().path;
}

int FreeTypeFontEngine::TextWidth(const FontFace& face, std::string_view text) {
  RasterFace& raster = FaceFor(face);
  int width = 0;
  for (size_t pos = 0; pos < text.size();) width += raster.Advance(NextCodePoint(text, pos));
  return width;
}

void FreeTypeFontEngine::DrawText(Bitmap& target, const Rect& clip, int x, int y,
                                  const FontFace& face, Pixel colour, std::string_view text) {
  const Rect area = clip.intersect(target.bounds());
  if (area.empty() || text.empty()) return;
  RasterFace& raster = FaceFor(face);
  if (y + raster.ink_bottom() <= area.top || y + raster.ink_top() >= area.bottom()) return;

  // Blend returns the colour unchanged at full coverage, so its top byte has to be cleared first.
  colour &= 0x00FFFFFF;
  const int baseline = y + raster.metrics().ascent;
  int pen = x;
  // ink_left is negative, so a glyph may reach back over the right edge from a pen beyond it. With
  // the edge at 100 and ink_left at -3, pen 102 is still drawn and 103 ends the run.
  for (size_t pos = 0; pos < text.size() && pen + raster.ink_left() < area.right();) {
    const Glyph& glyph = raster.GlyphFor(NextCodePoint(text, pos));
    if (glyph.width > 0) Paint(target, area, pen + glyph.left, baseline - glyph.top, glyph, colour);
    pen += glyph.advance;
  }
}

std::unique_ptr<FontEngine> MakeFreeTypeFontEngine() {
  return std::make_unique<FreeTypeFontEngine>();
}

}  // namespace forms
