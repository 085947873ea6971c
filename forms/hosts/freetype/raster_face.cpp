#include "forms/hosts/freetype/raster_face.h"

#include FT_SYNTHESIS_H

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

namespace forms {
namespace {

// Fixed so that every run, and every host, rasterises the same coverage: outlines only (no
// embedded bitmaps), never LCD. The auto-hinter snaps stems in both directions for every
// font, so vertical strokes land on whole pixels whatever a font's own instructions do.
constexpr FT_Int32 kLoadFlags = FT_LOAD_NO_BITMAP | FT_LOAD_FORCE_AUTOHINT | FT_LOAD_TARGET_NORMAL;

// Slack for the ink bounds: hinting may move an outline by a pixel past the font's box.
constexpr int kInkSlack = 2;

int WholePixels(FT_Pos value) { return static_cast<int>((value + 32) >> 6); }

bool IsControl(char32_t code) { return code < 0x20 || (code >= 0x7F && code < 0xA0); }

}  // namespace

RasterFace::RasterFace(FT_Library library, FontMatch match, double pixel_size)
    : match_(std::move(match)) {
  latin_advance_.fill(-1);
  if (FT_New_Face(library, match_.path.c_str(), match_.index, &face_) != 0) {
    face_ = nullptr;
    throw std::runtime_error("FreeType: cannot open " + match_.path);
  }
  if (FT_Select_Charmap(face_, FT_ENCODING_UNICODE) != 0 &&
      FT_Select_Charmap(face_, FT_ENCODING_MS_SYMBOL) == 0) {
    symbol_cmap_ = true;
  }
  const auto size = static_cast<FT_F26Dot6>(std::lround(std::max(pixel_size, 1.0) * 64.0));
  if (FT_Set_Char_Size(face_, 0, size, 72, 72) != 0) {
    FT_Done_Face(face_);
    face_ = nullptr;
    throw std::runtime_error("FreeType: cannot size " + match_.path);
  }

  const FT_Size_Metrics& m = face_->size->metrics;
  metrics_.ascent = WholePixels(m.ascender);
  metrics_.descent = WholePixels(-m.descender);

  const double y_scale = m.y_scale / 65536.0 / 64.0;  // font units to pixels
  const double x_scale = m.x_scale / 65536.0 / 64.0;
  const int above = static_cast<int>(std::ceil(face_->bbox.yMax * y_scale));
  const int below = static_cast<int>(std::ceil(-face_->bbox.yMin * y_scale));
  double left = std::min(0.0, face_->bbox.xMin * x_scale);
  if (match_.oblique) left -= 0.25 * std::max(below, 0);  // the shear leans descenders left
  // FreeType's synthetic bold grows every outline by a 24th of the em.
  const int slack =
      kInkSlack + (match_.embolden ? static_cast<int>(std::ceil(m.y_ppem / 24.0)) : 0);
  ink_top_ = std::min(0, metrics_.ascent - above) - slack;
  ink_bottom_ = std::max(metrics_.height(), metrics_.ascent + below) + slack;
  ink_left_ = static_cast<int>(std::floor(left)) - slack;
}

RasterFace::~RasterFace() {
  if (face_) FT_Done_Face(face_);
}

Glyph RasterFace::Render(char32_t code) {
  Glyph glyph;
  if (IsControl(code)) return glyph;

  FT_ULong char_code = code;
  if (symbol_cmap_ && code < 0x100) char_code = 0xF000 + code;
  // A code point the face lacks draws its .notdef box, measured the same way as any letter.
  const FT_UInt index = FT_Get_Char_Index(face_, char_code);
  if (FT_Load_Glyph(face_, index, kLoadFlags) != 0) return glyph;

  FT_GlyphSlot slot = face_->glyph;
  const FT_Pos hinted_advance = slot->advance.x;
  if (match_.embolden) FT_GlyphSlot_Embolden(slot);
  if (match_.oblique) FT_GlyphSlot_Oblique(slot);
  // The font's own advance, not the hinter's: Liberation shares Arial's widths, so text
  // measures here as it does on Windows. Synthetic bold widens each letter by whole pixels,
  // as Windows does, so the thickened strokes do not crowd their neighbours.
  const FT_Pos linear_advance = slot->linearHoriAdvance >> 10;  // 16.16 to 26.6
  const FT_Pos bolder = slot->advance.x - hinted_advance;
  glyph.advance = WholePixels(linear_advance) + static_cast<int>((bolder + 63) >> 6);
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return glyph;

  const FT_Bitmap& bitmap = slot->bitmap;
  if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.width == 0 || bitmap.rows == 0) {
    return glyph;
  }
  glyph.left = slot->bitmap_left;
  glyph.top = slot->bitmap_top;
  glyph.width = static_cast<int>(bitmap.width);
  glyph.rows = static_cast<int>(bitmap.rows);
  glyph.coverage.resize(static_cast<size_t>(glyph.width) * glyph.rows);
  for (int row = 0; row < glyph.rows; ++row) {
    std::memcpy(glyph.coverage.data() + static_cast<size_t>(row) * glyph.width,
                bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch, glyph.width);
  }
  return glyph;
}

}  // namespace forms
