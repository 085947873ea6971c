// What the X server shows of the host's windows: place, size, pixels, stacking hints.
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>

#include "forms/look/classic.h"
#include "tests/sdl/host_fixture.h"

namespace sdl_test {
namespace {

using forms::Rect;

// One expected colour at one point. The coordinates are the screen's and not the window's, so a
// window shown with the right pixels in the wrong place fails as well.
struct Probe {
  int x, y;  // screen pixels
  forms::Pixel colour;
};

// A window to open and what the server should then report. For an undecorated window `x_geometry`
// covers the outer rectangle, cut to the screen when maximised. For a decorated one it is the
// client rectangle alone, since the window manager draws the rest.
struct ShownCase {
  const char* name;
  forms::WindowSpec spec;
  Rect x_geometry;  // as the X server has the window, screen pixels
  bool undecorated;
  std::vector<Probe> probes;
};

// GoogleTest finds this overload by the argument's type and prints the case name on failure, where
// it would otherwise dump the struct's bytes.
void PrintTo(const ShownCase& c, std::ostream* os) { *os << c.name; }

forms::WindowSpec Spec(Rect outer, Rect client, bool title_bar, forms::BorderStyle border, bool maximized = false) {
  forms::WindowSpec s;
  s.outer = outer;
  s.client = client;
  s.title_bar = title_bar;
  s.border = border;
  s.maximized = maximized;
  return s;
}

// The test display is 1024 x 768 (run_under_xvfb.sh).
std::vector<ShownCase> ShownCases() {
  // Probes sit on the edges, where an offset of one pixel shows. In Borderless the client starts
  // at 103 and is 194 wide, so its last column is 103 + 194 - 1 = 296 and its last row 63 + 144 -
  // 1 = 206; both must be green. The outer rectangle ends at 299,209, which must be red. In
  // Maximized the client begins at row 19, so row 18 is the last blue one.
  return {
      // Undecorated, the runtime's fixed dialog frame shown as it drew it.
      {"Borderless",
       Spec({100, 60, 200, 150}, {103, 63, 194, 144}, false, forms::BorderStyle::FixedDialog),
       {100, 60, 200, 150},
       true,
       {{100, 60, kRed}, {102, 100, kRed}, {103, 63, kGreen}, {296, 206, kGreen}, {299, 209, kRed}}},
      // The window manager's frame goes round the client area, placed where the runtime put it.
      {"Decorated",
       Spec({400, 100, 206, 175}, {403, 125, 200, 147}, true, forms::BorderStyle::FixedSingle),
       {403, 125, 200, 147},
       false,
       {{403, 125, kGreen}, {602, 271, kGreen}, {500, 200, kGreen}}},
      // Maximised: frame beyond the screen edges, the drawn title bar along the top.
      {"Maximized",
       Spec({-3, -3, 1030, 774}, {0, 19, 1024, 749}, true, forms::BorderStyle::Sizable, true),
       {0, 0, 1024, 768},
       true,
       {{0, 0, kBlue}, {1023, 18, kBlue}, {0, 19, kGreen}, {1023, 767, kGreen}, {512, 400, kGreen}}},
  };
}

class ShownTest : public HostTest, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(ShownTest, OpensAtItsPlaceAndShowsThePresentedPixels) {
  // The Maximized case has the screen size written into its numbers, so another display size stops
  // the test here and not with puzzling pixel failures.
  ASSERT_EQ(x_.ScreenSize(), (forms::Size{1024, 768})) << "run under run_under_xvfb.sh";
  forms::WindowSpec spec = GetParam().spec;
  // The title is the only link between the host's window and its X id, so each case gets its own.
  spec.title = std::string("shown-") + GetParam().name;
  OpenAndPresent(spec);
  const unsigned long xid = x_.FindWindow(spec.title);
  ASSERT_NE(xid, 0u);
  EXPECT_EQ(x_.Geometry(xid), GetParam().x_geometry);
  // A window without the hint gives -1, which counts as decorated here; only an explicit 0 means
  // that no frame is wanted.
  const long decorations = x_.MotifDecorations(xid);
  if (GetParam().undecorated) EXPECT_EQ(decorations, 0);
  else EXPECT_NE(decorations, 0);
  for (const Probe& p : GetParam().probes)
    EXPECT_EQ(x_.ScreenPixel(p.x, p.y), p.colour) << "at " << p.x << "," << p.y;
}

// The last argument turns the case name into the test's suffix. GoogleTest needs these to be
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Windows, ShownTest, ::testing::ValuesIn(ShownCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// What a window manager reads off the window to frame it and list it.
struct KindCase {
  const char* name;
  forms::BorderStyle border;
  bool title_bar, in_taskbar;
  const char* type;  // _NET_WM_WINDOW_TYPE
  // Follows `in_taskbar` being off and not the border style: the tool window and the splash both
  // expect it, though their window types differ.
  bool skip_taskbar;
  // Expected for each border style in the table except Sizable.
  bool fixed_size;
};

void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

class KindTest : public HostTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(KindTest, TellsTheWindowManagerWhatItIs) {
  const KindCase& c = GetParam();
  const std::string title = std::string("kind-") + c.name;
  forms::WindowSpec spec = Spec({100, 100, 206, 175}, {103, 122, 200, 150}, c.title_bar, c.border);
  spec.title = title;
  spec.in_taskbar = c.in_taskbar;
  OpenAndPresent(spec);
  const unsigned long xid = x_.FindWindow(title);
  ASSERT_NE(xid, 0u);
  // Compares the whole list, so a second type beside the expected one fails too.
  EXPECT_EQ(x_.Atoms(xid, "_NET_WM_WINDOW_TYPE"), std::vector<std::string>{c.type});
  const std::vector<std::string> state = x_.Atoms(xid, "_NET_WM_STATE");
  // Counts one atom and ignores the others, because the state list may hold further entries that
  // this test has no opinion on.
  EXPECT_EQ(std::count(state.begin(), state.end(), "_NET_WM_STATE_SKIP_TASKBAR"), c.skip_taskbar ? 1 : 0);
  EXPECT_EQ(x_.FixedSize(xid), c.fixed_size);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, KindTest,
    ::testing::Values(
        KindCase{"FixedSingle", forms::BorderStyle::FixedSingle, true, true, "_NET_WM_WINDOW_TYPE_NORMAL", false, true},
        KindCase{"FixedDialog", forms::BorderStyle::FixedDialog, true, true, "_NET_WM_WINDOW_TYPE_NORMAL", false, true},
        KindCase{"Sizable", forms::BorderStyle::Sizable, true, true, "_NET_WM_WINDOW_TYPE_NORMAL", false, false},
        KindCase{"FixedToolWindow", forms::BorderStyle::FixedToolWindow, true, false, "_NET_WM_WINDOW_TYPE_UTILITY",
                 true, true},
        KindCase{"SplashOffTheTaskbar", forms::BorderStyle::None, false, false, "_NET_WM_WINDOW_TYPE_NORMAL", true,
                 true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HostTest, IconKeepsItsAlpha) {
  forms::Bitmap icon(32, 32, 0x00000000);
  // Covers columns and rows 8 to 23 and leaves a transparent margin, so both alpha values can be
  // checked in one icon.
  icon.fill({8, 8, 16, 16}, 0xFF000000 | kYellow);
  forms::WindowSpec spec = Spec({100, 100, 206, 175}, {103, 122, 200, 150}, true, forms::BorderStyle::FixedSingle);
  spec.title = "icon";
  // The spec holds a bare pointer, so the bitmap is declared first and outlives the call that
  // opens the window.
  spec.icon = &icon;
  OpenAndPresent(spec);
  const std::vector<unsigned long> data = x_.Cardinals(x_.FindWindow("icon"), "_NET_WM_ICON");
  // The property is the width, the height and then the pixels row by row: 2 + 32 * 32 = 1026
  // items.
  ASSERT_EQ(data.size(), 2u + 32 * 32);
  EXPECT_EQ(data[0], 32u);
  EXPECT_EQ(data[1], 32u);
  EXPECT_EQ(data[2 + 0] & 0xFF000000u, 0u);                    // transparent corner
  // Pixel 16,16 lies at 2 + 16 * 32 + 16 = 530. The mask keeps the low 32 bits, as Xlib returns
  // each item in a long, which may be wider.
  EXPECT_EQ(data[2 + 16 * 32 + 16] & 0xFFFFFFFFu, 0xFFFFFF00u);  // opaque yellow middle
}

// Nothing is presented to the lower window after the upper one closes, so its pixels have to come
// back without the program's help.
TEST_F(HostTest, UncoveredWindowShowsItsPixelsAgain) {
  OpenPainted("under", {100, 100, 200, 150}, 0, 0);
  const forms::WindowId over = OpenPainted("over", {150, 120, 100, 80}, 0, 0);
  forms::Bitmap blue(100, 80, kBlue);
  host_->Present(over, blue, blue.bounds());
  Collect(200);
  // Without this check the green found later would prove nothing, as the upper window might never
  // have covered the lower one.
  ASSERT_EQ(x_.ScreenPixel(200, 160), kBlue);
  host_->CloseWindow(over);
  Collect(200);
  EXPECT_EQ(x_.ScreenPixel(200, 160), kGreen);
  // One pixel inside the corner of the closed window, which began at 150,120.
  EXPECT_EQ(x_.ScreenPixel(151, 121), kGreen);
}

// The window opens as `from` and is updated to `to`; the geometry and the probe describe only the
// state after the update.
struct UpdateCase {
  const char* name;
  forms::WindowSpec from, to;
  Rect x_geometry;
  Probe probe;  // after a Present of the new image
};

void PrintTo(const UpdateCase& c, std::ostream* os) { *os << c.name; }

// Moved probes the last pixel of the new place, 300 + 240 - 1 = 539 and 200 + 120 - 1 = 319. That
// point lies outside the old rectangle, so it shows the new size as well as the new position.
// Maximized probes row 10, inside the drawn title bar of rows 0 to 18, and Restored the first
// client pixel.
std::vector<UpdateCase> UpdateCases() {
  const forms::WindowSpec plain = Spec({100, 100, 200, 150}, {100, 100, 200, 150}, false, forms::BorderStyle::None);
  const forms::WindowSpec moved = Spec({300, 200, 240, 120}, {300, 200, 240, 120}, false, forms::BorderStyle::None);
  const forms::WindowSpec framed = Spec({200, 150, 208, 177}, {204, 173, 200, 150}, true, forms::BorderStyle::Sizable);
  const forms::WindowSpec maximized =
      Spec({-4, -4, 1032, 776}, {0, 19, 1024, 749}, true, forms::BorderStyle::Sizable, true);
  return {
      {"Moved", plain, moved, {300, 200, 240, 120}, {539, 319, kGreen}},
      {"Maximized", framed, maximized, {0, 0, 1024, 768}, {1000, 10, kBlue}},
      {"Restored", maximized, framed, {204, 173, 200, 150}, {204, 173, kGreen}},
  };
}

class UpdateTest : public HostTest, public ::testing::WithParamInterface<UpdateCase> {};

TEST_P(UpdateTest, WindowFollowsItsNewPlaceAndStyle) {
  const std::string title = std::string("updated-") + GetParam().name;
  forms::WindowSpec spec = GetParam().from;
  spec.title = title;
  const forms::WindowId id = OpenAndPresent(spec);
  spec = GetParam().to;
  // Assigning `to` replaced the whole spec, title included, and the lookup below needs the title.
  spec.title = title;
  host_->UpdateWindow(id, spec);
  host_->Present(id, Painted(spec), ClientInImage(spec));
  Collect(200);
  // Looked up only after the update, so the test does not depend on the X window staying the same
  // one.
  const unsigned long xid = x_.FindWindow(title);
  ASSERT_NE(xid, 0u);
  EXPECT_EQ(x_.Geometry(xid), GetParam().x_geometry);
  const Probe& p = GetParam().probe;
  EXPECT_EQ(x_.ScreenPixel(p.x, p.y), p.colour);
}

INSTANTIATE_TEST_SUITE_P(Windows, UpdateTest, ::testing::ValuesIn(UpdateCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// A tool window is a different kind of X window: the host makes a new one and keeps the pixels.
TEST_F(HostTest, RestyledWindowKeepsItsPixelsWithoutANewPresent) {
  forms::WindowSpec spec = Spec({200, 200, 206, 175}, {203, 225, 200, 147}, true, forms::BorderStyle::FixedSingle);
  spec.title = "restyled";
  const forms::WindowId id = OpenAndPresent(spec);
  spec.border = forms::BorderStyle::FixedToolWindow;
  host_->UpdateWindow(id, spec);
  Collect(200);
  const unsigned long xid = x_.FindWindow("restyled");
  ASSERT_NE(xid, 0u);
  EXPECT_EQ(x_.Geometry(xid), (Rect{203, 225, 200, 147}));
  EXPECT_EQ(x_.ScreenPixel(203, 225), kGreen);
  // The last client pixel: 203 + 200 - 1 = 402 and 225 + 147 - 1 = 371.
  EXPECT_EQ(x_.ScreenPixel(402, 371), kGreen);
}

// Two possible owners are open, so naming just any other window would not pass: the expected one
// is the window opened last before the modal one.
TEST_F(HostTest, ModalWindowIsTransientForItsOwner) {
  OpenPainted("owner-0", {50, 50, 100, 100}, 0, 0);
  OpenPainted("owner-1", {200, 50, 300, 200}, 0, 0);
  const forms::WindowId modal = OpenPainted("modal", {250, 100, 150, 100}, 3, 19, true);
  const unsigned long xid = x_.FindWindow("modal"), owner = x_.FindWindow("owner-1");
  ASSERT_NE(xid, 0u);
  ASSERT_NE(owner, 0u);
  EXPECT_NE(x_.TransientFor(xid), owner);  // SDL names the root window before
  host_->SetModal(modal);
  Collect(100);
  EXPECT_EQ(x_.TransientFor(xid), owner);
}

TEST_F(HostTest, ClosedWindowIsGone) {
  const forms::WindowId id = OpenPainted("closing", {50, 50, 100, 100}, 0, 0);
  const unsigned long xid = x_.FindWindow("closing");
  ASSERT_TRUE(x_.Viewable(xid));
  host_->CloseWindow(id);
  Collect(100);
  // FindWindow keeps looking for its full second before it gives 0, so passing this line takes
  // that long.
  EXPECT_EQ(x_.FindWindow("closing"), 0u);
  EXPECT_EQ(host_->windows().Find(id), nullptr);
}

}  // namespace
}  // namespace sdl_test
