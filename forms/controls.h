// The controls a window holds. Each is built from a small stored description whose fields carry
// the runtime's defaults, so a window's table names only what differs.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "forms/bitmap.h"
#include "forms/color.h"
#include "forms/font.h"
#include "forms/picture.h"
#include "forms/surface.h"

namespace forms {

// Declared by name alone because forms/form.h includes this header; code here can hold references
// to Form but not call into it.
class Form;
class Control;
struct PaintContext;

// Something that holds controls: a window or a frame. Positions of its controls are in twips
// from its top-left corner.
class Container {
 public:
  virtual ~Container() = default;
  virtual Form& form() = 0;
  const std::vector<Control*>& children() const { return children_; }
  // Takes no ownership: the destructor frees no child. The order counts, since Form::Render paints
  // from the start of this list and Form::HitTest searches from its end, so a later control lies
  // above an earlier one of the same kind.
  void Adopt(Control* child) { children_.push_back(child); }

 private:
  std::vector<Control*> children_;
};

using MouseMoveHandler = std::function<void(int button, int shift, float x, float y)>;
using ClickHandler = std::function<void()>;

// Place and size are kept in twips as stored; PixelRect and ClientRect give them in pixels. Form
// drives painting, hit tests and focus through the virtual methods, and each kind of control
// overrides those it needs.
class Control {
 public:
  Control(Container& parent, std::string name, double left, double top, double width, double height);
  virtual ~Control() = default;
  // The parent's list, the focus and the mouse capture all hold a control by address, which a copy
  // would not share.
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& name() const { return name_; }
  Container& parent() const { return parent_; }
  // Climbs the tree: a control in a frame asks the frame, whose form() asks its own parent, until
  // a Form answers with itself.
  Form& form() const { return parent_.form(); }

  double Left() const { return left_; }
  double Top() const { return top_; }
  // Virtual because Image takes its size from its picture; read the size through these, as width_
  // and height_ need not match what is shown.
  virtual double Width() const { return width_; }
  virtual double Height() const { return height_; }
  bool Visible() const { return visible_; }
  void set_Visible(bool v);
  bool Enabled() const { return enabled_; }
  void set_Enabled(bool e);
  int TabIndex() const { return tab_index_; }

  // Pixels covered, relative to the parent's top-left.
  Rect PixelRect() const;
  // Pixels covered, relative to the window's client area.
  Rect ClientRect() const;

  // Windowed controls (boxes, buttons, frames) lie above the light ones (images, labels).
  virtual bool Windowed() const { return true; }
  virtual bool CanFocus() const { return false; }
  // `at` is the control's own area in pixels of the outer window image, `clip` the visible area of
  // what holds it. Form::Render does not narrow `clip` to `at`, so a painter that must stay inside
  // its edges intersects the two.
  virtual void Paint(Bitmap& image, const Rect& at, const Rect& clip, PaintContext& ctx) = 0;

  // Input, in pixels from the control's own top-left.
  virtual void MouseDown(int x, int y, int button, int shift);
  virtual void MouseUp(int x, int y, int button, int shift);
  virtual void MouseMove(int x, int y, int buttons, int shift);
  virtual void Wheel(int notches) { (void)notches; }
  virtual bool KeyDown(int key, int shift) { (void)key; (void)shift; return false; }
  virtual bool KeyChar(unsigned ch) { (void)ch; return false; }
  virtual void FocusChanged() {}

  // Empty until a handler is assigned; calling an empty std::function throws
  // std::bad_function_call, so it has to be tested first.
  MouseMoveHandler OnMouseMove;

 protected:
  void Invalidate();
  void SetTabIndex(int index) { tab_index_ = index; }
  void SetSize(double width, double height) { width_ = width; height_ = height; }

 private:
  // Fixed for life, so the container has to be built before the control and destroyed after it.
  // Among a window's members this puts a frame above the controls inside it.
  Container& parent_;
  std::string name_;
  double left_;
  double top_;
  double width_;
  double height_;
  bool visible_ = true;
  bool enabled_ = true;
  int tab_index_ = 0;
};

// Picture button: shows its picture at the picture's own size, takes no focus.
struct ImageDesc {
  std::string name;
  double left = 0;
  double top = 0;
  const Picture* picture = nullptr;
};

class Image : public Control {
 public:
  Image(Container& parent, const ImageDesc& desc);
  const Picture* picture() const { return picture_; }
  double Width() const override;
  double Height() const override;
  // Puts images in the first paint pass and the last hit-test pass, so a button over an image is
  // drawn above it and found before it.
  bool Windowed() const override { return false; }
  void Paint(Bitmap& image, const Rect& at, const Rect& clip, PaintContext& ctx) override;
  void MouseDown(int x, int y, int button, int shift) override;
  void MouseUp(int x, int y, int button, int shift) override;

