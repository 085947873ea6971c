/*
 * Carries pixels between the runtime's bitmaps and SDL surfaces, one function for each direction.
 * Both name the bitmap side as XRGB to SDL and lock the surface around the copy when SDL asks for
 * it. Outgoing pixels are clipped to both sides first, while a read takes the whole surface.
 */
#include "forms/hosts/sdl/surface_copy.h"

#include <algorithm>
#include <cstring>

namespace forms::sdl {

void CopyToSurface(const Bitmap& image, const Rect& from, SDL_Surface* surface) {
  if (!surface) return;
  const Rect wanted{from.left, from.top, std::min(from.width, surface->w), std::min(from.height, surface->h)};
  const Rect part = wanted.intersect(image.bounds());
  if (part.empty()) return;
  // How far the visible part starts inside the surface: with from.left at -3 and the part starting
  // at image column 0, dx is 3 and the first three surface columns keep their pixels.
  const int dx = part.left - from.left;
  const int dy = part.top - from.top;
  const bool locked = SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) == 0;
  auto* base = static_cast<unsigned char*>(surface->pixels);
  const int bytes_per_pixel = surface->format->BytesPerPixel;
  unsigned char* dst = base + static_cast<size_t>(dy) * surface->pitch + static_cast<size_t>(dx) * bytes_per_pixel;
  const Pixel* src = image.row(part.top) + part.left;
  const int src_pitch = image.width() * static_cast<int>(sizeof(Pixel));
  // The runtime's top byte is not alpha; read as XRGB it can never make a window see-through.
  if (surface->format->format == SDL_PIXELFORMAT_RGB888) {
    // Row by row, since the surface's pitch may be wider than the pixels in it.
    for (int y = 0; y < part.height; ++y)
      std::memcpy(dst + static_cast<size_t>(y) * surface->pitch, src + static_cast<size_t>(y) * image.width(),
                  static_cast<size_t>(part.width) * sizeof(Pixel));
  } else {
    SDL_ConvertPixels(part.width, part.height, SDL_PIXELFORMAT_RGB888, src, src_pitch, surface->format->format,
                      dst, surface->pitch);
  }
  if (locked) SDL_UnlockSurface(surface);
}

Bitmap CopyFromSurface(SDL_Surface* surface) {
  if (!surface || surface->w <= 0 || surface->h <= 0) return {};
  Bitmap out(surface->w, surface->h);
  const bool locked = SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) == 0;
  SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                    SDL_PIXELFORMAT_RGB888, out.row(0), surface->w * static_cast<int>(sizeof(Pixel)));
  if (locked) SDL_UnlockSurface(surface);
  return out;
}

}  // namespace forms::sdl
