// One FontFace opened at its pixel size, with every glyph it has rendered so far.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <bitset>
#include <unordered_map>
#include <vector>

#include "forms/font.h"
#include "forms/hosts/freetype/font_match.h"

namespace forms {

struct Glyph {
  int advance = 0;  // whole pixels
  int left = 0;     // pen to the first column of `coverage`
  int top = 0;      // baseline up to the first row
  int width = 0;
  int rows = 0;
  std::vector<unsigned char> coverage;  // width * rows, row by row, 0 = none, 255 = full
};

class RasterFace {
 public:
  // Throws std::runtime_error when FreeType cannot open or size the file.
  RasterFace(FT_Library library, FontMatch match, double pixel_size);
  ~RasterFace();
  RasterFace(const RasterFace&) = delete;
  RasterFace& operator=(const RasterFace&) = delete;

  const FontMatch& match() const { return match_; }
  const TextMetrics& metrics() const { return metrics_; }

  // Bounds no glyph of the face reaches past: rows from the cell top, columns from the pen.
  // They let a whole line be turned away before any of its glyphs is looked at.
  int ink_top() const { return ink_top_; }
  int ink_bottom() const { return ink_bottom_; }
  int ink_left() const { return ink_left_; }

  // TextWidth's path: one array read per letter once the letter has been seen.
  int Advance(char32_t code) {
    if (code < latin_advance_.size() && latin_advance_[code] >= 0) return latin_advance_[code];
    return GlyphFor(code).advance;
  }

  const Glyph& GlyphFor(char32_t code) {
    if (code < latin_.size()) {
      if (!latin_ready_[code]) {
        latin_[code] = Render(code);
        latin_ready_[code] = true;
        latin_advance_[code] = latin_[code].advance;
      }
      return latin_[code];
    }
    auto it = others_.find(code);
    if (it == others_.end()) it = others_.emplace(code, Render(code)).first;
    return it->second;
  }

 private:
  Glyph Render(char32_t code);

  FontMatch match_;
  FT_Face face_ = nullptr;
  bool symbol_cmap_ = false;
  TextMetrics metrics_;
  int ink_top_ = 0;
  int ink_bottom_ = 0;
  int ink_left_ = 0;
  std::array<Glyph, 256> latin_;
  std::bitset<256> latin_ready_;
  std::array<int, 256> latin_advance_;  // -1 until rendered
  std::unordered_map<char32_t, Glyph> others_;
};

}  // namespace forms
