// Moving the runtime's pixels into a window surface and back.
#pragma once

#include <SDL_surface.h>

#include "forms/bitmap.h"

namespace forms::sdl {

// Surface pixel (x, y) gets `image` pixel (from.left + x, from.top + y); what lies outside
// `image` or the surface is left as it was.
void CopyToSurface(const Bitmap& image, const Rect& from, SDL_Surface* surface);

// What a window surface holds, opaque.
Bitmap CopyFromSurface(SDL_Surface* surface);

}  // namespace forms::sdl
