#include "forms/hosts/sdl/x11_errors.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace forms::sdl {

namespace {

XErrorHandler g_next = nullptr;

int Handle(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
  return g_next ? g_next(display, error) : 0;
}

}  // namespace

void TolerateWakeupsToClosedWindows() {
  XInitThreads();  // SDL's X connections are used from more than one thread
  const XErrorHandler previous = XSetErrorHandler(Handle);
  if (previous != Handle) g_next = previous;
}

}  // namespace forms::sdl
