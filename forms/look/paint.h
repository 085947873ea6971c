// Clipped pixel primitives the classic look is built from.
#pragma once

#include <functional>
#include <string_view>

#include "forms/bitmap.h"
#include "forms/font.h"

namespace forms::look {

inline Rect Inset(const Rect& r, int d) { return {r.left + d, r.top + d, r.width - 2 * d, r.height - 2 * d}; }

void PutPixel(Bitmap& target, int x, int y, Pixel p, const Rect& clip);

// A 1-pixel outline; the bottom-right colour owns the top-right and bottom-left corners, as the
// classic edges have it.
void DrawBox(Bitmap& target, const Rect& r, Pixel top_left, Pixel bottom_right, const Rect& clip);

// Two nested outlines: the 3-D edges of buttons, windows and wells.
void DrawTwoLineEdge(Bitmap& target, const Rect& r, Pixel outer_top_left, Pixel outer_bottom_right,
                     Pixel inner_top_left, Pixel inner_bottom_right, const Rect& clip);

// A checkerboard aligned to the target, so neighbouring fills line up.
void FillDither(Bitmap& target, const Rect& r, Pixel even, Pixel odd, const Rect& clip);

// Text clipped to `area`, `clip` and the target; nothing is asked of the engine when that is empty.
void DrawTextIn(FontEngine& fonts, Bitmap& target, const Rect& area, const Rect& clip, int x, int y,
                const FontFace& face, Pixel colour, std::string_view text);
// The disabled look: a highlight copy one pixel down-right under grey text.
void DrawEmbossedText(FontEngine& fonts, Bitmap& target, const Rect& area, const Rect& clip, int x,
                      int y, const FontFace& face, std::string_view text);

// A small raised button (a caption box, a scroll arrow) with a glyph drawn by `glyph` at an
// offset in a colour; disabled, the glyph is embossed like disabled text.
using GlyphPainter = std::function<void(int dx, int dy, Pixel colour)>;
void DrawGlyphButton(Bitmap& target, const Rect& box, bool enabled, const Rect& clip, const GlyphPainter& glyph);

}  // namespace forms::look
