/*
 * Measures the first display and finds the program's folder, with a fallback wherever the system
 * gives no answer.
 */
#include "forms/hosts/sdl/screen.h"

#include <SDL.h>
#include <unistd.h>

#include <climits>
#include <cmath>

namespace forms::sdl {

int TwipsPerPixel(float dpi) {
  // Halfway between the two settings the classic desktop offered.
  constexpr float kLargeFonts = 108.0f;
  // Catches NaN too, which the comparison below would let through.
  if (!std::isfinite(dpi) || dpi <= 0) return 15;
  return dpi >= kLargeFonts ? 12 : 15;
}

ScreenInfo QueryScreen() {
  ScreenInfo info;
  SDL_Rect r;
  // On failure info.pixels keeps its default.
  if (SDL_GetDisplayBounds(0, &r) == 0) info.pixels = {r.w, r.h};
  float hdpi = 0;
  info.twips_per_pixel = SDL_GetDisplayDPI(0, nullptr, &hdpi, nullptr) == 0 ? TwipsPerPixel(hdpi) : 15;
  return info;
}

namespace {

std::string WithoutTrailingSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

}  // namespace

std::string ExecutableFolder() {
  // SDL allocates this string, so it is copied before being freed.
  if (char* base = SDL_GetBasePath()) {
    std::string folder = WithoutTrailingSlash(base);
    SDL_free(base);
    return folder;
  }
  char buffer[PATH_MAX];
  // readlink() writes no terminator, so the string is built from the count n.
  const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return ".";
  const std::string exe(buffer, static_cast<size_t>(n));
  const size_t slash = exe.rfind('/');
  // /opt/app/prog gives /opt/app; a program in the root would give an empty string, hence the
  // special case.
  return slash == 0 ? "/" : WithoutTrailingSlash(exe.substr(0, slash));
}

}  // namespace forms::sdl
