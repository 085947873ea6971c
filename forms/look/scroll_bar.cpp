/*
 * Draws a vertical scroll bar, tells which part of it a point hits, and converts between scroll
 * positions and thumb places. All of these start from LayOut, which is computed afresh from the
 * rectangle and the ScrollLook on each call, so drawing, hit testing and dragging agree as long as
 * callers pass the same values to each.
 */
#include <algorithm>
#include <cstdint>

#include "forms/look/classic.h"
#include "forms/look/paint.h"

namespace forms::look {

namespace {

constexpr int kMinThumb = 8;

struct ScrollLayout {
  Rect up;
  Rect down;
  Rect track;
  Rect thumb;  // empty when none is shown
  bool active = false;  // arrows and track respond
};

int Travel(const ScrollLook& look) { return look.range - look.page; }

ScrollLayout LayOut(const Rect& r, const ScrollLook& look) {
  ScrollLayout l;
  if (r.empty()) return l;
  // Arrows are square; a bar too short for two squares splits its height between them.
  const int arrow = std::min(r.width, r.height / 2);
  l.up = {r.left, r.top, r.width, arrow};
  l.down = {r.left, r.bottom() - arrow, r.width, arrow};
  // Below two squares the lower arrow takes the odd pixel and the track vanishes: a 16 by 21 bar
  // gives heights 10 and 11.
  if (r.height < 2 * r.width) l.down = {r.left, l.up.bottom(), r.width, r.height - arrow};
  l.track = {r.left, l.up.bottom(), r.width, l.down.top - l.up.bottom()};
  // A range no larger than the page leaves nothing to scroll, and this test also keeps the
  // divisors below above zero.
  l.active = look.enabled && look.page > 0 && look.range > look.page;
  if (!l.active || l.track.height < kMinThumb) return l;
  const int length = l.track.height;
  // The thumb takes the page's share of the track, multiplied in 64 bits so large ranges do not
  // overflow. A track of 100 with page 10 and range 50 gives 20. The early return above guarantees
  // length is at least kMinThumb, as clamp needs.
  const int size = std::clamp(
      static_cast<int>(static_cast<std::int64_t>(length) * look.page / look.range), kMinThumb, length);
  const int position = std::clamp(look.position, 0, Travel(look));
  // Rounded both ways, so a dragged thumb maps back to the position it is drawn at.
  const std::int64_t span = length - size, travel = Travel(look);
  // Adding half the divisor rounds to nearest. With span 80 and travel 40, position 10 gives (800
  // + 20) / 40 = 20, and VerticalPositionForThumb turns 20 back into (800 + 40) / 80 = 10.
  const int offset = static_cast<int>((span * position + travel / 2) / travel);
  l.thumb = {r.left, l.track.top + offset, r.width, size};
  return l;
}

void DrawArrow(Bitmap& target, const Rect& box, bool up, int dx, int dy, Pixel colour, const Rect& clip) {
  // A 16-pixel box gives (16 - 4) / 3 = 4 rows, 1, 3, 5 and 7 pixels wide from the tip.
  const int rows = std::max(1, (std::min(box.width, box.height) - 4) / 3);
  const int cx = box.left + (box.width - 1) / 2 + dx;
  const int top = box.top + (box.height - rows) / 2 + dy;
  for (int i = 0; i < rows; ++i) {
    const int half = up ? i : rows - 1 - i;
    target.fill({cx - half, top + i, 2 * half + 1, 1}, colour, clip);
  }
}

void DrawArrowButton(Bitmap& target, const Rect& box, bool up, bool enabled, const Rect& clip) {
  DrawGlyphButton(target, box, enabled, clip,
                  [&](int dx, int dy, Pixel colour) { DrawArrow(target, box, up, dx, dy, colour, clip); });
}

}  // namespace

void DrawVerticalScrollBar(Bitmap& target, const Rect& r, const ScrollLook& look, const Rect& clip) {
  const ScrollLayout l = LayOut(r, look);
  if (r.empty()) return;
  const Rect c = r.intersect(clip);
  FillDither(target, l.track, kButtonHighlight, kButtonFace, c);
  DrawArrowButton(target, l.up, true, l.active, c);
  DrawArrowButton(target, l.down, false, l.active, c);
  if (!l.thumb.empty()) {
    target.fill(Inset(l.thumb, kEdge), kButtonFace, c);
    DrawRaisedEdge(target, l.thumb, c);
  }
}

ScrollHit HitVerticalScrollBar(const Rect& r, const ScrollLook& look, int x, int y) {
  const ScrollLayout l = LayOut(r, look);
  if (!r.contains(x, y) || !l.active) return ScrollHit::None;
  if (l.up.contains(x, y)) return ScrollHit::LineUp;
  if (l.down.contains(x, y)) return ScrollHit::LineDown;
  // With a track too short for a thumb, only the arrows respond.
  if (l.thumb.empty()) return ScrollHit::None;
  if (l.thumb.contains(x, y)) return ScrollHit::Thumb;
  return y < l.thumb.top ? ScrollHit::PageUp : ScrollHit::PageDown;
}

Rect VerticalThumbRect(const Rect& r, const ScrollLook& look) { return LayOut(r, look).thumb; }

int VerticalPositionForThumb(const Rect& r, const ScrollLook& look, int thumb_top) {
  const ScrollLayout l = LayOut(r, look);
  // The inner max keeps clamp's bounds in order when the page exceeds the range.
  if (l.thumb.empty()) return std::clamp(look.position, 0, std::max(0, Travel(look)));
  const int span = l.track.height - l.thumb.height;
  // A thumb that fills the track cannot move, and the division below needs a positive span.
  if (span <= 0) return 0;
  const std::int64_t offset = std::clamp(thumb_top - l.track.top, 0, span);
  return static_cast<int>((offset * Travel(look) + span / 2) / span);
}

}  // namespace forms::look
