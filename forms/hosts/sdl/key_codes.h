// SDL's keys in the vocabulary the runtime understands: the classic desktop's virtual-key codes.
#pragma once

#include <SDL_keyboard.h>

#include <cstdint>

namespace forms::sdl {

// 0 for a key the classic desktop has no code for.
int VirtualKey(const SDL_Keysym& key);

// Modifiers of the runtime from SDL's key modifier state.
int ModifiersOf(Uint16 sdl_mod);

// The character a key stands for where SDL sends no text for it (Enter, Esc, Backspace, Tab,
// Ctrl+letter), as the classic desktop types it; 0 for none.
std::uint32_t ControlCharacter(int virtual_key, int modifiers);

}  // namespace forms::sdl
