#include "forms/hosts/sdl/event_loop.h"

#include <SDL_timer.h>

#include <algorithm>
#include <climits>

namespace forms::sdl {

EventLoop::EventLoop(InputTranslator& input, const WindowTable& windows)
    : input_(input), windows_(windows), start_(SDL_GetTicks64()) {}

std::int64_t EventLoop::Now() const { return static_cast<std::int64_t>(SDL_GetTicks64() - start_); }

WaitResult EventLoop::Wait(std::int64_t deadline, InputEvent& event) {
  for (;;) {
    if (!pending_.empty()) {
      event = pending_.front();
      pending_.pop_front();
      return WaitResult::Event;
    }
    if (quit_) return WaitResult::Shutdown;
    // With no window and no deadline no input can ever come.
    if (deadline < 0 && windows_.empty()) return WaitResult::Shutdown;
    SDL_Event e;
    bool got = false;
    if (deadline < 0) {
      if (SDL_WaitEvent(&e) != 1) return WaitResult::Shutdown;  // the event queue itself failed
      got = true;
    } else {
      const std::int64_t left = deadline - Now();
      // Input already queued goes before a tick that is due, as on the classic desktop.
      if (left <= 0) {
        got = SDL_PollEvent(&e) == 1;
        if (!got) return WaitResult::Timeout;
      } else {
        got = SDL_WaitEventTimeout(&e, static_cast<int>(std::min<std::int64_t>(left, INT_MAX))) == 1;
      }
    }
    if (got && !input_.Translate(e, pending_)) quit_ = true;
  }
}

}  // namespace forms::sdl
