// The display as the runtime measures it, and where the program lives.
#pragma once

#include <string>

#include "forms/host.h"

namespace forms::sdl {

// Twips per pixel for a display's dots per inch: 15 at the classic 96, 12 at 120 ("large
// fonts"); 15 when the display reports nothing usable.
int TwipsPerPixel(float dpi);

ScreenInfo QueryScreen();

// The running executable's folder, without a trailing slash unless it is the root.
std::string ExecutableFolder();

}  // namespace forms::sdl
