#include "forms/hosts/sdl/window_placement.h"

namespace forms::sdl {

namespace {

bool IsSizable(BorderStyle b) { return b == BorderStyle::Sizable || b == BorderStyle::SizableToolWindow; }
bool IsTool(BorderStyle b) { return b == BorderStyle::FixedToolWindow || b == BorderStyle::SizableToolWindow; }

}  // namespace

WindowPlacement PlaceWindow(const WindowSpec& spec, const Rect& display) {
  WindowPlacement p;
  p.client = spec.client.offset(-spec.outer.left, -spec.outer.top);
  if (spec.maximized) {
    // Without a window manager neither maximising nor desktop full screen covers the screen;
    // a borderless window the size of the screen does, showing the title bar the runtime drew.
    p.area = display;
    p.shown = display.offset(-spec.outer.left, -spec.outer.top);
  } else if (spec.title_bar) {
    p.decorated = true;
    p.area = spec.client;
    p.shown = p.client;
  } else {
    p.area = spec.outer;
    p.shown = {0, 0, spec.outer.width, spec.outer.height};
  }
  p.flags = SDL_WINDOW_SHOWN;
  if (!p.decorated) p.flags |= SDL_WINDOW_BORDERLESS;
  if (p.decorated && IsSizable(spec.border)) p.flags |= SDL_WINDOW_RESIZABLE;
  if (IsTool(spec.border)) p.flags |= SDL_WINDOW_UTILITY;
  if (!spec.in_taskbar) p.flags |= SDL_WINDOW_SKIP_TASKBAR;
  return p;
}

}  // namespace forms::sdl
