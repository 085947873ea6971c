// The vertical scroll bar: thumb placement, hit parts and what it looks like idle.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "forms/look/classic.h"

namespace forms::look {
namespace {

// 16 x 100: arrows at y 0..15 and 84..99, the track y 16..83 (68 pixels).
constexpr Rect kBar{0, 0, 16, 100};

// The thumb's share of the 68 pixel track is page / range, but at least 8 pixels: 68 * 10 / 100 is
// under 7 and becomes 8. Positions spread over what is left, from 0 to range - page, so the last
// one is at 16 + (68 - 8) = 76. With 4 and 2 the thumb is 34 high, and position 1 of 2 lies at 16
// + 17 = 33.
TEST(ScrollThumbTest, SizedByPageOverRangeAndPlacedByPosition) {
  struct Case { std::string name; ScrollLook look; Rect want; };
  const std::vector<Case> cases = {
      {"First", {100, 10, 0, true}, {0, 16, 16, 8}},
      {"Last", {100, 10, 90, true}, {0, 76, 16, 8}},
      {"PastTheEndClamps", {100, 10, 500, true}, {0, 76, 16, 8}},
      {"NegativeClamps", {100, 10, -5, true}, {0, 16, 16, 8}},
      {"HalfPageMidway", {4, 2, 1, true}, {0, 33, 16, 34}},
      {"HalfPageLast", {4, 2, 2, true}, {0, 50, 16, 34}},
      {"PageFillsRange", {10, 10, 0, true}, {}},
      {"PageExceedsRange", {5, 10, 0, true}, {}},
      {"Disabled", {100, 10, 0, false}, {}},
  };
  for (const Case& c : cases) {
    const Rect thumb = VerticalThumbRect(kBar, c.look);
    // An absent thumb may be any empty rect; its coordinates are not compared.
    if (c.want.empty()) EXPECT_TRUE(thumb.empty()) << c.name;
    else EXPECT_EQ(thumb, c.want) << c.name;
  }
  // Two arrows of 16 leave 38 - 32 = 6 pixels, less than the smallest thumb.
  EXPECT_TRUE(VerticalThumbRect({0, 0, 16, 38}, {100, 10, 0, true}).empty()) << "track under 8 pixels";
}

TEST(ScrollThumbTest, DraggedThumbTopGivesBackThePositionItWasDrawnAt) {
  const ScrollLook look{40, 10, 0, true};  // thumb 17 high, 51 pixels of travel for 30 steps
  // One step is 51 / 30 = 1.7 pixels, so the drawn top is rounded. Position 1 lands 1 or 2 pixels
  // down, and dividing by 1.7 gives 0.59 or 1.18, which both return to 1 when rounded to nearest.
  for (int position = 0; position <= 30; ++position) {
    ScrollLook at = look;
    at.position = position;
    // The look passed here still has position 0, so the answer has to come from the thumb's top.
    EXPECT_EQ(VerticalPositionForThumb(kBar, look, VerticalThumbRect(kBar, at).top), position);
  }
  // Dragging beyond either end of the track stops at the first position or at range - page = 30.
  EXPECT_EQ(VerticalPositionForThumb(kBar, look, -40), 0);
  EXPECT_EQ(VerticalPositionForThumb(kBar, look, 400), 30);
}

TEST(ScrollHitTest, ArrowsTrackAndThumb) {
  const ScrollLook top{100, 50, 0, true};     // thumb y 16..49
  const ScrollLook bottom{100, 50, 50, true};  // thumb y 50..83
  struct Case { ScrollLook look; int x, y; ScrollHit want; };
  // Right and bottom bounds are exclusive: x 16 and y 100 miss the bar. When the page fills the
  // range or the bar is disabled, even the arrows report None.
  const std::vector<Case> cases = {
      {top, 8, 0, ScrollHit::LineUp},       {top, 15, 15, ScrollHit::LineUp},
      {top, 8, 16, ScrollHit::Thumb},       {top, 0, 49, ScrollHit::Thumb},
      {top, 8, 50, ScrollHit::PageDown},    {top, 8, 83, ScrollHit::PageDown},
      {top, 8, 84, ScrollHit::LineDown},    {top, 8, 99, ScrollHit::LineDown},
      {bottom, 8, 16, ScrollHit::PageUp},   {bottom, 8, 49, ScrollHit::PageUp},
      {bottom, 8, 50, ScrollHit::Thumb},    {bottom, 8, 84, ScrollHit::LineDown},
      {top, 16, 50, ScrollHit::None},       {top, 8, 100, ScrollHit::None},
      {top, -1, 0, ScrollHit::None},
      {{10, 10, 0, true}, 8, 5, ScrollHit::None},   {{10, 10, 0, true}, 8, 50, ScrollHit::None},
      {{100, 10, 0, false}, 8, 5, ScrollHit::None}, {{100, 10, 0, false}, 8, 90, ScrollHit::None},
  };
  for (const Case& c : cases)
    EXPECT_EQ(HitVerticalScrollBar(kBar, c.look, c.x, c.y), c.want)
        << c.look.range << "/" << c.look.page << "@" << c.look.position << " at " << c.x << "," << c.y;
}

TEST(ScrollHitTest, BarShorterThanTwoArrowsSplitsBetweenThem) {
  // Twenty pixels cannot hold two arrows of 16, so each gets half: rows 0 to 9 scroll up and 10 to
  // 19 scroll down.
  const Rect r{0, 0, 16, 20};
  const ScrollLook look{100, 10, 0, true};
  EXPECT_EQ(HitVerticalScrollBar(r, look, 8, 9), ScrollHit::LineUp);
  EXPECT_EQ(HitVerticalScrollBar(r, look, 8, 10), ScrollHit::LineDown);
  EXPECT_EQ(HitVerticalScrollBar(r, look, 8, 19), ScrollHit::LineDown);
}

class ScrollDrawTest : public ::testing::Test {
 protected:
  // Starts from a colour that none of the probes expects, so an area left undrawn fails its check.
  Bitmap Draw(const ScrollLook& look) {
    Bitmap b(16, 100, MakePixel(1, 2, 3));
    DrawVerticalScrollBar(b, kBar, look, b.bounds());
    return b;
  }
};

TEST_F(ScrollDrawTest, RaisedArrowsBlackTrianglesDitheredTrackRaisedThumb) {
  const Bitmap b = Draw({100, 10, 0, true});  // thumb y 16..23
  struct Probe { int x, y; Pixel want; };
  // Each triangle row is two pixels wider than the one nearer its tip, 1, 3, 5 and 7, which is why
  // the pixels beside the tips and just past the bases must stay face coloured. The track pattern
  // starts right below the thumb, at y 24.
  const std::vector<Probe> probes = {
      {0, 0, kButtonHighlight}, {15, 15, kDarkShadow}, {1, 1, kButtonLight}, {14, 14, kButtonShadow},
      // Up triangle: tip (7, 6), base x 4..10 at y 9.
      {7, 6, kButtonText}, {6, 6, kButtonFace}, {4, 9, kButtonText}, {10, 9, kButtonText},
      {3, 9, kButtonFace}, {11, 9, kButtonFace}, {7, 10, kButtonFace},
      // Down triangle: base x 4..10 at y 90, tip (7, 93).
      {4, 90, kButtonText}, {10, 90, kButtonText}, {7, 93, kButtonText}, {6, 93, kButtonFace},
      {0, 84, kButtonHighlight}, {15, 99, kDarkShadow},
      // Thumb.
      {0, 16, kButtonHighlight}, {15, 23, kDarkShadow}, {14, 22, kButtonShadow}, {5, 20, kButtonFace},
      // Track: white where x + y is even.
      {6, 60, kButtonHighlight}, {5, 60, kButtonFace}, {0, 24, kButtonHighlight}, {15, 83, kButtonHighlight}, {14, 83, kButtonFace},
  };
  for (const Probe& p : probes) EXPECT_EQ(b.at(p.x, p.y), p.want) << "at " << p.x << "," << p.y;
}

TEST_F(ScrollDrawTest, NothingToScrollShowsGreyArrowsAndNoThumb) {
  // Two separate reasons for having nothing to scroll, a page as large as the range and a disabled
  // bar, must look the same.
  for (const ScrollLook& look : {ScrollLook{10, 10, 0, true}, ScrollLook{100, 10, 0, false}}) {
    const Bitmap b = Draw(look);
    EXPECT_EQ(b.at(7, 6), kGrayText);
    EXPECT_EQ(b.at(4, 9), kGrayText);
    EXPECT_EQ(b.at(11, 10), kButtonHighlight) << "the triangle's embossed copy";
    EXPECT_EQ(b.at(7, 93), kGrayText);
    // Covers all 68 track rows, so a thumb drawn anywhere would break the pattern. ASSERT stops at
    // the first wrong pixel instead of reporting up to 1088 of them.
    for (int y = 16; y < 84; ++y)
      for (int x = 0; x < 16; ++x)
        ASSERT_EQ(b.at(x, y), (x + y) % 2 == 0 ? kButtonHighlight : kButtonFace) << x << "," << y;
  }
}

}  // namespace
}  // namespace forms::look
