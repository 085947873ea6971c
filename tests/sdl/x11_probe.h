// The X server's own view of the host's windows, read on a connection of the test's own.
#pragma once

#include <string>
#include <vector>

#include "forms/bitmap.h"

struct _XDisplay;

namespace sdl_test {

class X11Probe {
 public:
  // Connects to $DISPLAY; ok() is false when it cannot. Interns _MOTIF_WM_HINTS, as any window
  // manager does: SDL only sets the hint when the atom exists.
  X11Probe();
  ~X11Probe();
  X11Probe(const X11Probe&) = delete;
  X11Probe& operator=(const X11Probe&) = delete;

  bool ok() const { return display_ != nullptr; }
  // The top-level window named `title` (WM_NAME), waiting up to a second for it; 0 when none.
  unsigned long FindWindow(const std::string& title);
  // Screen pixels of the window's own area, frame excluded.
  forms::Rect Geometry(unsigned long window);
  bool Viewable(unsigned long window);
  // The decorations field of _MOTIF_WM_HINTS (0: none), -1 when the window sets no such hint.
  long MotifDecorations(unsigned long window);
  // Names of the atoms in an ATOM list property (_NET_WM_STATE, _NET_WM_WINDOW_TYPE).
  std::vector<std::string> Atoms(unsigned long window, const char* property);
  // A CARDINAL list property (_NET_WM_ICON), empty when unset.
  std::vector<unsigned long> Cardinals(unsigned long window, const char* property);
  // WM_NORMAL_HINTS make the size fixed: minimum and maximum are the window's size.
  bool FixedSize(unsigned long window);
  // WM_TRANSIENT_FOR, 0 when unset.
  unsigned long TransientFor(unsigned long window);
  forms::Pixel ScreenPixel(int x, int y);
  forms::Size ScreenSize();

 private:
  ::_XDisplay* display_ = nullptr;
};

// On a connection of their own, X requests on a window that was just destroyed, each waited
// for, so that an error reaches the process's handler before they return.
void PostToClosedWindow();
void MapClosedWindow();

// Runs `xdotool` with `args`; true when it succeeded.
bool Xdotool(const std::string& args);

}  // namespace sdl_test
