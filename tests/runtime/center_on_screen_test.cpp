/*
 * Checks how a window is centred on the screen, first as plain arithmetic on one axis and then
 * with a real form on a headless desk. In the second part the test stores a description in a
 * static, loads the form, and the form centres itself in its load handler. The result is read both
 * from the last window line in the record and from the form's own position. Lengths are in twips,
 * 15 to the pixel, so the 640 x 480 screen measures 9600 x 7200.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/shared.h"
#include "tests/runtime/harness.h"

namespace runtime_test {
namespace {

struct EdgeCase {
  float screen;
  float window;
  std::int32_t edge;
};

class CenteredEdgeTest : public ::testing::TestWithParam<EdgeCase> {};

// For 9600 and 3015 the gap is 6585 and half of it 3292.5, cut to 3292. A window that is too large
// gives a negative gap: -401 becomes -200, where rounding down would give -201.
TEST_P(CenteredEdgeTest, RoundsTheGapHalfToEvenThenHalvesItTowardZero) {
  EXPECT_EQ(skelder::CenteredEdge(GetParam().screen, GetParam().window), GetParam().edge);
}

INSTANTIATE_TEST_SUITE_P(Gaps, CenteredEdgeTest,
                         ::testing::Values(EdgeCase{9600, 3015, 3292}, EdgeCase{7200, 2850, 2175},
                                           EdgeCase{9600, 7230, 1185}, EdgeCase{7200, 5310, 945},
                                           EdgeCase{9600, 10001, -200}, EdgeCase{9600, 9199, 200},
                                           EdgeCase{9600, 9601, 0}, EdgeCase{9600, 9599, 0},
                                           // 2370.5 rounds to 2370 and 2371.5 to 2372 before halving.
                                           EdgeCase{9600, 7229.5f, 1185}, EdgeCase{9600, 7228.5f, 1186},
                                           EdgeCase{7200, 7200, 0}));

// A fixed dialog with no title bar: outer = client + 3 pixels of frame on each side.
forms::FormDesc Dialog(double client_width, double client_height) {
  // With an empty caption and no boxes the window has only its frame. The starting position is off
  // centre, so the load handler has to move it.
  return {.name = "frmCentred",
          .caption = "",
          .border = forms::BorderStyle::FixedDialog,
          .control_box = false,
          .min_button = false,
          .max_button = false,
          .left = 120,
          .top = 90,
          .width = client_width,
          .height = client_height};
}

// Load constructs the form from the runtime alone, so the size travels through this static, which
// must be set before the call.
struct CentredDialog : forms::Form {
  static inline forms::FormDesc desc;
  explicit CentredDialog(forms::Runtime& rt) : Form(rt, desc) {}
  void Form_Load() override { skelder::CenterOnScreen(*this); }
};

struct PlaceCase {
  double outer_width;
  double outer_height;
  std::string placed;  // the window's record line after the move
};

class CenterOnScreenTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(CenterOnScreenTest, PlacesTheOuterWindowInTheMiddleOfA640By480Screen) {
  const PlaceCase& c = GetParam();
  Desk desk({{640, 480}, 15});
  // Takes off the frame, 3 pixels on two sides at 15 twips, so that the outer size comes out as
  // the case states.
  CentredDialog::desc = Dialog(c.outer_width - 90, c.outer_height - 90);
  CentredDialog& w = desk.runtime.Load<CentredDialog>();
  EXPECT_EQ(desk.LinesStartingWith("window ").back(), c.placed);
  // Nothing is clamped: a window larger than the screen overhangs both edges alike, to a twip.
  const double overhang_left = -w.Left(), overhang_right = w.Left() + w.Width() - 9600;
  const double overhang_top = -w.Top(), overhang_bottom = w.Top() + w.Height() - 7200;
  // An odd gap cannot be split evenly. A width of 10515 puts the left edge at -457, so 457 twips
  // hang over on the left and 458 on the right.
  EXPECT_NEAR(overhang_left, overhang_right, 1.0);
  EXPECT_NEAR(overhang_top, overhang_bottom, 1.0);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, CenterOnScreenTest,
    ::testing::Values(PlaceCase{3015, 2850, "window frmCentred left=3292 top=2175 width=3015 height=2850"},
                      PlaceCase{7230, 5310, "window frmCentred left=1185 top=945 width=7230 height=5310"},
                      PlaceCase{10515, 7815, "window frmCentred left=-457 top=-307 width=10515 height=7815"},
                      PlaceCase{12000, 9000,
                                "window frmCentred left=-1200 top=-900 width=12000 height=9000"}));

}  // namespace
}  // namespace runtime_test
