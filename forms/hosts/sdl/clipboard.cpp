/*
 * Hands the desktop's clipboard UTF-8 text, up to its first NUL.
 */
#include "forms/hosts/sdl/clipboard.h"

#include <SDL_clipboard.h>

namespace forms::sdl {

void SetClipboardText(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

}  // namespace forms::sdl