  ClickHandler OnClick;

 private:
  const Picture* picture_;
  bool pressed_ = false;
};

enum class Alignment { Left = 0, Right = 1, Center = 2 };

// Sizes are in twips: at 15 to the pixel the default label is 1215 / 15 = 81 pixels wide and 255 /
// 15 = 17 high.
struct LabelDesc {
  std::string name;
  double left = 0;
  double top = 0;
  double width = 1215;
  double height = 255;
  std::string caption;
  Color fore_color = syscolor::ButtonText;
  Color back_color = syscolor::ButtonFace;
  bool transparent = false;
  Alignment alignment = Alignment::Left;
  FontDesc font;
};

class Label : public Control {
 public:
  Label(Container& parent, const LabelDesc& desc);
  const std::string& Caption() const { return caption_; }
  void set_Caption(const std::string& c);
  bool Windowed() const override { return false; }
  void Paint(Bitmap& image, const Rect& at, const Rect& clip, PaintContext& ctx) override;

 private:
  std::string caption_;
  Color fore_color_;
  Color back_color_;
  bool transparent_;
  Alignment alignment_;
  FontDesc font_;
};

struct PictureBoxDesc {
  std::string name;
  double left = 0;
  double top = 0;
  double width = 1215;
  double height = 1215;
  bool visible = true;
  bool border = true;  // the sunken 2-pixel edge
  bool auto_redraw = false;
  Color back_color = syscolor::ButtonFace;
  Color fore_color = syscolor::ButtonText;
  Color fill_color = 0;
  ScaleMode scale_mode = ScaleMode::Twips;
  FontDesc font;
  int tab_index = 0;
};

// The two bases have separate jobs: Control gives it a place in the window, Surface the drawing.
// They meet in OnChanged, which passes the surface's notice on to the control's Invalidate.
class PictureBox : public Control, public Surface {
 public:
  PictureBox(Container& parent, const PictureBoxDesc& desc);
  ~PictureBox() override;
  bool CanFocus() const override { return Visible() && Enabled(); }
  void Paint(Bitmap& image, const Rect& at, const Rect& clip, PaintContext& ctx) override;
  void MouseDown(int x, int y, int button, int shift) override;

 protected:
  void OnChanged() override { Invalidate(); }
  void OnRefresh() override;

 private:
  bool border_;
};

struct CommandButtonDesc {
  std::string name;
  double left = 0;
  double top = 0;
  double width = 1215;
  double height = 495;
  std::string caption;
  // Form::DefaultButton returns the first visible, enabled button with this set, so of two the one
  // listed earlier by AllControls wins. `cancel` works the same way through CancelButton.
  bool is_default = false;
  bool cancel = false;
  FontDesc font;
  int tab_index = 0;
};

class CommandButton : public Control {
 public:
  CommandButton(Container& parent, const CommandButtonDesc& desc);
  const std::string& Caption() const { return caption_; }
  bool IsDefault() const { return is_default_; }
  bool IsCancel() const { return cancel_; }
  bool CanFocus() const override { return Visible() && Enabled(); }
  void Paint(Bitmap& image, const Rect& at, const Rect& clip, PaintContext& ctx) override;
  void MouseDown(int x, int y, int button, int shift) override;
  void MouseUp(int x, int y, int button, int shift) override;
  void MouseMove(int x, int y, int buttons, int shift) override;
  bool KeyChar(unsigned ch) override;
  void FocusChanged() override { Invalidate(); }
  void Click();

  ClickHandler OnClick;

