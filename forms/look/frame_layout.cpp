/*
 * Works out where a window's frame, title bar, boxes, icon and caption text lie, in pixels of the
 * window image. FrameThickness and CaptionHeight choose the sizes from the border style;
 * ClientRect and LayOutCaption build on them, and HitNonClient asks both, so a click is judged by
 * the same rectangles that drawing uses.
 */
#include "forms/look/frame_layout.h"

#include <algorithm>

namespace forms::look {

namespace {

constexpr int kIconSize = 16;
constexpr int kBoxInset = 2;   // between the gradient's edges and a caption box
constexpr int kTextGap = 3;    // between the icon (or the bar's left) and the caption text

}  // namespace

bool IsToolWindow(BorderStyle border) {
  return border == BorderStyle::FixedToolWindow || border == BorderStyle::SizableToolWindow;
}

FrameLook FrameLookOf(const WindowSpec& spec) {
  // `active` is not filled in from the spec and stays true until the caller sets it; the icon is a
  // borrowed pointer.
  FrameLook l;
  l.border = spec.border;
  l.title_bar = spec.title_bar;
  l.caption = spec.title;
  l.close_box = spec.close_box;
  l.min_box = spec.min_box;
  l.max_box = spec.max_box;
  l.maximized = spec.maximized;
  l.icon = spec.icon;
  return l;
}

FontFace DialogFont(int twips_per_pixel, bool bold) {
  FontFace face;
  face.name = "MS Sans Serif";
  // 15 twips per pixel is 96 dpi and gives 11 pixels; 12 gives 13.75. Zero or less counts as 15.
  face.pixel_size = 11.0 * 15.0 / (twips_per_pixel > 0 ? twips_per_pixel : 15);
  face.bold = bold;
  return face;
}

int FrameThickness(const FrameLook& look, const FrameMetrics& metrics) {
  switch (look.border) {
    case BorderStyle::None: return 0;
    case BorderStyle::Sizable:
    case BorderStyle::SizableToolWindow: return metrics.sizable_frame;
    default: return metrics.fixed_frame;
  }
}

int CaptionHeight(const FrameLook& look, const FrameMetrics& metrics) {
  if (look.border == BorderStyle::None || !look.title_bar) return 0;
  return IsToolWindow(look.border) ? metrics.tool_caption : metrics.caption;
}

Rect ClientRect(Size outer, const FrameLook& look, const FrameMetrics& metrics) {
  const int frame = FrameThickness(look, metrics);
  const int caption = CaptionHeight(look, metrics);
  return {frame, frame + caption, std::max(0, outer.width - 2 * frame),
          std::max(0, outer.height - 2 * frame - caption)};
}

CaptionLayout LayOutCaption(Size outer, const FrameLook& look, const FrameMetrics& metrics) {
  CaptionLayout l;
  const int frame = FrameThickness(look, metrics);
  const int caption = CaptionHeight(look, metrics);
  if (caption <= 0) return l;
  l.bar = {frame, frame, std::max(0, outer.width - 2 * frame), caption};
  // The title bar's last row is the button-face line above the client area.
  l.gradient = {l.bar.left, l.bar.top, l.bar.width, caption - 1};

  const bool tool = IsToolWindow(look.border);
  // With a 4-pixel frame, a 19-pixel caption and an image 200 wide, the gradient is 18 high and
  // ends at 196, so boxes are 14 high and 16 wide: close starts at 178, max at 160, min at 144,
  // and the text ends at 142.
  const int box_h = l.gradient.height - 2 * kBoxInset;
  const int box_w = box_h + 2;
  int boxes_left = l.gradient.right();
  // Boxes under 3 pixels high are left out, and without a close box there is no min or max either.
  if (look.close_box && box_h >= 3) {
    const int top = l.gradient.top + kBoxInset;
    l.close = {l.gradient.right() - kBoxInset - box_w, top, box_w, box_h};
    boxes_left = l.close.left;
    // Minimise and maximise come as a pair, the one not allowed greyed; tool windows have neither.
    if (!tool && (look.min_box || look.max_box)) {
      l.max = {l.close.left - kBoxInset - box_w, top, box_w, box_h};
      l.min = {l.max.left - box_w, top, box_w, box_h};
      boxes_left = l.min.left;
    }
  }
  // The icon stands for the system menu, which goes with the control box.
  if (!tool && look.close_box && look.icon && !look.icon->empty()) {
    l.icon = {l.bar.left + kBoxInset, l.gradient.top + (l.gradient.height - kIconSize) / 2, kIconSize,
              kIconSize};
    l.text_left = l.icon.right() + kTextGap;
  } else {
    l.text_left = l.bar.left + kTextGap;
  }
  l.text_right = boxes_left - kBoxInset;
  return l;
}

NonClientHit HitNonClient(Size outer, const FrameLook& look, const FrameMetrics& metrics, int x, int y) {
  if (!Rect{0, 0, outer.width, outer.height}.contains(x, y)) return NonClientHit::Outside;
  if (ClientRect(outer, look, metrics).contains(x, y)) return NonClientHit::Client;
  const CaptionLayout l = LayOutCaption(outer, look, metrics);
  // The close box lies within the bar, so it is tested first. The min and max boxes count as
  // caption.
  if (l.close.contains(x, y)) return NonClientHit::CloseBox;
  if (l.bar.contains(x, y)) return NonClientHit::Caption;
  return NonClientHit::Frame;
}

}  // namespace forms::look
