// The desktop's clipboard.
#pragma once

#include <string>

namespace forms::sdl {

// On X11 the text stays the program's to hand out: it is gone when the program ends unless a
// clipboard manager has taken it over.
void SetClipboardText(const std::string& text);

}  // namespace forms::sdl
