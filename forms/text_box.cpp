/*
 * Lays out, paints and edits the text of a box with an optional scroll bar. Layout cuts text_ into
 * lines_, each a start and a length within it, and the painting, mouse and key code work on those
 * lines, so Layout has to run before lines_ or line_height_ is used. The caret and the anchor are
 * offsets into text_ and the selection lies between them. A change of text sets layout_width_ to
 * -1, which makes the next Layout start afresh.
 */
#include <algorithm>

#include "forms/controls.h"
#include "forms/form.h"
#include "forms/host.h"
#include "forms/look/classic.h"
#include "forms/runtime.h"

namespace forms {

namespace {
constexpr int kMargin = 1;  // pixels between the edge and the text
}

TextBox::TextBox(Container& parent, const TextBoxDesc& desc)
    : Control(parent, desc.name, desc.left, desc.top, desc.width, desc.height),
      text_(desc.text),
      multi_line_(desc.multi_line),
      scroll_bar_(desc.vertical_scroll_bar && desc.multi_line),
      locked_(desc.locked) {
  SetTabIndex(desc.tab_index);
}

void TextBox::set_Text(const std::string& text) {
  text_ = text;
  caret_ = anchor_ = 0;
  top_line_ = 0;
  // TextArea never gives a negative width, so -1 cannot match and the next Layout breaks the new
  // text into lines.
  layout_width_ = -1;
  Invalidate();
}

void TextBox::set_ForeColor(Color c) {
  fore_color_ = c;
  Invalidate();
}

FontFace TextBox::Face() const {
  const Runtime& rt = form().runtime();
  return {font_.name, rt.PointsToPixels(font_.size), font_.bold, font_.italic};
}

Rect TextBox::TextArea() const {
  const Rect r = PixelRect();
  const int inset = look::kEdge + kMargin;
  const int bar = scroll_bar_ ? look::kScrollBarWidth : 0;
  // Relative to the control's own corner, not the window's; Paint shifts it by the control's
  // position. The limit of 0 keeps a tiny box from getting a negative size.
  return {inset, inset, std::max(0, r.width - 2 * inset - bar), std::max(0, r.height - 2 * inset)};
}

// Lines break at CR LF, CR or LF and, in a multi-line box, wrap at word boundaries.
void TextBox::Layout() {
  const Rect area = TextArea();
  // Line breaks depend on the width alone, so a change of height needs no new layout. Anything
  // else that alters the lines must reset layout_width_.
  if (layout_width_ == area.width) return;
  layout_width_ = area.width;
  FontEngine& fonts = form().runtime().host().Fonts();
  const FontFace face = Face();
  line_height_ = std::max(1, fonts.Metrics(face).height());
  lines_.clear();
  const int n = static_cast<int>(text_.size());
  int start = 0;
  while (start <= n) {
    int end = start;
    while (end < n && text_[end] != '\r' && text_[end] != '\n') ++end;
    // Wrap [start, end) into pieces no wider than the area.
    int piece = start;
    // Example with room for four equal characters: "ab cd" stops fitting at offset 4 with the last
    // blank at 2, so the cut is at 3. That gives "ab " with its blank, then "cd".
    while (multi_line_ && piece < end &&
           fonts.TextWidth(face, std::string_view(text_).substr(piece, end - piece)) > area.width) {
      int fit = piece;
      int last_blank = -1;
      while (fit < end &&
             fonts.TextWidth(face, std::string_view(text_).substr(piece, fit + 1 - piece)) <= area.width) {
        if (text_[fit] == ' ') last_blank = fit;
        ++fit;
      }
      // Without a blank the word is cut where it stops fitting. At least one character is taken
      // even if none fits, or the loop would never end.
      const int cut = last_blank >= piece ? last_blank + 1 : std::max(fit, piece + 1);
      lines_.push_back({piece, cut - piece});
      piece = cut;
    }
    lines_.push_back({piece, end - piece});
    if (end >= n) break;
    start = end + ((text_[end] == '\r' && end + 1 < n && text_[end + 1] == '\n') ? 2 : 1);
    // A break at the very end opens an empty last line for the caret: "a" with CR LF gives the
    // lines {0, 1} and {3, 0}. Empty text gives the single line {0, 0}, so lines_ is never empty
    // after Layout.
    if (start == n) {
      lines_.push_back({n, 0});
      break;
    }
  }
}

// Counts whole lines only, but at least one, so paging moves even in a box lower than a line.
// line_height_ comes from Layout.
int TextBox::VisibleLines() const { return std::max(1, TextArea().height / line_height_); }

int TextBox::LineOf(int offset) const {
  int line = 0;
  // The last line starting at or before the offset wins, so a caret exactly at a wrap point
  // belongs to the lower line.
  for (int i = 0; i < static_cast<int>(lines_.size()); ++i)
    if (lines_[i].start <= offset) line = i;
  return line;
}

int TextBox::OffsetAt(int x, int y) {
  Layout();
  const Rect area = TextArea();
  // A point above or below the lines is taken as the first or last line, which lets a drag leave
  // the box.
  const int line = std::clamp(top_line_ + (y - area.top) / line_height_, 0,
                              static_cast<int>(lines_.size()) - 1);
  const Line& l = lines_[line];
  FontEngine& fonts = form().runtime().host().Fonts();
  const FontFace face = Face();
  int best = l.start;
  for (int i = 0; i <= l.length; ++i) {
    const int w = fonts.TextWidth(face, std::string_view(text_).substr(l.start, i));
    // Stops at the last character boundary at or left of the point, so a click on the right half
    // of a letter still puts the caret before it.
    if (w > x - area.left) break;
    best = l.start + i;
  }
  return best;
}

void TextBox::ScrollTo(int line) {
  // The last page stays full: with 10 lines and 4 visible, the top line goes no further than 6.
  const int max_top = std::max(0, static_cast<int>(lines_.size()) - VisibleLines());
  const int next = std::clamp(line, 0, max_top);
  if (next != top_line_) {
    top_line_ = next;
    Invalidate();
  }
}

void TextBox::ScrollToCaret() {
  const int line = LineOf(caret_);
  if (line < top_line_) ScrollTo(line);
  else if (line >= top_line_ + VisibleLines()) ScrollTo(line - VisibleLines() + 1);
}

void TextBox::MoveCaret(int offset, bool extend) {
  caret_ = std::clamp(offset, 0, static_cast<int>(text_.size()));
  // Leaving the anchor where it is makes the selection grow or shrink with the caret; moving it
  // along drops the selection.
  if (!extend) anchor_ = caret_;
  ScrollToCaret();
  Invalidate();
}

std::string TextBox::SelectedText() const { return text_.substr(SelStart(), SelLength()); }

void TextBox::FocusChanged() {
  // Taking the focus by the keyboard selects the whole text, as the classic box does.
  if (form().focused() == this && !focus_set_by_mouse_) {
    anchor_ = 0;
    caret_ = static_cast<int>(text_.size());
  }
  focus_set_by_mouse_ = false;
  Invalidate();
}

void TextBox::Paint(Bitmap& image, const Rect& at, const Rect& clip, PaintContext& ctx) {
  Layout();
  look::DrawSunkenEdge(image, at, clip);
  const Rect inner{at.left + look::kEdge, at.top + look::kEdge, at.width - 2 * look::kEdge,
                   at.height - 2 * look::kEdge};
  image.fill(inner.intersect(clip), look::kWindowBack);
  const Rect area = TextArea().offset(at.left, at.top);
  const Rect text_clip = area.intersect(clip);
  const FontFace face = Face();
  const bool focused = form().focused() == this;
  const int sel_lo = SelStart(), sel_hi = SelStart() + SelLength();
  for (int i = top_line_; i < static_cast<int>(lines_.size()); ++i) {
    const int y = area.top + (i - top_line_) * line_height_;
    if (y >= area.bottom()) break;
    const Line& l = lines_[i];
    const std::string_view line = std::string_view(text_).substr(l.start, l.length);
    ctx.fonts.DrawText(image, text_clip, area.left, y, face, ToPixel(fore_color_), line);
    const int lo = std::max(sel_lo, l.start), hi = std::min(sel_hi, l.start + l.length);
    if (focused && lo < hi) {
      const int x0 = area.left + ctx.fonts.TextWidth(face, line.substr(0, lo - l.start));
      const int x1 = area.left + ctx.fonts.TextWidth(face, line.substr(0, hi - l.start));
      const Rect sel{x0, y, x1 - x0, line_height_};
      image.fill(sel, look::kHighlight, text_clip);
      // The whole line is drawn again from its own left edge, clipped to the selection, so the
      // highlighted letters fall exactly on those drawn before.
      ctx.fonts.DrawText(image, sel.intersect(text_clip), area.left, y, face, look::kHighlightText, line);
    }
  }
  if (scroll_bar_) {
    const Rect bar{inner.right() - look::kScrollBarWidth, inner.top, look::kScrollBarWidth, inner.height};
    look::DrawVerticalScrollBar(image, bar, {static_cast<int>(lines_.size()), VisibleLines(), top_line_, true}, clip);
  }
}

void TextBox::MouseDown(int x, int y, int button, int shift) {
  if (button != kLeftButton) return;
  Layout();
  const Rect r = PixelRect();
  // The bar's place must match the one Paint uses, here in the control's own coordinates. A press
  // on it scrolls without moving the caret or taking the focus.
  if (scroll_bar_ && x >= r.width - look::kEdge - look::kScrollBarWidth) {
    const Rect bar{r.width - look::kEdge - look::kScrollBarWidth, look::kEdge, look::kScrollBarWidth,
                   r.height - 2 * look::kEdge};
    const look::ScrollLook sl{static_cast<int>(lines_.size()), VisibleLines(), top_line_, true};
    switch (look::HitVerticalScrollBar(bar, sl, x, y)) {
      case look::ScrollHit::LineUp: ScrollTo(top_line_ - 1); break;
      case look::ScrollHit::LineDown: ScrollTo(top_line_ + 1); break;
      case look::ScrollHit::PageUp: ScrollTo(top_line_ - VisibleLines()); break;
      case look::ScrollHit::PageDown: ScrollTo(top_line_ + VisibleLines()); break;
      default: break;
    }
    return;
  }
  // The flag is up while the focus moves so that FocusChanged does not select the whole text on a
  // click. It is lowered again afterwards, since one left over would spoil the next focus taken by
  // keyboard.
  focus_set_by_mouse_ = true;
  form().SetFocus(this);
  focus_set_by_mouse_ = false;
  MoveCaret(OffsetAt(x, y), (shift & kShift) != 0);
  selecting_ = true;
}

void TextBox::MouseMove(int x, int y, int buttons, int shift) {
  if (selecting_ && (buttons & kLeftButton)) MoveCaret(OffsetAt(x, y), true);
  Control::MouseMove(x, y, buttons, shift);
}

void TextBox::MouseUp(int, int, int button, int) {
  if (button == kLeftButton) selecting_ = false;
}

void TextBox::Wheel(int notches) {
  Layout();
  // Three lines a notch, a positive count scrolling towards the start; ScrollTo keeps the result
  // in range.
  ScrollTo(top_line_ - 3 * notches);
}

bool TextBox::KeyDown(int key, int shift) {
  Layout();
  const bool extend = (shift & kShift) != 0;
  const int line = LineOf(caret_);
  const int column = caret_ - lines_[line].start;
  auto to_line = [&](int target) {
    target = std::clamp(target, 0, static_cast<int>(lines_.size()) - 1);
    // The column is taken from the caret at each key press. From column 10, a move to a line of 4
    // characters lands at 4, and the next move starts from 4.
    MoveCaret(lines_[target].start + std::min(column, lines_[target].length), extend);
  };
  const bool ctrl = (shift & kCtrl) != 0;
  switch (key) {
    case vk::Left: MoveCaret(caret_ - 1, extend); return true;
    case vk::Right: MoveCaret(caret_ + 1, extend); return true;
    case vk::Up: to_line(line - 1); return true;
    case vk::Down: to_line(line + 1); return true;
    case vk::PageUp: to_line(line - VisibleLines()); return true;
    case vk::PageDown: to_line(line + VisibleLines()); return true;
    case vk::Home: MoveCaret(ctrl ? 0 : lines_[line].start, extend); return true;
    case vk::End:
      MoveCaret(ctrl ? static_cast<int>(text_.size()) : lines_[line].start + lines_[line].length, extend);
      return true;
    case 'C':
    case vk::Insert:
      if (ctrl && SelLength() > 0) form().runtime().host().SetClipboardText(SelectedText());
      // Copying works in a locked box too. Without Ctrl the key is reported as not handled.
      return ctrl;
    case vk::Delete:
      // With nothing selected, the character after the caret becomes the selection, and
      // KeyChar(0x7F) then erases it without inserting anything. At the end of the text nothing
      // happens.
      if (!locked_ && SelLength() == 0 && caret_ < static_cast<int>(text_.size())) anchor_ = caret_ + 1;
      if (!locked_ && SelLength() > 0) KeyChar(0x7F);
      return true;
    default: return false;
  }
}

bool TextBox::KeyChar(unsigned ch) {
  if (ch == '\t' || ch == '\r' || ch == 27 || (ch < 32 && ch != 8)) return false;
  if (locked_) return true;  // typing, deleting and pasting change nothing
  // Backspace selects the character before the caret and lets the erase below remove it: with the
  // caret at 5, the anchor goes to 4, one character is erased at 4 and the caret ends there. An
  // existing selection is erased as it is.
  if (ch == 8 && SelLength() == 0 && caret_ > 0) anchor_ = caret_ - 1;
  const int lo = SelStart();
  text_.erase(lo, SelLength());
  if (ch >= 32 && ch != 0x7F) text_.insert(text_.begin() + lo, static_cast<char>(ch));
  caret_ = anchor_ = lo + ((ch >= 32 && ch != 0x7F) ? 1 : 0);
  layout_width_ = -1;
  Invalidate();
  return true;
}

}  // namespace forms
