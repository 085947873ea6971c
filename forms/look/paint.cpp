/*
 * Draws the outlines, dithers, text and small buttons of the classic look into a Bitmap. The clip
 * rectangle is either handed on to the bitmap's fill or applied here together with the bitmap's
 * bounds. Larger shapes are layered from smaller ones, so the order of calls decides which pixels
 * stay visible.
 */
#include "forms/look/paint.h"

#include "forms/look/classic.h"

namespace forms::look {

void PutPixel(Bitmap& target, int x, int y, Pixel p, const Rect& clip) {
  if (clip.contains(x, y) && target.bounds().contains(x, y)) target.set(x, y, p);
}

void DrawBox(Bitmap& target, const Rect& r, Pixel top_left, Pixel bottom_right, const Rect& clip) {
  if (r.empty()) return;
  // The top and left lines stop one pixel short and the other two run full length: for a 4 by 3
  // box at 0,0 the top covers x 0 to 2, the bottom x 0 to 3.
  target.fill({r.left, r.top, r.width - 1, 1}, top_left, clip);
  target.fill({r.left, r.top, 1, r.height - 1}, top_left, clip);
  target.fill({r.left, r.bottom() - 1, r.width, 1}, bottom_right, clip);
  target.fill({r.right() - 1, r.top, 1, r.height}, bottom_right, clip);
}

void DrawTwoLineEdge(Bitmap& target, const Rect& r, Pixel outer_top_left, Pixel outer_bottom_right,
                     Pixel inner_top_left, Pixel inner_bottom_right, const Rect& clip) {
  DrawBox(target, r, outer_top_left, outer_bottom_right, clip);
  DrawBox(target, Inset(r, 1), inner_top_left, inner_bottom_right, clip);
}

void FillDither(Bitmap& target, const Rect& r, Pixel even, Pixel odd, const Rect& clip) {
  // The loops below write through a raw row pointer with no check per pixel, so the area must be
  // cut to the bitmap first.
  const Rect c = r.intersect(clip).intersect(target.bounds());
  for (int y = c.top; y < c.bottom(); ++y) {
    Pixel* row = target.row(y);
    for (int x = c.left; x < c.right(); ++x) row[x] = ((x + y) & 1) ? odd : even;
  }
}

void DrawTextIn(FontEngine& fonts, Bitmap& target, const Rect& area, const Rect& clip, int x, int y,
                const FontFace& face, Pixel colour, std::string_view text) {
  const Rect c = area.intersect(clip).intersect(target.bounds());
  if (c.empty() || text.empty()) return;
  fonts.DrawText(target, c, x, y, face, colour, text);
}

void DrawEmbossedText(FontEngine& fonts, Bitmap& target, const Rect& area, const Rect& clip, int x,
                      int y, const FontFace& face, std::string_view text) {
  DrawTextIn(fonts, target, area, clip, x + 1, y + 1, face, kButtonHighlight, text);
  DrawTextIn(fonts, target, area, clip, x, y, face, kGrayText, text);
}

void DrawGlyphButton(Bitmap& target, const Rect& box, bool enabled, const Rect& clip, const GlyphPainter& glyph) {
  if (box.empty()) return;
  target.fill(Inset(box, kEdge), kButtonFace, clip);
  DrawRaisedEdge(target, box, clip);
  if (enabled) {
    glyph(0, 0, kButtonText);
  } else {
    // The highlight goes first so that the grey glyph covers it where they overlap.
    glyph(1, 1, kButtonHighlight);
    glyph(0, 0, kGrayText);
  }
}

}  // namespace forms::look
