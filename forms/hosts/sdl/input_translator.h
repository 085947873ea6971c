// SDL's events as the runtime's input: keys in virtual-key codes and characters, the mouse in
// client pixels, the window manager's close requests.
#pragma once

#include <SDL_events.h>

#include <deque>
#include <string>

#include "forms/host.h"
#include "forms/hosts/sdl/window_table.h"

namespace forms::sdl {

class InputTranslator {
 public:
  explicit InputTranslator(WindowTable& windows) : windows_(windows) {}

  // Appends what `e` means to the runtime, often nothing. Returns false when the desktop asks
  // the program to quit and no window is open to ask in turn.
  bool Translate(const SDL_Event& e, std::deque<InputEvent>& out);

 private:
  // The window an event is for, or null where it is gone or a modal window shuts it out.
  const HostWindow* Target(Uint32 sdl_window_id, bool raise_modal);
  void WindowEvent(const SDL_WindowEvent& e, std::deque<InputEvent>& out);
  void Key(const SDL_KeyboardEvent& e, std::deque<InputEvent>& out);
  void Text(const SDL_TextInputEvent& e, std::deque<InputEvent>& out);
  void Motion(const SDL_MouseMotionEvent& e, std::deque<InputEvent>& out);
  void Button(const SDL_MouseButtonEvent& e, std::deque<InputEvent>& out);
  void Wheel(const SDL_MouseWheelEvent& e, std::deque<InputEvent>& out);

  WindowTable& windows_;
  int held_ = 0;                // MouseButtons down
  WindowId captured_ = 0;       // took a button down in its client area: gets the mouse until all are up
  WindowId close_pressed_ = 0;  // a drawn close box pressed in it
  int last_x_ = 0;              // client pixels of the last mouse position, for the wheel
  int last_y_ = 0;
  // As the key events had them: SDL_GetModState() is already ahead when a burst is translated.
  int modifiers_ = 0;
};

// Code points of UTF-8 text; a malformed byte stands for itself.
std::u32string DecodeUtf8(const char* text);

}  // namespace forms::sdl
