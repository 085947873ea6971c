// The font engine a host lends the runtime: measuring and drawing one line of text.
#pragma once

#include <string>
#include <string_view>

#include "forms/bitmap.h"

namespace forms {

// A face as the runtime asks for it. `pixel_size` is the em height in pixels, worked out by
// the runtime from the size in points and the host's twips per pixel.
struct FontFace {
  std::string name = "MS Sans Serif";
  double pixel_size = 11.0;
  bool bold = false;
  bool italic = false;
  friend bool operator==(const FontFace&, const FontFace&) = default;
};

struct TextMetrics {
  int ascent = 0;   // pixels from the top of the text cell to the baseline
  int descent = 0;  // pixels from the baseline to the bottom of the cell
  int height() const { return ascent + descent; }
};

// Texts are UTF-8. Implementations cache what they measure: the credits roll measures and
// prints every one of its lines every few milliseconds.
class FontEngine {
 public:
  virtual ~FontEngine() = default;

  virtual TextMetrics Metrics(const FontFace& face) = 0;
  // Advance width of the whole text in pixels.
  virtual int TextWidth(const FontFace& face, std::string_view text) = 0;
  // Draws the letters only (no background) with the top-left of the text cell at (x, y),
  // blending anti-aliased edges over what `target` holds, clipped to `clip` and the target.
  virtual void DrawText(Bitmap& target, const Rect& clip, int x, int y, const FontFace& face,
                        Pixel colour, std::string_view text) = 0;
};

}  // namespace forms
