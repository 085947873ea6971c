// Which SDL window each kind of runtime window becomes.
#include <gtest/gtest.h>

#include <ostream>

#include "forms/hosts/sdl/window_placement.h"

namespace sdl_test {
namespace {

using forms::BorderStyle;
using forms::Rect;

// `outer`, `client` and `area` are in screen pixels. `shown` is the part of the runtime's image
// that the SDL window displays, counted from the image's corner, so it equals `area` moved by
// minus the outer corner.
struct PlacementCase {
  const char* name;
  BorderStyle border;
  bool title_bar, maximized, in_taskbar;
  Rect outer, client;
  // When true, the window manager draws the frame and `area` shrinks to the client; otherwise the
  // SDL window also shows the frame the runtime drew.
  bool decorated;
  Rect area, shown;
  Uint32 flags;  // among BORDERLESS, RESIZABLE, UTILITY, SKIP_TASKBAR
};

void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }

class PlacementTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(PlacementTest, PlacesAndStylesTheWindow) {
  const PlacementCase& c = GetParam();
  forms::WindowSpec spec;
  spec.border = c.border;
  spec.title_bar = c.title_bar;
  spec.maximized = c.maximized;
  spec.in_taskbar = c.in_taskbar;
  spec.outer = c.outer;
  spec.client = c.client;
  // The second argument is the screen's area, which the maximized case must fill exactly.
  const forms::sdl::WindowPlacement p = forms::sdl::PlaceWindow(spec, {0, 0, 1024, 768});
  EXPECT_EQ(p.decorated, c.decorated);
  EXPECT_EQ(p.area, c.area);
  EXPECT_EQ(p.shown, c.shown);
  // The client is counted from the image's corner whether or not the window is decorated.
  EXPECT_EQ(p.client, c.client.offset(-c.outer.left, -c.outer.top));
  // Only these four style bits are compared, so PlaceWindow may set other flags without failing a
  // case.
  constexpr Uint32 kStyle = SDL_WINDOW_BORDERLESS | SDL_WINDOW_RESIZABLE | SDL_WINDOW_UTILITY | SDL_WINDOW_SKIP_TASKBAR;
  EXPECT_EQ(p.flags & kStyle, c.flags);
}

constexpr Uint32 kBorderless = SDL_WINDOW_BORDERLESS, kResizable = SDL_WINDOW_RESIZABLE,
                 kUtility = SDL_WINDOW_UTILITY, kNoTaskbar = SDL_WINDOW_SKIP_TASKBAR;

// FixedSingle: the client at (13, 42) less the outer corner (10, 20) gives `shown` at (3, 22).
// Maximized has a title bar but stays undecorated: its outer corner is (-4, -4), so `shown` starts
// at (4, 4) and cuts off the frame beyond the screen's edges. A window kept out of the taskbar
// gains the skip flag.
INSTANTIATE_TEST_SUITE_P(
    Windows, PlacementTest,
    ::testing::Values(
        PlacementCase{"Splash", BorderStyle::None, false, false, false, {312, 234, 400, 300}, {312, 234, 400, 300},
                      false, {312, 234, 400, 300}, {0, 0, 400, 300}, kBorderless | kNoTaskbar},
        PlacementCase{"DialogFrameNoCaption", BorderStyle::FixedDialog, false, false, true, {10, 20, 106, 56},
                      {13, 23, 100, 50}, false, {10, 20, 106, 56}, {0, 0, 106, 56}, kBorderless},
        PlacementCase{"FixedSingle", BorderStyle::FixedSingle, true, false, true, {10, 20, 106, 75},
                      {13, 42, 100, 50}, true, {13, 42, 100, 50}, {3, 22, 100, 50}, 0},
        PlacementCase{"Sizable", BorderStyle::Sizable, true, false, true, {10, 20, 108, 77}, {14, 43, 100, 50},
                      true, {14, 43, 100, 50}, {4, 23, 100, 50}, kResizable},
        PlacementCase{"FixedDialog", BorderStyle::FixedDialog, true, false, true, {10, 20, 106, 75},
                      {13, 42, 100, 50}, true, {13, 42, 100, 50}, {3, 22, 100, 50}, 0},
        PlacementCase{"ToolWindow", BorderStyle::FixedToolWindow, true, false, false, {10, 20, 106, 71},
                      {13, 38, 100, 50}, true, {13, 38, 100, 50}, {3, 18, 100, 50}, kUtility | kNoTaskbar},
        PlacementCase{"Maximized", BorderStyle::Sizable, true, true, true, {-4, -4, 1032, 776}, {0, 19, 1024, 749},
                      false, {0, 0, 1024, 768}, {4, 4, 1024, 768}, kBorderless}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sdl_test
