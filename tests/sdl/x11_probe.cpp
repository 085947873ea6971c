/*
 * Answers questions about windows by asking the X server over a separate connection, so the
 * results do not rest on what the host believes. A caller usually turns a title into an X id with
 * FindWindow and hands that id to the other queries, while ScreenPixel and ScreenSize need no
 * window. The queries use the display without checking it, so ok() has to be true first. Memory
 * that Xlib hands out is released before each method returns. The free functions at the end open
 * connections of their own to provoke X errors, or run xdotool.
 */
#include "tests/sdl/x11_probe.h"

#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace sdl_test {

X11Probe::X11Probe() : display_(XOpenDisplay(nullptr)) {
  if (display_) {
    XInternAtom(display_, "_MOTIF_WM_HINTS", False);
    XSync(display_, False);
  }
}

X11Probe::~X11Probe() {
  if (display_) XCloseDisplay(display_);
}

// Polls every 20 ms, because a window appears on the server some time after the host asked for it.
// The loop tests its deadline last, so there is at least one look. Only direct children of the
// root are searched, and the first exact match wins.
unsigned long X11Probe::FindWindow(const std::string& title) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(1);
  do {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count)) {
      for (unsigned i = 0; i < count && !found; ++i) {
        char* name = nullptr;
        if (XFetchName(display_, children[i], &name) && name) {
          if (title == name) found = children[i];
          XFree(name);
        }
      }
      if (children) XFree(children);
    }
    if (found) return found;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  } while (std::chrono::steady_clock::now() < until);
  return 0;
}

forms::Rect X11Probe::Geometry(unsigned long window) {
  XWindowAttributes a{};
  if (!XGetWindowAttributes(display_, window, &a)) return {};
  int x = 0, y = 0;
  Window child = 0;
  // The attributes give a position relative to the parent, which may be a window manager's frame.
  // Translating the window's own 0,0 to the root gives screen coordinates in either case.
  XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
  return {x, y, a.width, a.height};
}

bool X11Probe::Viewable(unsigned long window) {
  XWindowAttributes a{};
  return XGetWindowAttributes(display_, window, &a) && a.map_state == IsViewable;
}

long X11Probe::MotifDecorations(unsigned long window) {
  const Atom hints = XInternAtom(display_, "_MOTIF_WM_HINTS", False);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display_, window, hints, 0, 5, False, AnyPropertyType, &type, &format, &count, &after,
                         &data) != Success || !data)
    return -1;
  // Format 32 items arrive as C longs whatever the size of a long, hence the cast. The third item
  // is the decorations field, so a shorter property counts as no hint.
  const long decorations = count >= 3 && format == 32 ? reinterpret_cast<long*>(data)[2] : -1;
  XFree(data);
  return decorations;
}

namespace {

// The items of a 32-bit list property; empty when unset or of another kind.
std::vector<unsigned long> ListProperty(Display* d, Window w, const char* property, Atom type) {
  std::vector<unsigned long> out;
  Atom actual = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  // The length is counted in 32-bit units, so up to 4 MiB is read in one call; a 32 x 32 icon
  // needs 1026 units.
  if (XGetWindowProperty(d, w, XInternAtom(d, property, False), 0, 1 << 20, False, type, &actual, &format, &count,
                         &after, &data) == Success && data) {
    // On a type mismatch the call can still succeed and return a buffer, so the type is checked
    // here and the buffer is freed either way.
    if (actual == type && format == 32) {
      const auto* items = reinterpret_cast<const unsigned long*>(data);  // Xlib hands out longs
      out.assign(items, items + count);
    }
    XFree(data);
  }
  return out;
}

}  // namespace

std::vector<std::string> X11Probe::Atoms(unsigned long window, const char* property) {
  std::vector<std::string> names;
  for (unsigned long atom : ListProperty(display_, window, property, XA_ATOM)) {
    char* name = XGetAtomName(display_, atom);
    names.emplace_back(name ? name : "");
    if (name) XFree(name);
  }
  return names;
}

std::vector<unsigned long> X11Probe::Cardinals(unsigned long window, const char* property) {
  return ListProperty(display_, window, property, XA_CARDINAL);
}

bool X11Probe::FixedSize(unsigned long window) {
  XSizeHints hints{};
  long supplied = 0;
  if (!XGetWMNormalHints(display_, window, &hints, &supplied)) return false;
  const forms::Rect g = Geometry(window);
  // The size fields mean something only when their flags are set. A 200 x 150 window passes only
  // with both minimum and maximum at 200 x 150.
  return (hints.flags & PMinSize) && (hints.flags & PMaxSize) && hints.min_width == g.width &&
         hints.max_width == g.width && hints.min_height == g.height && hints.max_height == g.height;
}

unsigned long X11Probe::TransientFor(unsigned long window) {
  Window owner = 0;
  return XGetTransientForHint(display_, window, &owner) ? owner : 0;
}

// Reads from the root window, so it gets what is visible at that point, whichever window is on
// top. The result has its top byte cleared, to compare with plain RGB constants.
forms::Pixel X11Probe::ScreenPixel(int x, int y) {
  XImage* image = XGetImage(display_, DefaultRootWindow(display_), x, y, 1, 1, AllPlanes, ZPixmap);
  if (!image) return 0xFF000000;  // no colour a test presents
  const unsigned long p = XGetPixel(image, 0, 0);
  XDestroyImage(image);
  return static_cast<forms::Pixel>(p & 0xFFFFFF);
}

forms::Size X11Probe::ScreenSize() {
  const int screen = DefaultScreen(display_);
  return {DisplayWidth(display_, screen), DisplayHeight(display_, screen)};
}

namespace {

// The sync makes sure the server has carried out the destroy, so the id is already dead when the
// caller uses it.
Window ClosedWindow(Display* d) {
  const Window w = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 10, 10, 0, 0, 0);
  XDestroyWindow(d, w);
  XSync(d, False);
  return w;
}

}  // namespace

void PostToClosedWindow() {
  Display* d = XOpenDisplay(nullptr);
  if (!d) return;
  const Window w = ClosedWindow(d);
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = w;
  e.xclient.format = 32;
  XSendEvent(d, w, False, NoEventMask, &e);
  XSync(d, False);
  XCloseDisplay(d);
}

void MapClosedWindow() {
  Display* d = XOpenDisplay(nullptr);
  if (!d) return;
  // The same dead id as in PostToClosedWindow but a different request, so a handler that lets
  // every BadWindow pass would be noticed.
  XMapWindow(d, ClosedWindow(d));
  XSync(d, False);
  XCloseDisplay(d);
}

// The arguments go through a shell, so the caller must quote anything with spaces. A missing
// xdotool gives false, like a failed command.
bool Xdotool(const std::string& args) { return std::system(("xdotool " + args + " >/dev/null 2>&1").c_str()) == 0; }

}  // namespace sdl_test
