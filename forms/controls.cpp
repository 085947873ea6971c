/*
 * Gives the controls their pixel geometry, their painting and their response to mouse and keys.
 * Positions are held in twips and converted when asked for; a change of state calls Invalidate,
 * which goes to the form, and Paint later draws from the current fields. Mouse positions are
 * pixels relative to the control, so hit tests compare them with the size of PixelRect. Timers are
 * not painted: they register with the form and keep the host time at which they next fall due.
 */
#include "forms/controls.h"

#include "forms/error.h"
#include "forms/form.h"
#include "forms/look/classic.h"
#include "forms/runtime.h"
#include "forms/text_lines.h"

namespace forms {

// --- Control ---

Control::Control(Container& parent, std::string name, double left, double top, double width,
                 double height)
    : parent_(parent), name_(std::move(name)), left_(left), top_(top), width_(width), height_(height) {
  // The parent receives this pointer while the derived part is not yet built, so a virtual call
  // made from Adopt would not reach the derived class.
  parent.Adopt(this);
}

void Control::set_Visible(bool v) {
  if (visible_ == v) return;
  visible_ = v;
  // The form is told only when a control is hidden, or disabled below, not when it returns.
  if (!v) form().ControlGone(this);
  Invalidate();
}

void Control::set_Enabled(bool e) {
  if (enabled_ == e) return;
  enabled_ = e;
  if (!e) form().ControlGone(this);
  Invalidate();
}

Rect Control::PixelRect() const {
  const Runtime& rt = form().runtime();
  // Width() and Height() are called instead of reading the fields, because Image leaves those at
  // zero and answers from its picture.
  return {rt.ToPixels(left_), rt.ToPixels(top_), rt.ToPixels(Width()), rt.ToPixels(Height())};
}

Rect Control::ClientRect() const {
  Rect r = PixelRect();
  // PixelRect is relative to the parent, so each enclosing frame adds its own offset through the
  // recursion: a control at 5 in a frame at 20 inside a frame at 30 lands at 55. A parent that is
  // not a frame adds nothing.
  if (auto* frame = dynamic_cast<const Frame*>(&parent_)) {
    const Rect p = frame->ClientRect();
    r = r.offset(p.left, p.top);
  }
  return r;
}

void Control::Invalidate() { form().Invalidate(); }

void Control::MouseDown(int, int, int, int) {}
void Control::MouseUp(int, int, int, int) {}
void Control::MouseMove(int x, int y, int buttons, int shift) {
  if (OnMouseMove) {
    const double tpp = form().runtime().TwipsPerPixel();
    // Handlers expect twips: at 15 twips per pixel, x = 10 is reported as 150.
    OnMouseMove(buttons, shift, static_cast<float>(x * tpp), static_cast<float>(y * tpp));
  }
}

// --- Image ---

Image::Image(Container& parent, const ImageDesc& desc)
    : Control(parent, desc.name, desc.left, desc.top, 0, 0), picture_(desc.picture) {}

double Image::Width() const {
  return picture_ ? form().runtime().ToTwips(picture_->size().width) : 0.0;
}
double Image::Height() const {
  return picture_ ? form().runtime().ToTwips(picture_->size().height) : 0.0;
}

void Image::Paint(Bitmap& image, const Rect& at, const Rect& clip, PaintContext&) {
  if (picture_) image.blit(picture_->bitmap(), picture_->bitmap().bounds(), at.left, at.top, clip);
}

void Image::MouseDown(int, int, int button, int) {
  if (button == kLeftButton) pressed_ = true;
}

void Image::MouseUp(int x, int y, int button, int) {
  const bool was_pressed = pressed_;
  // Cleared on the release of any button, so letting go of another button while the left one is
  // down cancels the click.
  pressed_ = false;
  if (button != kLeftButton || !was_pressed) return;
  const Rect r = PixelRect();
  if (x >= 0 && y >= 0 && x < r.width && y < r.height && OnClick) OnClick();
}

// --- Label ---

Label::Label(Container& parent, const LabelDesc& desc)
    : Control(parent, desc.name, desc.left, desc.top, desc.width, desc.height),
      caption_(desc.caption),
      fore_color_(desc.fore_color),
      back_color_(desc.back_color),
      transparent_(desc.transparent),
      alignment_(desc.alignment),
      font_(desc.font) {}

void Label::set_Caption(const std::string& c) {
  caption_ = c;
  Invalidate();
}

void Label::Paint(Bitmap& image, const Rect& at, const Rect& clip, PaintContext& ctx) {
  // Text is clipped to the label as well as to `clip`, so long lines and surplus rows do not spill
  // over.
  const Rect inner = at.intersect(clip);
  if (!transparent_) image.fill(inner, ToPixel(back_color_));
  if (caption_.empty()) return;
  const FontFace face = ctx.Face(font_);
  const int line_height = ctx.fonts.Metrics(face).height();
  int y = at.top;
  for (const std::string& line : SplitLines(caption_)) {
    const int w = ctx.fonts.TextWidth(face, line);
    int x = at.left;
    // A line wider than the label gets a negative margin and loses both ends: width 100 with text
    // 130 starts at -15.
    if (alignment_ == Alignment::Center) x = at.left + (at.width - w) / 2;
    if (alignment_ == Alignment::Right) x = at.right() - w;
    ctx.fonts.DrawText(image, inner, x, y, face, ToPixel(fore_color_), line);
    y += line_height;
  }
}

// --- PictureBox ---

PictureBox::PictureBox(Container& parent, const PictureBoxDesc& desc)
    : Control(parent, desc.name, desc.left, desc.top, desc.width, desc.height),
      Surface(parent.form().runtime()),
      border_(desc.border) {
  set_Visible(desc.visible);
  SetTabIndex(desc.tab_index);
  set_AutoRedraw(desc.auto_redraw);
  set_FillColor(desc.fill_color);
  set_ForeColor(desc.fore_color);
  set_Font(desc.font);
  set_scale_mode(desc.scale_mode);
  const Rect r = PixelRect();
  const int edge = border_ ? look::kEdge : 0;
  // The drawing surface excludes the border on both sides; a box smaller than its two edges gets
  // an empty surface, not a negative size.
  SetInnerPixels({std::max(0, r.width - 2 * edge), std::max(0, r.height - 2 * edge)});
  set_BackColor(desc.back_color);
}

PictureBox::~PictureBox() = default;

void PictureBox::Paint(Bitmap& image, const Rect& at, const Rect& clip, PaintContext&) {
  if (border_) look::DrawSunkenEdge(image, at, clip);
  const int edge = border_ ? look::kEdge : 0;
  const Rect inner{at.left + edge, at.top + edge, at.width - 2 * edge, at.height - 2 * edge};
  // Clipping to `inner` keeps the surface from painting over the sunken edge.
  image.blit(pixels(), pixels().bounds(), inner.left, inner.top, inner.intersect(clip));
}

void PictureBox::MouseDown(int, int, int, int) { form().SetFocus(this); }

// A refresh of the box goes through the runtime for the form as a whole.
void PictureBox::OnRefresh() { form().runtime().Refresh(form()); }

// --- CommandButton ---

CommandButton::CommandButton(Container& parent, const CommandButtonDesc& desc)
    : Control(parent, desc.name, desc.left, desc.top, desc.width, desc.height),
      caption_(desc.caption),
      is_default_(desc.is_default),
      cancel_(desc.cancel),
      font_(desc.font) {
  SetTabIndex(desc.tab_index);
}

void CommandButton::Paint(Bitmap& image, const Rect& at, const Rect& clip, PaintContext& ctx) {
  look::ButtonLook l;
  l.caption = caption_;
  l.font = ctx.Face(font_);
  l.pressed = pressed_;
  l.focused = form().focused() == this;
  // The focused button carries the default outline; with no button focused, the default one.
  l.is_default = l.focused || (is_default_ && dynamic_cast<CommandButton*>(form().focused()) == nullptr);
  l.enabled = Enabled();
  look::DrawCommandButton(image, at, l, ctx.fonts, clip);
}

void CommandButton::MouseDown(int, int, int button, int) {
  if (button != kLeftButton) return;
  form().SetFocus(this);
  // held_ records that the press began on this button and lasts until release; pressed_ records
  // whether it is currently drawn down.
  held_ = pressed_ = true;
  Invalidate();
}

void CommandButton::MouseMove(int x, int y, int buttons, int shift) {
  if (held_) {
    const Rect r = PixelRect();
    const bool inside = x >= 0 && y >= 0 && x < r.width && y < r.height;
    // Repaints only when the pointer crosses the border. Leaving raises the button without ending
    // the hold, and returning pushes it down again.
    if (inside != pressed_) {
      pressed_ = inside;
      Invalidate();
    }
  }
  Control::MouseMove(x, y, buttons, shift);
}

void CommandButton::MouseUp(int x, int y, int button, int) {
  // Without held_, a press begun elsewhere and released over this button would count as a click.
  if (button != kLeftButton || !held_) return;
  held_ = pressed_ = false;
  Invalidate();
  const Rect r = PixelRect();
  // Click comes last, with the state already reset, because a handler may unload the window that
  // owns the button, as cmdOk_Click does; no member is used afterwards.
  if (x >= 0 && y >= 0 && x < r.width && y < r.height) Click();
}

bool CommandButton::KeyChar(unsigned ch) {
  if (ch != ' ') return false;
  // The space key clicks at once, without passing through the held and pressed states.
  Click();
  return true;
}

void CommandButton::Click() {
  if (OnClick) OnClick();
}

// --- Frame ---

Frame::Frame(Container& parent, const FrameDesc& desc)
    : Control(parent, desc.name, desc.left, desc.top, desc.width, desc.height),
      caption_(desc.caption),
      fore_color_(desc.fore_color),
      font_(desc.font) {
  SetTabIndex(desc.tab_index);
}

void Frame::Paint(Bitmap& image, const Rect& at, const Rect& clip, PaintContext& ctx) {
  look::GroupLook l;
  l.caption = caption_;
  l.font = ctx.Face(font_);
  l.caption_colour = ToPixel(fore_color_);
  look::DrawGroupFrame(image, at, l, ctx.fonts, clip);
}

// --- Timer ---

Timer::Timer(Form& form, const TimerDesc& desc)
    : form_(form), name_(desc.name), interval_(desc.interval), enabled_(desc.enabled) {
  // The form is handed a raw pointer that the destructor takes back, so the form must outlive the
  // timer; a timer that is a member of its form meets this.
  form_.AddTimer(this);
  Restart();
}

Timer::~Timer() { form_.RemoveTimer(this); }

void Timer::set_Interval(int ms) {
  // Zero is accepted, and both limits are inclusive. Setting even the same interval again restarts
  // the wait, unlike set_Enabled.
  if (ms < 0 || ms > 65535) Raise(err::InvalidCall);
  interval_ = ms;
  Restart();
}

void Timer::set_Enabled(bool on) {
  // Enabling a timer that already runs must not push back its next tick.
  if (on == enabled_) return;
  enabled_ = on;
  Restart();
}

// A full interval is counted from the present moment, and time already waited is lost.
void Timer::Restart() { due_ = form_.runtime().host().Now() + interval_; }

void Timer::Ticked(std::int64_t now) {
  // Ticks that fell due while a handler ran are not made up: the next lies after `now`.
  due_ += interval_;
  // Skips missed ticks but keeps the rhythm. With interval 10, a due time of 100 and now = 137,
  // due_ is first 110; 27 % 10 leaves 7, so the next tick is 137 + 10 - 7 = 140. The interval must
  // not be zero here, as it is the divisor.
  if (due_ <= now) due_ = now + interval_ - (now - due_) % interval_;
}

}  // namespace forms
