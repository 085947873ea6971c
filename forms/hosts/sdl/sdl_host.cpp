#include "forms/hosts/sdl/sdl_host.h"

#include <SDL.h>

#include <cstdlib>

#include "forms/hosts/freetype/freetype_fonts.h"
#include "forms/hosts/sdl/clipboard.h"
#include "forms/hosts/sdl/screen.h"
#include "forms/hosts/sdl/x11_errors.h"
#include "winapi/posix/shell_execute.h"

namespace forms {

namespace {

bool Set(const char* variable) {
  const char* v = std::getenv(variable);
  return v && *v;
}

std::string NoDisplayReason() {
  if (!Set("DISPLAY") && !Set("WAYLAND_DISPLAY")) return "no display (DISPLAY/WAYLAND_DISPLAY unset)";
  const std::string where = Set("DISPLAY") ? std::string("DISPLAY=") + std::getenv("DISPLAY")
                                           : std::string("WAYLAND_DISPLAY=") + std::getenv("WAYLAND_DISPLAY");
  return "no display (cannot open " + where + ": " + SDL_GetError() + ")";
}

bool TracePresent() {
  return Set("SKELDER_TRACE_PRESENT") && std::string(std::getenv("SKELDER_TRACE_PRESENT")) != "0";
}

}  // namespace

SdlHost::Session::Session() {
  // The runtime's windows are ordinary desktop windows, not a game's full screen.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Every window closes through the runtime, the last one too.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  // A window surface of the X server's own: no GL context, and the X window is never re-made.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // Only a desktop will do: SDL would fall back to an invisible offscreen display or the
  // console. SDL_VIDEODRIVER in the environment still chooses any driver.
  std::string drivers;
  if (Set("DISPLAY")) drivers = "x11";
  if (Set("WAYLAND_DISPLAY")) drivers += drivers.empty() ? "wayland" : ",wayland";
  if (!drivers.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
  else if (!Set("SDL_VIDEODRIVER")) throw NoDisplayError(NoDisplayReason());
  sdl::TolerateWakeupsToClosedWindows();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    const std::string reason = NoDisplayReason();
    SDL_Quit();
    throw NoDisplayError(reason);
  }
  SDL_StartTextInput();
}

SdlHost::Session::~Session() { SDL_Quit(); }

SdlHost::SdlHost()
    : fonts_(MakeFreeTypeFontEngine()), windows_(TracePresent()), input_(windows_), loop_(input_, windows_) {}

SdlHost::~SdlHost() = default;

ScreenInfo SdlHost::Screen() { return sdl::QueryScreen(); }

// The classic metrics: the runtime lays out and draws every frame it shows itself. A decorated
// window's real outer size is the window manager's where it reports one
// (SDL_GetWindowBordersSize); the runtime's figures for it stay the classic ones.
FrameMetrics SdlHost::Frames() { return {}; }

std::string SdlHost::ExecutableFolder() { return sdl::ExecutableFolder(); }

std::int32_t SdlHost::ShellExecute(const ShellRequest& request) { return PosixShellExecute(request); }

void SdlHost::SetClipboardText(const std::string& text) { sdl::SetClipboardText(text); }

}  // namespace forms
