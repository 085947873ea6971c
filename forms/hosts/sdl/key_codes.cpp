/*
 * Maps SDL keys and modifier bits to the codes the runtime tests for. InputTranslator::Key first
 * asks ModifiersOf and VirtualKey, then gives both results to ControlCharacter to learn whether
 * the key also types something SDL sends no text for. Letters and punctuation are looked up by the
 * layout's symbol, everything else by the key's physical position. Nothing here keeps state, and 0
 * means no match throughout.
 */
#include "forms/hosts/sdl/key_codes.h"

#include "forms/host.h"

namespace forms::sdl {

namespace {

// Codes the runtime has no name for but a program may still test.
constexpr int kPause = 0x13, kCapsLock = 0x14, kPrintScreen = 0x2C, kLeftWin = 0x5B,
              kRightWin = 0x5C, kApps = 0x5D, kNumpad0 = 0x60, kMultiply = 0x6A, kAdd = 0x6B,
              kSubtract = 0x6D, kDecimal = 0x6E, kDivide = 0x6F, kF13 = 0x7C, kNumLock = 0x90,
              kScrollLock = 0x91;

// Punctuation codes follow the character the layout puts on the key, as on the classic desktop.
int PunctuationKey(SDL_Keycode sym) {
  // These are unshifted symbols, so Shift does not change the code: the key that types ; and : on
  // a US layout is 0xBA either way.
  switch (sym) {
    case SDLK_SEMICOLON: return 0xBA;
    case SDLK_EQUALS: return 0xBB;
    case SDLK_COMMA: return 0xBC;
    case SDLK_MINUS: return 0xBD;
    case SDLK_PERIOD: return 0xBE;
    case SDLK_SLASH: return 0xBF;
    case SDLK_BACKQUOTE: return 0xC0;
    case SDLK_LEFTBRACKET: return 0xDB;
    case SDLK_BACKSLASH: return 0xDC;
    case SDLK_RIGHTBRACKET: return 0xDD;
    case SDLK_QUOTE: return 0xDE;
    default: return 0;
  }
}

// With Num Lock off the keypad is a second set of cursor keys.
int KeypadKey(SDL_Scancode code, bool num_lock) {
  // Each row gives a key's digit and the code it has instead with Num Lock off.
  static constexpr struct {
    SDL_Scancode code;
    int digit;
    int cursor;
  } kPad[] = {
      {SDL_SCANCODE_KP_0, 0, vk::Insert}, {SDL_SCANCODE_KP_1, 1, vk::End},
      {SDL_SCANCODE_KP_2, 2, vk::Down},   {SDL_SCANCODE_KP_3, 3, vk::PageDown},
      {SDL_SCANCODE_KP_4, 4, vk::Left},   {SDL_SCANCODE_KP_5, 5, 0x0C},
      {SDL_SCANCODE_KP_6, 6, vk::Right},  {SDL_SCANCODE_KP_7, 7, vk::Home},
      {SDL_SCANCODE_KP_8, 8, vk::Up},     {SDL_SCANCODE_KP_9, 9, vk::PageUp},
  };
  // Keypad 7 gives 0x60 + 7 = 0x67 with Num Lock on and vk::Home with it off.
  for (const auto& k : kPad)
    if (k.code == code) return num_lock ? kNumpad0 + k.digit : k.cursor;
  if (code == SDL_SCANCODE_KP_PERIOD) return num_lock ? kDecimal : vk::Delete;
  // Keypad operators and Enter also end here; VirtualKey() finds them in its switch, as Num Lock
  // does not change them.
  return 0;
}

}  // namespace

// The order matters. Letters come first because they go by symbol: on a French layout the key at
// the US Q position gives 'A'. The position tests follow, and punctuation is tried last, so a
// digit-row key that types a punctuation mark still counts as a digit.
int VirtualKey(const SDL_Keysym& key) {
  // Letters go by the layout, so that 'A' is the key that types an a.
  if (key.sym >= SDLK_a && key.sym <= SDLK_z) return 'A' + (key.sym - SDLK_a);
  // The digit row keeps its codes on layouts whose unshifted row types punctuation.
  if (key.scancode >= SDL_SCANCODE_1 && key.scancode <= SDL_SCANCODE_9)
    return '1' + (key.scancode - SDL_SCANCODE_1);
  // SDL numbers 0 after 9, so it falls outside the run above.
  if (key.scancode == SDL_SCANCODE_0) return '0';
  if (key.scancode >= SDL_SCANCODE_F1 && key.scancode <= SDL_SCANCODE_F12)
    return vk::F1 + (key.scancode - SDL_SCANCODE_F1);
  // F13 to F24 do not follow F12 in SDL's scancodes and need a range of their own.
  if (key.scancode >= SDL_SCANCODE_F13 && key.scancode <= SDL_SCANCODE_F24)
    return kF13 + (key.scancode - SDL_SCANCODE_F13);
  if (int pad = KeypadKey(key.scancode, (key.mod & KMOD_NUM) != 0)) return pad;

  // Left and right Shift, Ctrl and Alt share one code each, so the runtime cannot tell the sides
  // apart; the two Windows keys stay distinct.
  switch (key.scancode) {
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_RETURN2:
    case SDL_SCANCODE_KP_ENTER: return vk::Return;
    case SDL_SCANCODE_ESCAPE: return vk::Escape;
    case SDL_SCANCODE_BACKSPACE: return vk::Back;
    case SDL_SCANCODE_TAB: return vk::Tab;
    case SDL_SCANCODE_SPACE: return vk::Space;
    case SDL_SCANCODE_LEFT: return vk::Left;
    case SDL_SCANCODE_RIGHT: return vk::Right;
    case SDL_SCANCODE_UP: return vk::Up;
    case SDL_SCANCODE_DOWN: return vk::Down;
    case SDL_SCANCODE_HOME: return vk::Home;
    case SDL_SCANCODE_END: return vk::End;
    case SDL_SCANCODE_PAGEUP: return vk::PageUp;
    case SDL_SCANCODE_PAGEDOWN: return vk::PageDown;
    case SDL_SCANCODE_INSERT: return vk::Insert;
    case SDL_SCANCODE_DELETE: return vk::Delete;
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT: return vk::Shift;
    case SDL_SCANCODE_LCTRL:
    case SDL_SCANCODE_RCTRL: return vk::Control;
    case SDL_SCANCODE_LALT:
    case SDL_SCANCODE_RALT: return vk::Menu;
    case SDL_SCANCODE_LGUI: return kLeftWin;
    case SDL_SCANCODE_RGUI: return kRightWin;
    case SDL_SCANCODE_APPLICATION: return kApps;
    case SDL_SCANCODE_CAPSLOCK: return kCapsLock;
    case SDL_SCANCODE_NUMLOCKCLEAR: return kNumLock;
    case SDL_SCANCODE_SCROLLLOCK: return kScrollLock;
    case SDL_SCANCODE_PRINTSCREEN: return kPrintScreen;
    case SDL_SCANCODE_PAUSE: return kPause;
    case SDL_SCANCODE_KP_MULTIPLY: return kMultiply;
    case SDL_SCANCODE_KP_PLUS: return kAdd;
    case SDL_SCANCODE_KP_MINUS: return kSubtract;
    case SDL_SCANCODE_KP_DIVIDE: return kDivide;
    // No position matched, so the symbol on the key decides; if that is unknown too, the result is
    // 0 and Key() drops the event.
    default: return PunctuationKey(key.sym);
  }
}

// Each KMOD mask covers both the left and the right key. Num Lock and Caps Lock are left out;
// VirtualKey() reads Num Lock from SDL's state itself.
int ModifiersOf(Uint16 sdl_mod) {
  int m = 0;
  if (sdl_mod & KMOD_SHIFT) m |= kShift;
  if (sdl_mod & KMOD_CTRL) m |= kCtrl;
  if (sdl_mod & KMOD_ALT) m |= kAlt;
  return m;
}

// Key() queues a KeyChar for any result but 0, so a key for which SDL also sends text must give 0
// here, or it would be typed twice.
std::uint32_t ControlCharacter(int virtual_key, int modifiers) {
  if (modifiers & kAlt) return 0;  // the classic desktop makes menu keys of these, not typing
  const bool ctrl = (modifiers & kCtrl) != 0;
  switch (virtual_key) {
    case vk::Return: return ctrl ? 10 : 13;
    case vk::Escape: return 27;
    case vk::Back: return ctrl ? 127 : 8;
    // Ctrl+Tab types nothing, though its KeyDown is still sent.
    case vk::Tab: return ctrl ? 0 : 9;
    default: break;
  }
  // Letters count from 1: Ctrl+C gives 'C' - 'A' + 1 = 3, and Ctrl+M gives 13, the same as Enter.
  if (ctrl && virtual_key >= 'A' && virtual_key <= 'Z')
    return static_cast<std::uint32_t>(virtual_key - 'A' + 1);
  return 0;
}

}  // namespace forms::sdl
