// Edges, focus dots, and the clipping every drawing function owes its caller.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "forms/look/classic.h"
#include "tests/look/box_font.h"

namespace forms::look {
namespace {

using testing::BoxFont;

// Marks pixels nobody has drawn on; a drawing function that used this colour would go unnoticed.
constexpr Pixel kSentinel = MakePixel(1, 2, 3);

// --- 3-D edges -------------------------------------------------------------------------------

struct EdgeCase {
  std::string name;
  // The arguments are the target, the rect to draw and the clip, in that order.
  void (*draw)(Bitmap&, const Rect&, const Rect&);
  Pixel outer_top_left, outer_bottom_right, inner_top_left, inner_bottom_right;
};
void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }

class EdgeTest : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(EdgeTest, TwoRingsWithTheBottomRightColourOwningTheCorners) {
  const EdgeCase& c = GetParam();
  // Larger than the rect, leaving at least two pixels free on each side to catch drawing beyond
  // it.
  Bitmap b(12, 11, kSentinel);
  const Rect r{2, 3, 8, 6};  // x 2..9, y 3..8
  c.draw(b, r, b.bounds());

  struct Probe { int x, y; Pixel want; };
  // The outer ring runs over x 2..9, y 3..8 and the inner over x 3..8, y 4..7. The top-right and
  // bottom-left corners, (9,3) and (2,8), take the bottom-right colour, as do (8,4) and (3,7)
  // further in. The inside, from (4,5) to (7,6), stays untouched.
  const std::vector<Probe> probes = {
      {2, 3, c.outer_top_left},     {5, 3, c.outer_top_left},     {2, 6, c.outer_top_left},
      {9, 8, c.outer_bottom_right}, {9, 3, c.outer_bottom_right}, {2, 8, c.outer_bottom_right},
      {5, 8, c.outer_bottom_right}, {9, 5, c.outer_bottom_right},
      {3, 4, c.inner_top_left},     {6, 4, c.inner_top_left},     {3, 6, c.inner_top_left},
      {8, 7, c.inner_bottom_right}, {8, 4, c.inner_bottom_right}, {3, 7, c.inner_bottom_right},
      {4, 5, kSentinel},            {7, 6, kSentinel},
  };
  for (const Probe& p : probes) EXPECT_EQ(b.at(p.x, p.y), p.want) << "at " << p.x << "," << p.y;
  // The probes only sample the edge, while this loop covers each pixel outside the rect.
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x) {
      if (!r.contains(x, y)) {
        EXPECT_EQ(b.at(x, y), kSentinel) << "outside at " << x << "," << y;
      }
    }
}

// The etched rect uses just two colours and swaps them between the rings, which gives a groove;
// the other two use four different ones.
INSTANTIATE_TEST_SUITE_P(
    Classic, EdgeTest,
    ::testing::Values(
        EdgeCase{"Raised", DrawRaisedEdge, kButtonHighlight, kDarkShadow, kButtonLight, kButtonShadow},
        EdgeCase{"Sunken", DrawSunkenEdge, kButtonShadow, kButtonHighlight, kDarkShadow, kButtonLight},
        EdgeCase{"Etched", DrawEtchedRect, kButtonShadow, kButtonHighlight, kButtonHighlight,
                 kButtonShadow}),
    [](const auto& info) { return info.param.name; });

// --- Focus rectangle -------------------------------------------------------------------------

TEST(FocusRectTest, EveryOtherPixelOfTheOutlineCountedFromItsCorner) {
  // Differs from the dot colour, so a skipped pixel can be told from a drawn one.
  const Pixel back = MakePixel(0, 255, 0);
  Bitmap b(9, 7, back);
  DrawFocusRect(b, {1, 1, 6, 5}, b.bounds());  // x 1..6, y 1..5

  struct Probe { int x, y; bool dot; };
  // A pixel of the outline is a dot when its distance from the corner, (x - 1) + (y - 1), is even.
  // So (6,1) with 5 is blank and (6,2) with 6 is a dot: the pattern carries on around the corner
  // instead of starting again on each side.
  const std::vector<Probe> probes = {
      {1, 1, true},  {2, 1, false}, {3, 1, true},  {6, 1, false},  // top row
      {6, 2, true},  {6, 3, false}, {6, 5, false},                 // right column
      {1, 2, false}, {1, 3, true},  {1, 5, true},  {2, 5, false},  // left column, bottom row
      {3, 3, false}, {0, 0, false}, {7, 6, false}, {0, 1, false},  // inside and outside
  };
  for (const Probe& p : probes)
    EXPECT_EQ(b.at(p.x, p.y), p.dot ? kDarkShadow : back) << "at " << p.x << "," << p.y;
}

// --- Clipping --------------------------------------------------------------------------------

struct Drawer {
  std::string name;
  // One signature for all drawing functions; those that draw no text ignore the font engine.
  std::function<void(Bitmap&, const Rect&, const Rect&, FontEngine&)> draw;
};
void PrintTo(const Drawer& c, std::ostream* os) { *os << c.name; }

// The button is the default one in each case, so the ring around a default button goes through the
// clip tests too.
ButtonLook Button(bool focused, bool pressed, bool enabled) {
  ButtonLook look;
  look.caption = "CLOSE";
  look.focused = focused;
  look.is_default = true;
  look.pressed = pressed;
  look.enabled = enabled;
  return look;
}

