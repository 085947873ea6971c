// Where a window of the runtime goes on an X11 or Wayland desktop, and which of its pixels show.
#pragma once

#include <SDL_video.h>

#include "forms/host.h"

namespace forms::sdl {

struct WindowPlacement {
  bool decorated = false;  // the window manager draws frame and title bar around it
  Rect area;               // screen pixels of the SDL window's own area
  Rect shown;              // the part of the runtime's image shown there, in image pixels
  Rect client;             // the client area within the image
  Uint32 flags = 0;        // SDL_WindowFlags to create it with
};

// `display` is the screen the runtime measured, in screen pixels.
WindowPlacement PlaceWindow(const WindowSpec& spec, const Rect& display);

// Flags a window cannot change once it exists on X11.
constexpr Uint32 kCreationOnlyFlags = SDL_WINDOW_UTILITY | SDL_WINDOW_SKIP_TASKBAR;

}  // namespace forms::sdl
