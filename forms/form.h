// A top-level window built from its stored description. The launcher's windows derive from
// Form, declare their controls as members and override the events they handle.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "forms/bitmap.h"
#include "forms/color.h"
#include "forms/controls.h"
#include "forms/host.h"
#include "forms/picture.h"
#include "forms/surface.h"

namespace forms {

class Runtime;

enum class WindowState { Normal = 0, Minimized = 1, Maximized = 2 };

// Every field holds the runtime's default; a window's table sets only what differs.
// Position and size are the client area's, in twips.
struct FormDesc {
  std::string name;
  std::string caption;
  BorderStyle border = BorderStyle::Sizable;
  bool control_box = true;
  bool min_button = true;
  bool max_button = true;
  WindowState window_state = WindowState::Normal;
  Color back_color = syscolor::ButtonFace;
  const Picture* picture = nullptr;
  bool auto_redraw = false;
  const Picture* icon = nullptr;  // none: the runtime's default icon
  bool key_preview = false;
  bool show_in_taskbar = true;
  ScaleMode scale_mode = ScaleMode::Twips;
  double left = 0;
  double top = 0;
  double width = 4800;
  double height = 3600;
};

struct PaintContext {
  FontEngine& fonts;
  int twips_per_pixel;
  FontFace Face(const FontDesc& font) const;
};

class Form : public Container {
 public:
  Form(Runtime& runtime, const FormDesc& desc);
  ~Form() override;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  Form& form() override { return *this; }
  Runtime& runtime() const { return runtime_; }
  const std::string& name() const { return name_; }
  const std::string& Caption() const { return caption_; }
  std::uint32_t hWnd() const { return hwnd_; }

  // Outer place and size in twips, frame included. A maximised window reports the screen's
  // place; setting the place of one changes only where it goes when restored.
  double Left() const;
  double Top() const;
  double Width() const;
  double Height() const;
  void set_Left(double twips);
  void set_Top(double twips);
  void Move(double left, double top);

  WindowState State() const { return state_; }
  ScaleMode scale_mode() const { return scale_mode_; }
  void set_scale_mode(ScaleMode mode) { scale_mode_ = mode; }
  bool KeyPreview() const { return key_preview_; }

  // Events; a window overrides those it handles.
  virtual void Form_Load() {}
  virtual void Form_KeyPress(int& key_ascii) { (void)key_ascii; }
  virtual void Form_MouseMove(int button, int shift, float x, float y) {
    (void)button; (void)shift; (void)x; (void)y;
  }

  // --- used by the runtime and the controls ---
  const std::vector<Timer*>& timers() const { return timers_; }
  void AddTimer(Timer* t) { timers_.push_back(t); }
  void RemoveTimer(Timer* t);
  std::vector<Control*> AllControls() const;  // depth first, stored order

  void Invalidate() { dirty_ = true; }
  bool dirty() const { return dirty_; }
  WindowSpec Spec() const;                  // what the host is to show
  Rect ScreenRect() const;                  // outer, screen pixels
  Rect ClientInImage() const;               // client area within the outer image
  const Bitmap& Render(PaintContext& ctx);  // the outer image, painted anew if dirty
  void set_active(bool a) { if (active_ != a) { active_ = a; dirty_ = true; } }

  Control* HitTest(int x, int y) const;  // client pixels; nullptr: the window's own surface
  Control* focused() const { return focused_; }
  void SetFocus(Control* c);
  void FocusNext(bool backwards);
  void FocusFirst();
  CommandButton* DefaultButton() const;
  CommandButton* CancelButton() const;
  Control* captured() const { return captured_; }
  void set_captured(Control* c) { captured_ = c; }
  void ControlGone(Control* c);

  WindowId window() const { return window_; }
  void set_window(WindowId id) { window_ = id; }

 private:
  bool HasTitleBar() const;

  Runtime& runtime_;
  std::string name_;
  std::string caption_;
  BorderStyle border_;
  bool control_box_;
  bool min_button_;
  bool max_button_;
  WindowState state_;
  Color back_color_;
  const Picture* picture_;
  const Picture* icon_;
  bool key_preview_;
  bool show_in_taskbar_;
  ScaleMode scale_mode_;
  double left_;
  double top_;
  Size client_px_;
  std::uint32_t hwnd_;

  std::vector<Timer*> timers_;
  Control* focused_ = nullptr;
  Control* captured_ = nullptr;
  WindowId window_ = 0;
  bool active_ = true;
  bool dirty_ = true;
  Bitmap image_;
};

}  // namespace forms
