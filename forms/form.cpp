/*
 * Holds a window's state and turns it into one outer image, frame and title bar included.
 * ClientInImage works out where the client area lies, and Spec, ScreenRect, Render and the
 * reported size build on it. Render paints anew when the window is dirty or has no image yet, and
 * HitTest walks the controls in the opposite order, so the control drawn on top is the one found.
 * Focus changes go through SetFocus, which tells both controls and marks the window dirty.
 */
#include "forms/form.h"

#include <algorithm>

#include "forms/look/classic.h"
#include "forms/runtime.h"

namespace forms {

FontFace PaintContext::Face(const FontDesc& font) const {
  // Points become pixels by way of twips, 20 to the point: 9 points at 15 twips per pixel are 9 *
  // 20 / 15 = 12 pixels. Writing 20.0 keeps fractions, so 8 points give about 10.67.
  return {font.name, font.size * 20.0 / twips_per_pixel, font.bold, font.italic};
}

Form::Form(Runtime& runtime, const FormDesc& desc)
    : runtime_(runtime),
      name_(desc.name),
      caption_(desc.caption),
      border_(desc.border),
      control_box_(desc.control_box),
      min_button_(desc.min_button),
      max_button_(desc.max_button),
      state_(desc.window_state),
      back_color_(desc.back_color),
      picture_(desc.picture),
      icon_(desc.icon ? desc.icon : runtime.DefaultIcon()),
      key_preview_(desc.key_preview),
      show_in_taskbar_(desc.show_in_taskbar),
      scale_mode_(desc.scale_mode),
      client_px_{runtime.ToPixels(desc.width), runtime.ToPixels(desc.height)},
      hwnd_(runtime.NewWindowHandle()) {
  // The stored place is the client area's; the window's own place is its outer corner.
  const Rect client = ClientInImage();
  // ClientInImage reads the border, caption, buttons, state and client size, all set by the
  // initialisers above. With a client area 4 pixels in at 15 twips each, a stored left of 600
  // becomes 540.
  left_ = desc.left - runtime.ToTwips(client.left);
  top_ = desc.top - runtime.ToTwips(client.top);
}

Form::~Form() = default;

// No title bar with an empty caption and no control box or buttons.
bool Form::HasTitleBar() const {
  return border_ != BorderStyle::None && (!caption_.empty() || control_box_ || min_button_ || max_button_);
}

void Form::RemoveTimer(Timer* t) { timers_.erase(std::remove(timers_.begin(), timers_.end(), t), timers_.end()); }

std::vector<Control*> Form::AllControls() const {
  std::vector<Control*> out;
  std::function<void(const Container&)> walk = [&](const Container& c) {
    for (Control* child : c.children()) {
      out.push_back(child);
      if (auto* frame = dynamic_cast<Frame*>(child)) walk(*frame);
    }
  };
  walk(*this);
  return out;
}

WindowSpec Form::Spec() const {
  WindowSpec s;
  s.title = caption_;
  s.border = border_;
  s.title_bar = HasTitleBar();
  s.close_box = control_box_;
  s.min_box = control_box_ && min_button_;
  s.max_box = control_box_ && max_button_;
  s.maximized = state_ == WindowState::Maximized;
  s.in_taskbar = show_in_taskbar_;
  s.icon = icon_ ? &icon_->bitmap() : nullptr;
  s.outer = ScreenRect();
  const Rect c = ClientInImage();
  s.client = c.offset(s.outer.left, s.outer.top);
  return s;
}

Rect Form::ClientInImage() const {
  look::FrameLook l;
  l.border = border_;
  l.title_bar = HasTitleBar();
  const FrameMetrics m = runtime_.host().Frames();
  const int frame = look::FrameThickness(l, m);
  const int caption = look::CaptionHeight(l, m);
  if (state_ == WindowState::Maximized) {
    // A maximised window's frame lies beyond the screen's edges; its client area fills the rest.
    const Size screen = runtime_.host().Screen().pixels;
    return {frame, frame + caption, screen.width, screen.height - caption};
  }
  return {frame, frame + caption, client_px_.width, client_px_.height};
}

Rect Form::ScreenRect() const {
  const Rect c = ClientInImage();
  // c.left is the frame's thickness and c.top adds the title bar, so the height needs c.left once
  // more for the bottom edge. Maximised on a 640 x 480 screen with frame 4 and caption 19, the
  // client is {4, 23, 640, 461} and the result {-4, -4, 648, 488}.
  const int w = c.width + 2 * c.left;
  const int h = c.height + c.top + c.left;
  if (state_ == WindowState::Maximized) return {-c.left, -c.left, w, h};
  return {runtime_.ToPixels(left_), runtime_.ToPixels(top_), w, h};
}

double Form::Left() const {
  return state_ == WindowState::Maximized ? runtime_.ToTwips(ScreenRect().left) : left_;
}
double Form::Top() const {
  return state_ == WindowState::Maximized ? runtime_.ToTwips(ScreenRect().top) : top_;
}
double Form::Width() const { return runtime_.ToTwips(ScreenRect().width); }
double Form::Height() const { return runtime_.ToTwips(ScreenRect().height); }

// Passes the stored top_ rather than Top(), which for a maximised window would overwrite the
// restore place with the screen's.
void Form::set_Left(double twips) { Move(twips, top_); }
void Form::set_Top(double twips) { Move(left_, twips); }

void Form::Move(double left, double top) {
  left_ = left;
  top_ = top;
  runtime_.Moved(*this);
}

const Bitmap& Form::Render(PaintContext& ctx) {
  if (!dirty_ && !image_.empty()) return image_;
  const WindowSpec spec = Spec();
  look::FrameLook l = look::FrameLookOf(spec);
  l.active = active_;
  if (image_.size() != Size{spec.outer.width, spec.outer.height})
    image_ = Bitmap(spec.outer.width, spec.outer.height);
  look::DrawNonClient(image_, l, runtime_.host().Frames(), ctx.fonts, ctx.twips_per_pixel);
  const Rect client = ClientInImage();
  image_.fill(client, ToPixel(back_color_));
  if (picture_) image_.blit(picture_->bitmap(), picture_->bitmap().bounds(), client.left, client.top, client);

  // Light controls first, windowed ones above them; a frame's children inside the frame.
  std::function<void(const Container&, Point, const Rect&)> paint = [&](const Container& c, Point origin,
                                                                         const Rect& clip) {
    for (int pass = 0; pass < 2; ++pass)
      for (Control* child : c.children()) {
        if (!child->Visible() || child->Windowed() != (pass == 1)) continue;
        const Rect at = child->PixelRect().offset(origin.x, origin.y);
        child->Paint(image_, at, clip, ctx);
        // Children are placed from the frame's corner and cut to the part of the frame that is
        // itself visible. With the client at (4, 23), a frame at (10, 20) lands at (14, 43) and
        // its child at (5, 5) at (19, 48).
        if (auto* frame = dynamic_cast<Frame*>(child)) paint(*frame, {at.left, at.top}, at.intersect(clip));
      }
  };
  paint(*this, {client.left, client.top}, client);
  dirty_ = false;
  return image_;
}

Control* Form::HitTest(int x, int y) const {
  std::function<Control*(const Container&, int, int)> hit = [&](const Container& c, int px, int py) -> Control* {
    for (int pass = 1; pass >= 0; --pass)
      for (auto it = c.children().rbegin(); it != c.children().rend(); ++it) {
        Control* child = *it;
        if (!child->Visible() || child->Windowed() != (pass == 1)) continue;
        const Rect r = child->PixelRect();
        if (!r.contains(px, py)) continue;
        // The frame's children are tried first, in the frame's own coordinates; a point that hits
        // none of them belongs to the frame. Disabled controls are found too.
        if (auto* frame = dynamic_cast<Frame*>(child))
          if (Control* inner = hit(*frame, px - r.left, py - r.top)) return inner;
        return child;
      }
    return nullptr;
  };
  return hit(*this, x, y);
}

void Form::SetFocus(Control* c) {
  if (c == focused_) return;
  Control* old = focused_;
  // Set before the calls, so a control that looks up focused() in FocusChanged sees the new state.
  focused_ = c;
  if (old) old->FocusChanged();
  if (c) c->FocusChanged();
  Invalidate();
}

void Form::FocusNext(bool backwards) {
  std::vector<Control*> order;
  for (Control* c : AllControls())
    if (c->CanFocus()) order.push_back(c);
  if (order.empty()) return;
  std::stable_sort(order.begin(), order.end(),
                   [](Control* a, Control* b) { return a->TabIndex() < b->TabIndex(); });
  auto it = std::find(order.begin(), order.end(), focused_);
  size_t i = it == order.end() ? 0 : static_cast<size_t>(it - order.begin());
  // Adding size - 1 steps back without taking the unsigned index below 0: of three controls, 0
  // goes to (0 + 2) % 3 = 2. When the focused control is not in the list, i stays 0 in both
  // directions.
  if (it != order.end()) i = backwards ? (i + order.size() - 1) % order.size() : (i + 1) % order.size();
  SetFocus(order[i]);
}

void Form::FocusFirst() {
  Control* first = nullptr;
  for (Control* c : AllControls())
    if (c->CanFocus() && (!first || c->TabIndex() < first->TabIndex())) first = c;
  SetFocus(first);
}

CommandButton* Form::DefaultButton() const {
  for (Control* c : AllControls())
    if (auto* b = dynamic_cast<CommandButton*>(c); b && b->IsDefault() && b->Visible() && b->Enabled()) return b;
  return nullptr;
}

CommandButton* Form::CancelButton() const {
  for (Control* c : AllControls())
    if (auto* b = dynamic_cast<CommandButton*>(c); b && b->IsCancel() && b->Visible() && b->Enabled()) return b;
  return nullptr;
}

void Form::ControlGone(Control* c) {
  if (captured_ == c) captured_ = nullptr;
  // A control that can no longer take focus is not in the order, so FocusNext picks the first that
  // can. If none can, or c is the only one, focus is still on c and the next line clears it.
  if (focused_ == c) FocusNext(false);
  if (focused_ == c) SetFocus(nullptr);
}

}  // namespace forms
