// The host's clock and its wait for input: the process sleeps in SDL until an event or the
// runtime's next deadline.
#pragma once

#include <cstdint>
#include <deque>

#include "forms/host.h"
#include "forms/hosts/sdl/input_translator.h"

namespace forms::sdl {

class EventLoop {
 public:
  EventLoop(InputTranslator& input, const WindowTable& windows);

  // Milliseconds since the loop was made.
  std::int64_t Now() const;
  WaitResult Wait(std::int64_t deadline, InputEvent& event);

 private:
  InputTranslator& input_;
  const WindowTable& windows_;
  Uint64 start_ = 0;
  std::deque<InputEvent> pending_;  // one SDL event can mean several
  bool quit_ = false;
};

}  // namespace forms::sdl