 private:
  std::string caption_;
  bool is_default_;
  bool cancel_;
  FontDesc font_;
  bool pressed_ = false;
  bool held_ = false;
};

struct FrameDesc {
  std::string name;
  double left = 0;
  double top = 0;
  double width = 1215;
  double height = 1215;
  std::string caption;
  Color fore_color = syscolor::ButtonText;
  FontDesc font;
  int tab_index = 0;
};

// Both a child and a holder: its parent positions it, and its own children are placed from its
// top-left corner. Form casts children to Frame to find nested controls, so another class holding
// controls would not be walked.
class Frame : public Control, public Container {
 public:
  Frame(Container& parent, const FrameDesc& desc);
  const std::string& Caption() const { return caption_; }
  Color ForeColor() const { return fore_color_; }
  // The qualified name matters: a plain form() here would call this override again without end,
  // while Control's goes on to the parent.
  Form& form() override { return Control::form(); }
  void Paint(Bitmap& image, const Rect& at, const Rect& clip, PaintContext& ctx) override;

 private:
  std::string caption_;
  Color fore_color_;
  FontDesc font_;
};

struct TextBoxDesc {
  std::string name;
  double left = 0;
  double top = 0;
  double width = 1215;
  double height = 495;
  std::string text;
  bool multi_line = false;
  bool vertical_scroll_bar = false;
  bool locked = false;
  int tab_index = 0;
};

// A text box; locked, the user can scroll, select and copy but not change the text.
class TextBox : public Control {
 public:
  TextBox(Container& parent, const TextBoxDesc& desc);
  const std::string& Text() const { return text_; }
  void set_Text(const std::string& text);
  Color ForeColor() const { return fore_color_; }
  void set_ForeColor(Color c);
  bool Locked() const { return locked_; }
  std::string SelectedText() const;
  // The caret lies before the anchor when the selection runs backwards, hence the smaller of the
  // two: anchor 10 and caret 4 give start 4 and length 6. Equal values mean nothing is selected.
  int SelStart() const { return std::min(anchor_, caret_); }
  int SelLength() const { return std::abs(caret_ - anchor_); }
  int TopLine() const { return top_line_; }

  bool CanFocus() const override { return Visible() && Enabled(); }
  void Paint(Bitmap& image, const Rect& at, const Rect& clip, PaintContext& ctx) override;
  void MouseDown(int x, int y, int button, int shift) override;
  void MouseUp(int x, int y, int button, int shift) override;
  void MouseMove(int x, int y, int buttons, int shift) override;
  void Wheel(int notches) override;
  bool KeyDown(int key, int shift) override;
  bool KeyChar(unsigned ch) override;
  void FocusChanged() override;

 private:
  // As the line end is left out, start + length may fall short of the next start: "ab" followed by
  // a two-byte line end is {0, 2}, and the next line starts at 4.
  struct Line {
    int start;   // byte offset in text_
    int length;  // bytes shown, line end excluded
  };
  FontFace Face() const;
  void Layout();
  Rect TextArea() const;  // pixels from the control's top-left
  int OffsetAt(int x, int y);
  int LineOf(int offset) const;
  int VisibleLines() const;
  void ScrollTo(int line);
  void ScrollToCaret();
  void MoveCaret(int offset, bool extend);

  std::string text_;
  bool multi_line_;
  bool scroll_bar_;
  bool locked_;
  Color fore_color_ = syscolor::WindowText;
  FontDesc font_;
  int caret_ = 0;
  int anchor_ = 0;
  int top_line_ = 0;
  bool selecting_ = false;
  bool focus_set_by_mouse_ = false;
  std::vector<Line> lines_;
  int line_height_ = 13;
  int layout_width_ = -1;
};

struct TimerDesc {
  std::string name;
  // due() asks for an interval above 0, so a negative one never ticks either.
  int interval = 0;  // ms; 0 never ticks
  bool enabled = true;
};

class Timer {
 public:
  Timer(Form& form, const TimerDesc& desc);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  const std::string& name() const { return name_; }
  int Interval() const { return interval_; }
  void set_Interval(int ms);
  bool Enabled() const { return enabled_; }
  void set_Enabled(bool on);

  std::function<void()> OnTimer;

  // The runtime's schedule: the next moment a tick falls due, or -1.
  std::int64_t due() const { return enabled_ && interval_ > 0 ? due_ : -1; }
  void Ticked(std::int64_t now);

 private:
  void Restart();

  Form& form_;
  std::string name_;
  int interval_;
  bool enabled_;
  // Outside code reads this through due(), which gives -1 while the timer is off or has no
  // interval, whatever moment is stored here.
  std::int64_t due_ = -1;
};

}  // namespace forms
