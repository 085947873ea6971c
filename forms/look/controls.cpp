/*
 * Paints command buttons and group frames from a look struct. Both fill their rectangle with the
 * back colour first, then draw the edge, then the caption, so later steps cover earlier ones; an
 * empty rectangle draws nothing.
 */
#include "forms/look/classic.h"
#include "forms/look/paint.h"

namespace forms::look {

namespace {

constexpr int kFocusInset = 4;
constexpr int kGroupCaptionLeft = 8;
constexpr int kGroupCaptionGap = 2;

}  // namespace

void DrawCommandButton(Bitmap& target, const Rect& r, const ButtonLook& look, FontEngine& fonts,
                       const Rect& clip) {
  if (r.empty()) return;
  const Rect area = r.intersect(clip);
  target.fill(r, look.back, clip);

  // The default button, and any button holding the focus, gets a black ring outside its edge.
  const bool ringed = look.is_default || look.focused || look.pressed;
  // The ring takes the outermost pixel, so the edge moves in by one to stay visible.
  const Rect edge = ringed ? Inset(r, 1) : r;
  if (ringed) DrawBox(target, r, kDarkShadow, kDarkShadow, clip);
  if (look.pressed) DrawBox(target, edge, kButtonShadow, kButtonShadow, clip);
  else DrawRaisedEdge(target, edge, clip);

  if (!look.caption.empty()) {
    // A pressed button's caption moves one pixel right and down.
    const int shift = look.pressed ? 1 : 0;
    const int x = r.left + (r.width - fonts.TextWidth(look.font, look.caption)) / 2 + shift;
    const int y = r.top + (r.height - fonts.Metrics(look.font).height()) / 2 + shift;
    // The caption's area leaves out the edge lines, so long text does not run over them.
    const Rect inside = Inset(edge, kEdge).intersect(area);
    if (look.enabled) DrawTextIn(fonts, target, inside, clip, x, y, look.font, look.text, look.caption);
    else DrawEmbossedText(fonts, target, inside, clip, x, y, look.font, look.caption);
  }

  if (look.focused) DrawFocusRect(target, Inset(r, kFocusInset), clip);
}

void DrawGroupFrame(Bitmap& target, const Rect& r, const GroupLook& look, FontEngine& fonts,
                    const Rect& clip) {
  if (r.empty()) return;
  target.fill(r, look.back, clip);
  const int text_height = fonts.Metrics(look.font).height();
  // Half the text height down: with text 13 high the line starts 6 rows below r.top.
  const int line = r.top + text_height / 2;
  DrawEtchedRect(target, {r.left, line, r.width, r.bottom() - line}, clip);
  if (look.caption.empty()) return;

  const int x = r.left + kGroupCaptionLeft;
  const int width = fonts.TextWidth(look.font, look.caption);
  // The caption breaks the etched top line, so it sits on the frame's back colour.
  const Rect gap{x - kGroupCaptionGap, line, width + 2 * kGroupCaptionGap, 2};
  // A caption 40 wide clears 44 columns from r.left + 6; the inset keeps a long one from wiping
  // the frame's outer columns.
  target.fill(gap.intersect(Inset(r, 1)), look.back, clip);
  DrawTextIn(fonts, target, r, clip, x, r.top, look.font, look.caption_colour, look.caption);
}

}  // namespace forms::look
