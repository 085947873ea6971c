/*
 * Turns SDL events into the runtime's input. Translate sends each event to a handler, which finds
 * the window through Target, drops what is not for it, and appends events to the caller's queue,
 * sometimes two for one key. Held buttons, mouse capture, a half-done close-box click, modifiers
 * and the last mouse position carry over from one event to the next, so events must be passed in
 * the order SDL gave them.
 */
#include "forms/hosts/sdl/input_translator.h"

#include <string>

#include "forms/hosts/sdl/key_codes.h"
#include "forms/look/classic.h"

namespace forms::sdl {

namespace {

// Extra buttons give 0, which Button() takes as a reason to drop the event.
int ButtonOf(Uint8 sdl_button) {
  switch (sdl_button) {
    case SDL_BUTTON_LEFT: return kLeftButton;
    case SDL_BUTTON_RIGHT: return kRightButton;
    case SDL_BUTTON_MIDDLE: return kMiddleButton;
    default: return 0;
  }
}

// Maps a whole mask of held buttons, where ButtonOf() maps a single button number; the two SDL
// encodings are not interchangeable.
int ButtonsOf(Uint32 sdl_state) {
  int b = 0;
  if (sdl_state & SDL_BUTTON_LMASK) b |= kLeftButton;
  if (sdl_state & SDL_BUTTON_RMASK) b |= kRightButton;
  if (sdl_state & SDL_BUTTON_MMASK) b |= kMiddleButton;
  return b;
}

InputEvent MakeEvent(InputEvent::Kind kind, WindowId window, int modifiers) {
  InputEvent e;
  e.kind = kind;
  e.window = window;
  e.modifiers = modifiers;
  return e;
}

// A point of the window in the runtime's image, and in its client area.
Point ImagePoint(const HostWindow& w, int x, int y) { return {x + w.place.shown.left, y + w.place.shown.top}; }
// With shown.left 0 and client.left 4, a window x of 10 becomes client x 6. Points left of or
// above the client area come out negative, which a captured drag relies on.
Point ClientPoint(const HostWindow& w, int x, int y) {
  const Point p = ImagePoint(w, x, y);
  return {p.x - w.place.client.left, p.y - w.place.client.top};
}
// The test is made in image coordinates because place.client is kept in them.
bool InClient(const HostWindow& w, int x, int y) {
  const Point p = ImagePoint(w, x, y);
  return w.place.client.contains(p.x, p.y);
}

// The only part of a title bar drawn by the runtime that acts, as on the classic desktop.
bool OnDrawnCloseBox(const HostWindow& w, int x, int y) {
  // A decorated window's title bar is not the runtime's drawing, so its close request comes as
  // SDL_WINDOWEVENT_CLOSE instead.
  if (w.place.decorated || !w.spec.title_bar) return false;
  const Point p = ImagePoint(w, x, y);
  const Size outer{w.spec.outer.width, w.spec.outer.height};
  return look::HitNonClient(outer, look::FrameLookOf(w.spec), FrameMetrics{}, p.x, p.y) == look::NonClientHit::CloseBox;
}

}  // namespace

// The lead byte gives the number of continuation bytes, and each of those adds six bits. For C3
// A9, extra is 1, cp starts as 3, and (3 << 6) | 0x29 gives U+00E9. The closing NUL is no
// continuation byte, so a sequence cut short by the end of the text stops there and is not read
// past.
std::u32string DecodeUtf8(const char* text) {
  std::u32string out;
  // Plain char may be signed, and the comparisons with 0x80 and above would then fail.
  const auto* s = reinterpret_cast<const unsigned char*>(text);
  while (*s) {
    const unsigned char c = *s;
    const int extra = c >= 0xF0 && c < 0xF8 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    char32_t cp = extra == 3 ? c & 0x07 : extra == 2 ? c & 0x0F : extra == 1 ? c & 0x1F : c;
    int n = 0;
    while (n < extra && (s[1 + n] & 0xC0) == 0x80) cp = (cp << 6) | (s[1 + n++] & 0x3F);
    // Too few continuation bytes, a stray continuation byte or a lead of F8 and up. Only one byte
    // is consumed, so the bytes after it are decoded afresh.
    if (n < extra || (c >= 0x80 && c < 0xC0) || c >= 0xF8) {
      out.push_back(c);
      ++s;
      continue;
    }
    out.push_back(cp);
    s += 1 + extra;
  }
  return out;
}

const HostWindow* InputTranslator::Target(Uint32 sdl_window_id, bool raise_modal) {
  const HostWindow* w = windows_.FindSdl(sdl_window_id);
  if (!w) return nullptr;
  const WindowId modal = windows_.modal();
  // While a modal window is up, only its own events pass. Presses and close requests aimed
  // elsewhere bring it to the front; keys, motion and the wheel are dropped quietly.
  if (modal && w->id != modal) {
    if (raise_modal) windows_.Raise(modal);
    return nullptr;
  }
  return w;
}

bool InputTranslator::Translate(const SDL_Event& e, std::deque<InputEvent>& out) {
  switch (e.type) {
    case SDL_QUIT:
      // Signals and session ends come here: every window is asked, the top one first.
      if (windows_.empty()) return false;
      // This does not go through Target(), so windows behind a modal one are asked as well.
      for (WindowId id : windows_.TopToBottom()) out.push_back(MakeEvent(InputEvent::Kind::Close, id, 0));
      break;
    case SDL_WINDOWEVENT: WindowEvent(e.window, out); break;
    case SDL_KEYDOWN: Key(e.key, out); break;
    // A key going up makes no runtime event, but later mouse and text events need the new
    // modifiers.
    case SDL_KEYUP: modifiers_ = ModifiersOf(e.key.keysym.mod); break;
    case SDL_TEXTINPUT: Text(e.text, out); break;
    case SDL_MOUSEMOTION: Motion(e.motion, out); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: Button(e.button, out); break;
    case SDL_MOUSEWHEEL: Wheel(e.wheel, out); break;
    default: break;
  }
  return true;
}

void InputTranslator::WindowEvent(const SDL_WindowEvent& e, std::deque<InputEvent>& out) {
  switch (e.event) {
    case SDL_WINDOWEVENT_EXPOSED: windows_.Repaint(e.windowID); break;
    // Modifiers may have changed while another program had the keyboard, with no key event here to
    // tell of it.
    case SDL_WINDOWEVENT_FOCUS_GAINED: modifiers_ = ModifiersOf(SDL_GetModState()); break;
    case SDL_WINDOWEVENT_CLOSE:
      if (const HostWindow* w = Target(e.windowID, true)) out.push_back(MakeEvent(InputEvent::Kind::Close, w->id, 0));
      break;
    default: break;
  }
}

void InputTranslator::Key(const SDL_KeyboardEvent& e, std::deque<InputEvent>& out) {
  // Stored before the window is looked up, so modifiers stay right even when the key itself is
  // dropped.
  const int mods = modifiers_ = ModifiersOf(e.keysym.mod);
  const HostWindow* w = Target(e.windowID, false);
  if (!w) return;
  const int key = VirtualKey(e.keysym);
  if (!key) return;
  InputEvent down = MakeEvent(InputEvent::Kind::KeyDown, w->id, mods);
  down.key = key;
  // KeyDown is queued ahead of the KeyChar that the same key may type.
  out.push_back(down);
  // SDL sends no text for control characters; the classic desktop types them all the same.
  if (const std::uint32_t ch = ControlCharacter(key, mods)) {
    InputEvent typed = MakeEvent(InputEvent::Kind::KeyChar, w->id, mods);
    typed.ch = ch;
    out.push_back(typed);
  }
}

void InputTranslator::Text(const SDL_TextInputEvent& e, std::deque<InputEvent>& out) {
  const HostWindow* w = Target(e.windowID, false);
  if (!w) return;
  // One SDL text event may hold several characters; each becomes its own KeyChar.
  for (char32_t cp : DecodeUtf8(e.text)) {
    InputEvent typed = MakeEvent(InputEvent::Kind::KeyChar, w->id, modifiers_);
    typed.ch = cp;
    out.push_back(typed);
  }
}

void InputTranslator::Motion(const SDL_MouseMotionEvent& e, std::deque<InputEvent>& out) {
  const HostWindow* w = Target(e.windowID, false);
  if (!w) return;
  // Outside the client area only a window holding the mouse hears of it.
  if (!InClient(*w, e.x, e.y) && captured_ != w->id) return;
  const Point p = ClientPoint(*w, e.x, e.y);
  InputEvent move = MakeEvent(InputEvent::Kind::MouseMove, w->id, modifiers_);
  // The position is remembered because Wheel() reports it with its own events.
  move.x = last_x_ = p.x;
  move.y = last_y_ = p.y;
  move.buttons = ButtonsOf(e.state);
  out.push_back(move);
}

void InputTranslator::Button(const SDL_MouseButtonEvent& e, std::deque<InputEvent>& out) {
  const bool down = e.type == SDL_MOUSEBUTTONDOWN;
  const int button = ButtonOf(e.button);
  if (!button) return;
  // Updated before any return for a missing or shut-out window, so a release there still clears
  // its bit.
  held_ = down ? held_ | button : held_ & ~button;
  const HostWindow* w = Target(e.windowID, down);
  if (!w) return;
  // A button that went down in the client area comes up there too, wherever the mouse is.
  if (button == kLeftButton && captured_ != w->id && OnDrawnCloseBox(*w, e.x, e.y)) {
    if (down) {
      // Pressing the box only arms it. Close is sent when the left button comes up on the box of
      // the same window, as with any button.
      close_pressed_ = w->id;
    } else if (close_pressed_ == w->id) {
      close_pressed_ = 0;
      out.push_back(MakeEvent(InputEvent::Kind::Close, w->id, 0));
    }
    return;
  }
  // Let go off the box, so the close is called off.
  if (!down && button == kLeftButton) close_pressed_ = 0;
  const bool inside = InClient(*w, e.x, e.y);
  bool deliver = inside;
  // Only the first press takes the capture; further buttons pressed during a drag leave it where
  // it is.
  if (down && inside && !captured_) captured_ = w->id;
  if (!down && captured_ == w->id) deliver = true;  // let go outside: the runtime still hears it
  // Must come after the test above, or the last release outside the client area would be lost.
  // With left and right held, letting go of left keeps the capture; letting go of right then ends
  // it.
  if (!held_) captured_ = 0;
  if (!deliver) return;
  const Point p = ClientPoint(*w, e.x, e.y);
  InputEvent ev = MakeEvent(down ? InputEvent::Kind::MouseDown : InputEvent::Kind::MouseUp, w->id,
                            modifiers_);
  ev.x = last_x_ = p.x;
  ev.y = last_y_ = p.y;
  ev.button = button;
  // Already counts this change: the button is in the mask on a press and out of it on a release.
  ev.buttons = held_;
  out.push_back(ev);
}

void InputTranslator::Wheel(const SDL_MouseWheelEvent& e, std::deque<InputEvent>& out) {
  const HostWindow* w = Target(e.windowID, false);
  if (!w) return;
  // SDL negates the values when the desktop scrolls in the flipped direction; this turns them
  // back.
  const int notches = e.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.y : e.y;
  // A purely sideways scroll has y at 0 and is not passed on.
  if (notches == 0) return;
  InputEvent ev = MakeEvent(InputEvent::Kind::Wheel, w->id, modifiers_);
  ev.wheel = notches;
  ev.x = last_x_;
  ev.y = last_y_;
  ev.buttons = held_;
  out.push_back(ev);
}

}  // namespace forms::sdl
