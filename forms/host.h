// The narrow interface between the forms runtime and the platform it runs on.
// No platform type appears here; a host implements this and knows nothing of the launcher.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "forms/bitmap.h"
#include "forms/font.h"

namespace forms {

using WindowId = std::uint32_t;  // 0 is no window

// Windows virtual-key codes, the one key vocabulary every host translates into.
namespace vk {
constexpr int Back = 0x08, Tab = 0x09, Return = 0x0D, Shift = 0x10, Control = 0x11, Menu = 0x12,
              Escape = 0x1B, Space = 0x20, PageUp = 0x21, PageDown = 0x22, End = 0x23,
              Home = 0x24, Left = 0x25, Up = 0x26, Right = 0x27, Down = 0x28, Insert = 0x2D,
              Delete = 0x2E, F1 = 0x70, F12 = 0x7B;
// Letters and digits are their upper-case ASCII codes ('A', '0').
}  // namespace vk

enum Modifiers : int { kShift = 1, kCtrl = 2, kAlt = 4 };
enum MouseButtons : int { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };

struct InputEvent {
  enum class Kind {
    KeyDown,    // any key; `key` is its virtual-key code
    KeyChar,    // a key that gives a character; `ch` is its code (Enter 13, Esc 27, Backspace 8)
    MouseMove,  // x, y in client pixels of `window`
    MouseDown,
    MouseUp,
    Wheel,      // `wheel` notches, positive away from the user
    Close,      // the platform asks `window` to close (close box, system menu, window manager)
  };
  Kind kind = Kind::KeyDown;
  WindowId window = 0;
  int key = 0;
  std::uint32_t ch = 0;
  int x = 0;
  int y = 0;
  int button = 0;     // MouseButtons of the button that went down or up
  int buttons = 0;    // MouseButtons held
  int modifiers = 0;  // Modifiers held
  int wheel = 0;
};

enum class WaitResult { Event, Timeout, Shutdown };

// Non-client sizes of the classic desktop, in pixels on each side.
struct FrameMetrics {
  int fixed_frame = 3;     // fixed single, fixed dialog, fixed tool window
  int sizable_frame = 4;   // sizable, sizable tool window
  int caption = 19;        // title bar height below the frame, its bottom line included
  int tool_caption = 15;   // title bar of a tool window
};

enum class BorderStyle { None = 0, FixedSingle = 1, Sizable = 2, FixedDialog = 3, FixedToolWindow = 4,
                         SizableToolWindow = 5 };

struct WindowSpec {
  std::string title;                 // UTF-8 caption
  Rect outer;                        // screen pixels, frame and title bar included
  Rect client;                       // screen pixels
  BorderStyle border = BorderStyle::Sizable;
  bool title_bar = true;             // false: no title bar (empty caption, no control box, no buttons)
  bool close_box = true;
  bool min_box = true;
  bool max_box = true;
  bool maximized = false;            // covers the whole screen (outer rect says so too)
  bool in_taskbar = true;
  const Bitmap* icon = nullptr;      // 32 x 32, alpha 0 where the mask is transparent
};

struct ScreenInfo {
  Size pixels{640, 480};
  int twips_per_pixel = 15;  // 15 at 96 dpi, 12 at 120 dpi
};

struct ShellRequest {
  WindowId owner = 0;
  std::string verb;
  std::string file;
  std::string parameters;
  std::string directory;
  int show = 1;
};

class Host {
 public:
  virtual ~Host() = default;

  virtual ScreenInfo Screen() = 0;
  virtual FrameMetrics Frames() = 0;
  virtual std::string ExecutableFolder() = 0;  // no trailing separator but at a root
  virtual FontEngine& Fonts() = 0;

  // Milliseconds on the host's clock (virtual on the headless host).
  virtual std::int64_t Now() = 0;
  // Waits until an input event arrives or the clock reaches `deadline`; a deadline of -1 waits
  // for input alone. Shutdown: the host has nothing more to give (no display, script done).
  virtual WaitResult Wait(std::int64_t deadline, InputEvent& event) = 0;

  // Windows, in the order they are opened; the newest open one is on top and active.
  virtual WindowId OpenWindow(const WindowSpec& spec) = 0;
  virtual void UpdateWindow(WindowId id, const WindowSpec& spec) = 0;  // moved, restyled
  virtual void RaiseWindow(WindowId id) = 0;                           // to the front, active
  virtual void CloseWindow(WindowId id) = 0;
  // While `modal` is open no other window takes input; 0 ends it.
  virtual void SetModal(WindowId modal) = 0;
  // `image` is the whole outer window as the classic desktop draws it; `client` its client area
  // within it. A host whose window manager draws the frame shows the client part alone.
  virtual void Present(WindowId id, const Bitmap& image, const Rect& client) = 0;

  // Starts the sound in `resolved_file` at once, stopping what plays; an empty text plays the
  // system's default sound. No device: silence.
  virtual void PlaySound(const std::string& resolved_file) = 0;
  // Hands a request to the platform's shell; returns at once with the shell's result
  // (above 32 when handed over).
  virtual std::int32_t ShellExecute(const ShellRequest& request) = 0;
  virtual void SetClipboardText(const std::string& text) = 0;
};

}  // namespace forms
