// Letters from the Liberation faces through FreeType, as coverage masks on the canvas.
#pragma once

#include <string>
#include <string_view>

#include "tools/paint/canvas.h"

namespace paint {

enum class Face {
  SansRegular,
  SansBold,
  SansBoldItalic,
  SerifRegular,
  SerifBold,
  SerifItalic,
  SerifBoldItalic,
};

struct FontStyle {
  Face face = Face::SansRegular;
  float pixel_size = 12;
  // Small labels keep the hinter so strokes land on whole pixels; large titles drop it.
  bool hinted = true;
  float width_scale = 1;  // below 1 condenses
  float tracking = 0;     // extra pixels after each letter
};

class Font {
 public:
  explicit Font(const FontStyle& style);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // The text with its pen starting at (x, baseline).
  Mask Render(std::string_view text, float x, int baseline) const;
  float Advance(std::string_view text) const;
  // Rows from the baseline up to the top of a capital H, as the rasteriser draws it.
  int CapHeight() const;

 private:
  struct Impl;
  Impl* impl_;
  FontStyle style_;
};

// Anchors for placing one line: by its left edge, centre or right edge.
enum class Align { Left, Center, Right };
Mask Text(const Font& font, std::string_view text, float x, int baseline, Align align = Align::Left);

}  // namespace paint
