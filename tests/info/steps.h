// Steps of a launcher run that reach the requirements and about windows, and what to look at after.
#pragma once

#include <functional>
#include <string>

#include "forms/bitmap.h"
#include "forms/host.h"
#include "forms/runtime.h"
#include "tests/launcher/harness.h"

namespace skelder::testing {

// The menu is up, and takes clicks, once both splashes have run their two seconds.
inline constexpr std::int64_t kMenuUp = 4100;

// A click in the menu button `name` at 15 twips per pixel.
void ClickMenuButton(LauncherRun& run, const char* name);

// The player brings the menu back in front (Alt+Tab), as a maximised window covers it otherwise.
void RaiseMenu(LauncherRun& run);

// The platform asks the shown window of class `name` to close (close box, system menu).
void CloseRequest(LauncherRun& run, const std::string& name);

// Mouse input to the loaded window of class `Window`, at a point of its client area worked out
// when the step is reached; nothing when the window is not loaded.
template <class Window>
void MouseAt(LauncherRun& run, forms::InputEvent::Kind kind, std::function<forms::Point(Window&)> where,
             int wheel = 0) {
  run.host().QueueInput([kind, where, wheel](forms::InputEvent& e) {
    Window* w = forms::Runtime::Current().Instance<Window>();
    if (!w) return false;
    const forms::Point p = where(*w);
    e = {};
    e.kind = kind;
    e.window = w->window();
    e.x = p.x;
    e.y = p.y;
    e.wheel = wheel;
    e.button = kind == forms::InputEvent::Kind::MouseDown || kind == forms::InputEvent::Kind::MouseUp
                   ? forms::kLeftButton
                   : 0;
    e.buttons = kind == forms::InputEvent::Kind::MouseDown ? forms::kLeftButton : 0;
    return true;
  });
}

// Moves to, presses and releases the left button in the middle of `control`.
template <class Window>
void ClickControl(LauncherRun& run, std::function<const forms::Control&(Window&)> control) {
  const std::function<forms::Point(Window&)> middle = [control](Window& w) {
    const forms::Rect r = control(w).ClientRect();
    return forms::Point{r.left + r.width / 2, r.top + r.height / 2};
  };
  for (auto kind : {forms::InputEvent::Kind::MouseMove, forms::InputEvent::Kind::MouseDown,
                    forms::InputEvent::Kind::MouseUp})
    MouseAt<Window>(run, kind, middle);
}

// How many pixels of `area` in `image` are exactly `colour`.
int CountPixels(const forms::Bitmap& image, const forms::Rect& area, forms::Pixel colour);

}  // namespace skelder::testing
