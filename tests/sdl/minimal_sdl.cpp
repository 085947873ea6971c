// The least an SDL2 program does to show a frame, as a baseline for the launcher's start-up
// time and memory: one window, one presented frame, exit.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

int main(int, char**) {
  // The same window surface path as the host.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "minimal_sdl: %s\n", SDL_GetError());
    return 2;
  }
  SDL_Window* window = SDL_CreateWindow("minimal_sdl", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 400, 300,
                                        SDL_WINDOW_BORDERLESS | SDL_WINDOW_SHOWN);
  SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
  if (!surface) {
    std::fprintf(stderr, "minimal_sdl: %s\n", SDL_GetError());
    return 1;
  }
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 128, 128));
  SDL_UpdateWindowSurface(window);
  if (std::getenv("SKELDER_TRACE_PRESENT")) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::fprintf(stderr, "skelder-trace: first present window=1 size=%dx%d realtime=%lld.%09ld\n", surface->w,
                 surface->h, static_cast<long long>(now.tv_sec), now.tv_nsec);
  }
  // Long enough for the measuring script to see the frame and the memory it took.
  if (const char* hold = std::getenv("MINIMAL_SDL_HOLD_MS")) SDL_Delay(static_cast<Uint32>(std::atoi(hold)));
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
