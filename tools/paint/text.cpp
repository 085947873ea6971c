/*
 * Turns strings into coverage masks using FreeType. A Font opens one face at one size; Layout then
 * walks the string, kerning, loading and placing each glyph, and either collects bitmaps for
 * Render or only measures for Advance. Text measures first to find the starting pen position, then
 * renders. Layout sets a transform on the face for each glyph, so even the const methods change
 * FreeType state belonging to the Font.
 */
#include "tools/paint/text.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <stdexcept>
#include <vector>

namespace paint {

namespace {

const char* FacePath(Face f) {
  switch (f) {
    case Face::SansRegular: return "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";
    case Face::SansBold: return "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf";
    case Face::SansBoldItalic: return "/usr/share/fonts/truetype/liberation2/LiberationSans-BoldItalic.ttf";
    case Face::SerifRegular: return "/usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf";
    case Face::SerifBold: return "/usr/share/fonts/truetype/liberation2/LiberationSerif-Bold.ttf";
    case Face::SerifItalic: return "/usr/share/fonts/truetype/liberation2/LiberationSerif-Italic.ttf";
    case Face::SerifBoldItalic: return "/usr/share/fonts/truetype/liberation2/LiberationSerif-BoldItalic.ttf";
  }
  return "";
}

// Starts FreeType on first use and shares it between all fonts. If the start throws, the static
// stays uninitialised and the next call tries again.
FT_Library Library() {
  static FT_Library lib = [] {
    FT_Library l = nullptr;
    if (FT_Init_FreeType(&l)) throw std::runtime_error("FreeType did not start");
    return l;
  }();
  return lib;
}

}  // namespace

struct Font::Impl {
  FT_Face face = nullptr;
};

Font::Font(const FontStyle& style) : impl_(new Impl), style_(style) {
  if (FT_New_Face(Library(), FacePath(style.face), 0, &impl_->face)) {
    // A constructor that throws never gets its destructor run, so Impl must be freed here.
    delete impl_;
    throw std::runtime_error(std::string("cannot open font ") + FacePath(style.face));
  }
  // FreeType takes sizes in 64ths of a point, and at 72 dpi a point is a pixel: 47 pixels becomes
  // 3008. The zero width means the same as the height.
  FT_Set_Char_Size(impl_->face, 0, static_cast<FT_F26Dot6>(std::lround(style.pixel_size * 64)), 72, 72);
}

Font::~Font() {
  FT_Done_Face(impl_->face);
  delete impl_;
}

namespace {

struct Glyph {
  int left, top, width, height;
  std::vector<unsigned char> coverage;
};

// Lays the text out glyph by glyph; returns the pen advance.
float Layout(FT_Face face, const FontStyle& style, std::string_view text, float x, int baseline,
             std::vector<Glyph>* out) {
  const FT_Int32 flags = FT_LOAD_RENDER | (style.hinted ? FT_LOAD_TARGET_NORMAL : FT_LOAD_NO_HINTING);
  float pen = x;
  FT_UInt previous = 0;
  // Each byte is looked up as one character code, so multi-byte UTF-8 letters would not come out
  // as one glyph. The unsigned type keeps bytes above 127 from turning negative.
  for (unsigned char ch : text) {
    const FT_UInt index = FT_Get_Char_Index(face, ch);
    if (previous && index && FT_HAS_KERNING(face)) {
      FT_Vector k;
      FT_Get_Kerning(face, previous, index, FT_KERNING_DEFAULT, &k);
      pen += k.x / 64.0f;
    }
    // Hinted text sits on whole pixels; free text keeps its fraction through the transform.
    const float start = style.hinted ? std::round(pen) : std::floor(pen);
    FT_Matrix m{static_cast<FT_Fixed>(style.width_scale * 65536), 0, 0, 0x10000};
    // The fraction goes in as 64ths of a pixel: a pen at 12.4 gives start 12 and delta 26.
    FT_Vector delta{static_cast<FT_Pos>(std::lround((pen - start) * 64)), 0};
    if (style.hinted) delta.x = 0;
    FT_Set_Transform(face, &m, &delta);
    if (FT_Load_Glyph(face, index, flags)) throw std::runtime_error("cannot render a letter");
    const FT_GlyphSlot g = face->glyph;
    if (out) {
      Glyph gl{static_cast<int>(start) + g->bitmap_left, baseline - g->bitmap_top,
               static_cast<int>(g->bitmap.width), static_cast<int>(g->bitmap.rows), {}};
      gl.coverage.resize(static_cast<size_t>(gl.width) * gl.height);
      // Copies row by row because the bitmap's pitch can exceed its width, and because the next
      // load reuses the glyph slot.
      for (int r = 0; r < gl.height; ++r)
        for (int c = 0; c < gl.width; ++c)
          gl.coverage[static_cast<size_t>(r) * gl.width + c] = g->bitmap.buffer[r * g->bitmap.pitch + c];
      out->push_back(std::move(gl));
    }
    // The advance already includes width_scale, since FreeType applies the matrix to it on
    // loading.
    pen += g->advance.x / 64.0f + style.tracking;
    previous = index;
  }
  // Tracking counts only between letters: seven letters at 6 pixels keep 36, not 42. This keeps
  // centred text centred.
  return pen - x - (text.empty() ? 0 : style.tracking);
}

}  // namespace

Mask Font::Render(std::string_view text, float x, int baseline) const {
  std::vector<Glyph> glyphs;
  Layout(impl_->face, style_, text, x, baseline, &glyphs);
  forms::Rect area;
  for (const Glyph& g : glyphs)
    if (g.width > 0 && g.height > 0) area = Hull(area, {g.left, g.top, g.width, g.height});
  Mask out(area);
  for (const Glyph& g : glyphs)
    for (int r = 0; r < g.height; ++r)
      for (int c = 0; c < g.width; ++c) {
        float& v = out.ref(g.left + c, g.top + r);
        // Neighbouring glyph boxes may overlap, so coverage adds up and is capped at 1.
        v = std::min(1.0f, v + g.coverage[static_cast<size_t>(r) * g.width + c] / 255.0f);
      }
  return out;
}

float Font::Advance(std::string_view text) const {
  return Layout(impl_->face, style_, text, 0, 0, nullptr);
}

int Font::CapHeight() const {
  const Mask h = Render("H", 0, 0);
  // With the baseline at row 0 and y growing downwards, the top row is negative.
  return -h.area().top;
}

Mask Text(const Font& font, std::string_view text, float x, int baseline, Align align) {
  const float w = font.Advance(text);
  if (align == Align::Center) x -= w / 2;
  if (align == Align::Right) x -= w;
  return font.Render(text, x, baseline);
}

}  // namespace paint