// Each entry wraps one drawing function in one state, so a new control gets all the clip tests by
// being added here.
std::vector<Drawer> AllDrawers() {
  return {
      {"Raised", [](Bitmap& b, const Rect& r, const Rect& c, FontEngine&) { DrawRaisedEdge(b, r, c); }},
      {"Sunken", [](Bitmap& b, const Rect& r, const Rect& c, FontEngine&) { DrawSunkenEdge(b, r, c); }},
      {"Etched", [](Bitmap& b, const Rect& r, const Rect& c, FontEngine&) { DrawEtchedRect(b, r, c); }},
      {"Focus", [](Bitmap& b, const Rect& r, const Rect& c, FontEngine&) { DrawFocusRect(b, r, c); }},
      {"Button", [](Bitmap& b, const Rect& r, const Rect& c, FontEngine& f) {
         DrawCommandButton(b, r, Button(true, false, true), f, c);
       }},
      {"PressedButton", [](Bitmap& b, const Rect& r, const Rect& c, FontEngine& f) {
         DrawCommandButton(b, r, Button(true, true, true), f, c);
       }},
      {"DisabledButton", [](Bitmap& b, const Rect& r, const Rect& c, FontEngine& f) {
         DrawCommandButton(b, r, Button(false, false, false), f, c);
       }},
      {"Group", [](Bitmap& b, const Rect& r, const Rect& c, FontEngine& f) {
         DrawGroupFrame(b, r, GroupLook{"Contacts", {}, kButtonFace, kButtonText}, f, c);
       }},
      {"ScrollBar", [](Bitmap& b, const Rect& r, const Rect& c, FontEngine&) {
         DrawVerticalScrollBar(b, r, ScrollLook{100, 10, 40, true}, c);
       }},
      {"IdleScrollBar", [](Bitmap& b, const Rect& r, const Rect& c, FontEngine&) {
         DrawVerticalScrollBar(b, r, ScrollLook{5, 10, 0, true}, c);
       }},
  };
}

class ClipTest : public ::testing::TestWithParam<Drawer> {
 protected:
  BoxFont fonts_;
  // GoogleTest builds a new fixture for each test, so drawing starts on a bitmap full of the
  // sentinel.
  Bitmap target_{60, 50, kSentinel};
};

TEST_P(ClipTest, DrawsInsideTheClipAndNowhereElse) {
  // The clip takes in the rect's top-left corner, where every control draws something.
  const Rect clip{2, 2, 20, 14};
  // The rect reaches to x 54 and y 44, far beyond the clip's x 2..21 and y 2..15, so most of the
  // control has to be cut away.
  GetParam().draw(target_, {5, 5, 50, 40}, clip, fonts_);
  int changed = 0;
  for (int y = 0; y < target_.height(); ++y)
    for (int x = 0; x < target_.width(); ++x) {
      // Pixels inside the clip are only counted, since what belongs there differs from control to
      // control.
      if (clip.contains(x, y)) changed += target_.at(x, y) != kSentinel;
      else EXPECT_EQ(target_.at(x, y), kSentinel) << "outside the clip at " << x << "," << y;
    }
  // Without this, a function that draws nothing at all would pass.
  EXPECT_GT(changed, 0);
}

TEST_P(ClipTest, EmptyNegativeAndFarAwayRectsDrawNothing) {
  // Zero width, negative width, negative height, and two rects wholly off the target, one of them
  // far into negative coordinates.
  for (const Rect& r : {Rect{5, 5, 0, 10}, Rect{5, 5, -4, 6}, Rect{5, 5, 6, -3}, Rect{-9000, -9000, 30, 30},
                        Rect{9000, 20, 30, 30}}) {
    // The same target serves for each rect, so a stray pixel stays and also fails the rounds after
    // it.
    GetParam().draw(target_, r, target_.bounds(), fonts_);
    EXPECT_EQ(target_, Bitmap(60, 50, kSentinel)) << r.left << "," << r.top << " " << r.width << "x" << r.height;
  }
  // The rect is a good one here, so only the empty clip can hold the drawing back.
  GetParam().draw(target_, {5, 5, 50, 40}, Rect{10, 10, 0, 0}, fonts_);
  EXPECT_EQ(target_, Bitmap(60, 50, kSentinel)) << "empty clip";
}

TEST_P(ClipTest, RectHangingOverTheTargetsEdgesIsCut) {
  // On the 60 x 50 target the first rect hangs over the left and top edges, the second, x 30..69
  // and y 25..64, over the right and bottom.
  for (const Rect& r : {Rect{-3, -4, 40, 30}, Rect{30, 25, 40, 40}}) {
    // A new bitmap each round, so each rect must leave something of its own.
    Bitmap target(60, 50, kSentinel);
    // The clip reaches far past the target, so it cannot keep the drawing on the bitmap; the
    // target's own bounds have to.
    GetParam().draw(target, r, {-100, -100, 400, 400}, fonts_);
    EXPECT_NE(target, Bitmap(60, 50, kSentinel)) << r.left << "," << r.top;
  }
}

// Ten drawers, each put through the three tests above.
INSTANTIATE_TEST_SUITE_P(Classic, ClipTest, ::testing::ValuesIn(AllDrawers()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace forms::look
