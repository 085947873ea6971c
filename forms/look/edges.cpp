/*
 * Draws the look's edges as colour choices handed to DrawTwoLineEdge, and the dotted focus
 * rectangle pixel by pixel.
 */
#include "forms/look/classic.h"

#include <algorithm>

#include "forms/look/paint.h"

namespace forms::look {

void DrawRaisedEdge(Bitmap& target, const Rect& r, const Rect& clip) {
  DrawTwoLineEdge(target, r, kButtonHighlight, kDarkShadow, kButtonLight, kButtonShadow, clip);
}

void DrawSunkenEdge(Bitmap& target, const Rect& r, const Rect& clip) {
  DrawTwoLineEdge(target, r, kButtonShadow, kButtonHighlight, kDarkShadow, kButtonLight, clip);
}

void DrawEtchedRect(Bitmap& target, const Rect& r, const Rect& clip) {
  DrawTwoLineEdge(target, r, kButtonShadow, kButtonHighlight, kButtonHighlight, kButtonShadow, clip);
}

void DrawFocusRect(Bitmap& target, const Rect& r, const Rect& clip) {
  if (r.empty()) return;
  // Dots counted from the rect's own corner, so the corner pixel is always drawn.
  auto dot = [&](int x, int y) {
    if (((x - r.left) + (y - r.top)) % 2 == 0) PutPixel(target, x, y, kDarkShadow, clip);
  };
  // Limits the loops to columns and rows that can show. The dots still count from r, so a partial
  // redraw meets the dots already there: with r at (10, 5), pixel (11, 5) stays blank whatever the
  // clip.
  const Rect c = clip.intersect(target.bounds());
  for (int x = std::max(r.left, c.left); x < std::min(r.right(), c.right()); ++x) {
    dot(x, r.top);
    dot(x, r.bottom() - 1);
  }
  // The corners belong to the rows drawn above, so the sides skip them.
  for (int y = std::max(r.top + 1, c.top); y < std::min(r.bottom() - 1, c.bottom()); ++y) {
    dot(r.left, y);
    dot(r.right() - 1, y);
  }
}

}  // namespace forms::look
