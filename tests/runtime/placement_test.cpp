/*
 * Checks how a form's stored place, which describes the client area, becomes the outer window that
 * the host shows and the record reports. The forms are loaded and shown directly, without Run, and
 * the host's window description is read back. Stored and recorded places are in twips and the
 * host's rectangles in pixels, 15 twips to one on this desk.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/shared.h"
#include "tests/runtime/harness.h"

namespace runtime_test {
namespace {

// Stored client area: 3000 x 2250 twips at (1500, 1200), 200 x 150 pixels at (100, 80).
struct Placed : forms::Form {
  // Set by the test before Load, because the constructor gets only the runtime and reads the
  // description from here.
  static inline forms::FormDesc desc;
  explicit Placed(forms::Runtime& rt) : Form(rt, desc) {}
};

struct FrameCase {
  friend void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.name; }
  std::string name;
  forms::BorderStyle border;
  std::string caption;
  bool control_box;
  bool buttons;  // minimise and maximise
  int frame;     // pixels on each side
  int title;     // pixels of title bar
};

class PlacementTest : public ::testing::TestWithParam<FrameCase> {};

TEST_P(PlacementTest, StoredPlaceIsTheClientAreasWhileTheWindowReportsItsOuterOne) {
  const FrameCase& c = GetParam();
  Desk desk;
  Placed::desc = {.name = "frmPlaced",
                  .caption = c.caption,
                  .border = c.border,
                  .control_box = c.control_box,
                  .min_button = c.buttons,
                  .max_button = c.buttons,
                  .left = 1500,
                  .top = 1200,
                  .width = 3000,
                  .height = 2250};
  Placed& w = desk.runtime.Load<Placed>();
  desk.runtime.Show(w, forms::ShowMode::Modeless);
  const forms::WindowSpec& shown = *desk.host.spec(w.window());
  EXPECT_EQ(shown.title_bar, c.title > 0);
  EXPECT_EQ(shown.client, (forms::Rect{100, 80, 200, 150}));
  // A captioned fixed dialog has frame 3 and title 19, so the outer window starts at 97, 58 and
  // measures 206 by 175.
  EXPECT_EQ(shown.outer, (forms::Rect{100 - c.frame, 80 - c.frame - c.title, 200 + 2 * c.frame,
                                      150 + 2 * c.frame + c.title}));
  // Back to twips for the record. With the same frame, f is 45 and t is 285, giving left 1455, top
  // 870, width 3090 and height 2625.
  const int f = c.frame * 15, t = c.title * 15;
  EXPECT_EQ(desk.LinesStartingWith("window ").front(),
            "window frmPlaced left=" + std::to_string(1500 - f) + " top=" + std::to_string(1200 - f - t) +
                " width=" + std::to_string(3000 + 2 * f) + " height=" + std::to_string(2250 + 2 * f + t));

  // Setting the outer place moves the client area with it.
  w.Move(0, 0);
  // At outer 0, 0 that dialog's client area begins at 3, 22 and keeps its size.
  EXPECT_EQ(desk.host.spec(w.window())->client, (forms::Rect{c.frame, c.frame + c.title, 200, 150}));
  EXPECT_DOUBLE_EQ(w.Left(), 0);
  EXPECT_DOUBLE_EQ(w.Width(), 3000 + 2 * f);
}

using forms::BorderStyle;
// A caption or a control box is enough to bring a title bar; the dialog with neither has none.
// Without a border both are ignored, and outer and client areas coincide.
INSTANTIATE_TEST_SUITE_P(
    Frames, PlacementTest,
    ::testing::Values(
        FrameCase{"FixedDialogWithoutCaptionOrControlBox", BorderStyle::FixedDialog, "", false, false, 3, 0},
        FrameCase{"FixedDialogWithCaption", BorderStyle::FixedDialog, "About", true, false, 3, 19},
        FrameCase{"FixedDialogWithControlBoxAlone", BorderStyle::FixedDialog, "", true, false, 3, 19},
        FrameCase{"SizableWithCaption", BorderStyle::Sizable, "Menu", true, true, 4, 19},
        FrameCase{"FixedToolWindow", BorderStyle::FixedToolWindow, "Tools", true, false, 3, 15},
        FrameCase{"NoBorder", BorderStyle::None, "Splash", true, true, 0, 0}),
    [](const auto& info) { return info.param.name; });

// Stored maximised; its load handler centres and moves it all the same.
struct Maximised : forms::Form {
  explicit Maximised(forms::Runtime& rt)
      : Form(rt, {.name = "frmMax",
                  .caption = "Menu",
                  .window_state = forms::WindowState::Maximized,
                  .left = 1500,
                  .top = 1200,
                  .width = 3000,
                  .height = 2250}) {}
  // Both calls ask for another place, which a maximised window must not take up.
  void Form_Load() override {
    skelder::CenterOnScreen(*this);
    Move(1500, 1500);
  }
};

TEST(PlacementTest, AStoredMaximisedWindowStaysMaximisedThoughItsLoadHandlerMovesIt) {
  Desk desk;
  Maximised& w = desk.runtime.Load<Maximised>();
  desk.runtime.Show(w, forms::ShowMode::Modeless);
  const forms::WindowSpec& shown = *desk.host.spec(w.window());
  EXPECT_TRUE(shown.maximized);
  // The frame lies beyond the screen's edges; the title bar and client area cover the screen.
  EXPECT_EQ(shown.outer, (forms::Rect{-4, -4, 648, 488}));
  // The screen's 480 rows less 19 for the title bar leave 461.
  EXPECT_EQ(shown.client, (forms::Rect{0, 19, 640, 461}));
  // The last placement line is the outer window in twips: -4 times 15 is -60, 648 times 15 is 9720
  // and 488 times 15 is 7320.
  EXPECT_EQ(desk.LinesStartingWith("window ").back(),
            "window frmMax left=-60 top=-60 width=9720 height=7320");
  EXPECT_EQ(w.State(), forms::WindowState::Maximized);
}

}  // namespace
}  // namespace runtime_test
