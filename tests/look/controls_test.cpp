// Command buttons and group frames.
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "forms/look/classic.h"
#include "tests/look/box_font.h"

namespace forms::look {
namespace {

using testing::BoxFont;

constexpr Pixel kSentinel = MakePixel(1, 2, 3);

struct Probe {
  int x, y;
  Pixel want;
};
// The place and colour of one expected DrawText call; x and y are the top-left corner of the text.
struct TextAt {
  int x, y;
  Pixel colour;
};

// --- Command button --------------------------------------------------------------------------

struct ButtonCase {
  std::string name;
  ButtonLook look;
  std::vector<Probe> probes;
  // In drawing order. A disabled button has two: the highlight copy at (15, 7) first, then the
  // grey caption over it at (14, 6).
  std::vector<TextAt> texts;
};
void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.name; }

// Leaves back and text at their defaults, which the cases expect to be kButtonFace and
// kButtonText.
ButtonLook Button(std::string caption, bool is_default, bool focused, bool pressed, bool enabled) {
  ButtonLook look;
  look.caption = std::move(caption);
  look.is_default = is_default;
  look.focused = focused;
  look.pressed = pressed;
  look.enabled = enabled;
  return look;
}

// The caption sits at half the free space: (40 - 12) / 2 = 14 and (24 - 12) / 2 = 6. Ten letters
// are 60 wide, so that caption starts at (40 - 60) / 2 = -10. Unclipped, its ink would cover x 0,
// 38 and 39, where the probes want the edge colours. A pressed button moves the caption by one
// pixel each way, to (15, 7).
std::vector<ButtonCase> ButtonCases() {
  // Unlike the standard colours, so the plain case shows that the button's own back and text are
  // used.
  constexpr Pixel back = MakePixel(200, 0, 0), ink = MakePixel(0, 0, 255);
  // Default and focused buttons both get a dark ring at the outermost pixels, which pushes the
  // raised edge in by one. The focus dots start at (4,4) and run over x 4..35, y 4..19, so (35,4),
  // 31 steps away, is blank and (35,5), 32 steps away, is a dot.
  ButtonLook coloured = Button("OK", false, false, false, true);
  coloured.back = back;
  coloured.text = ink;
  // A 40 x 24 button; "OK" is 12 x 12, centred at (14, 6).
  return {
      {"Plain", coloured,
       {{0, 0, kButtonHighlight}, {39, 0, kDarkShadow}, {0, 23, kDarkShadow}, {39, 23, kDarkShadow},
        {1, 1, kButtonLight}, {38, 1, kButtonShadow}, {38, 22, kButtonShadow}, {2, 2, back}, {4, 4, back}},
       {{14, 6, ink}}},
      {"Default", Button("OK", true, false, false, true),
       {{0, 0, kDarkShadow}, {39, 23, kDarkShadow}, {1, 1, kButtonHighlight}, {38, 22, kDarkShadow},
        {2, 2, kButtonLight}, {37, 21, kButtonShadow}, {3, 3, kButtonFace}, {4, 4, kButtonFace}},
       {{14, 6, kButtonText}}},
      {"Focused", Button("OK", false, true, false, true),
       {{0, 0, kDarkShadow}, {1, 1, kButtonHighlight}, {38, 22, kDarkShadow}, {4, 4, kDarkShadow},
        {5, 4, kButtonFace}, {6, 4, kDarkShadow}, {35, 4, kButtonFace}, {35, 5, kDarkShadow},
        {4, 19, kButtonFace}, {5, 19, kDarkShadow}, {3, 3, kButtonFace}},
       {{14, 6, kButtonText}}},
      {"Pressed", Button("OK", true, false, true, true),
       {{0, 0, kDarkShadow}, {39, 23, kDarkShadow}, {1, 1, kButtonShadow}, {38, 1, kButtonShadow},
        {38, 22, kButtonShadow}, {2, 2, kButtonFace}, {37, 21, kButtonFace}, {4, 4, kButtonFace}},
       {{15, 7, kButtonText}}},
      {"Disabled", Button("OK", false, false, false, false),
       {{0, 0, kButtonHighlight}, {39, 23, kDarkShadow}},
       {{15, 7, kButtonHighlight}, {14, 6, kGrayText}}},
      {"CaptionWiderThanTheButtonStaysInsideTheEdge", Button("WWWWWWWWWW", false, false, false, true),
       {{0, 12, kButtonHighlight}, {1, 12, kButtonLight}, {2, 12, kButtonText}, {36, 12, kButtonText},
        {38, 12, kButtonShadow}, {39, 12, kDarkShadow}},
       {{-10, 6, kButtonText}}},
  };
}

class ButtonTest : public ::testing::TestWithParam<ButtonCase> {
 protected:
  BoxFont fonts_;
};

TEST_P(ButtonTest, EdgeRingFocusAndCaption) {
  const ButtonCase& c = GetParam();
  // Exactly the button's size, so bitmap and button coordinates are the same.
  Bitmap b(40, 24, kSentinel);
  DrawCommandButton(b, b.bounds(), c.look, fonts_, b.bounds());
  for (const Probe& p : c.probes) EXPECT_EQ(b.at(p.x, p.y), p.want) << "at " << p.x << "," << p.y;
  // Must hold before the loop, which indexes both lists with one counter.
  ASSERT_EQ(fonts_.calls.size(), c.texts.size());
  for (size_t i = 0; i < c.texts.size(); ++i) {
    EXPECT_EQ(fonts_.calls[i].x, c.texts[i].x) << i;
    EXPECT_EQ(fonts_.calls[i].y, c.texts[i].y) << i;
    EXPECT_EQ(fonts_.calls[i].colour, c.texts[i].colour) << i;
    // The full caption is passed even when it is too wide; it is cut by clipping, not by
    // shortening the text.
    EXPECT_EQ(fonts_.calls[i].text, c.look.caption) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Classic, ButtonTest, ::testing::ValuesIn(ButtonCases()),
                         [](const auto& info) { return info.param.name; });

// --- Group frame -----------------------------------------------------------------------------

class GroupFrameTest : public ::testing::Test {
 protected:
  static constexpr Pixel kBack = MakePixel(200, 180, 160);
  static constexpr Pixel kInk = MakePixel(0, 0, 255);
  // The frame is 60 x 40 on a 64 x 44 bitmap, and the margin shows whether anything is drawn
  // outside it. Calls add up in fonts_, so a test that counts them draws once.
  Bitmap Draw(const std::string& caption) {
    Bitmap b(64, 44, kSentinel);
    DrawGroupFrame(b, {0, 0, 60, 40}, GroupLook{caption, {}, kBack, kInk}, fonts_, b.bounds());
    return b;
  }
  BoxFont fonts_;
};

TEST_F(GroupFrameTest, EtchedOutlineTopRunsThroughTheMiddleOfTheCaption) {
  // Text 12 high, so the outline's top is at y 6; "Box" is 18 wide at x 8, its gap x 6..27.
  const Bitmap b = Draw("Box");
  // The caption covers x 8..25, and the line breaks off two pixels before and after it: (5,6) and
  // (28,6) still belong to the line, (6,6) and (27,6) to the background. (13,6) is the blank
  // column between the first two letters. The area above the line is filled as well, as (40,2) and
  // (0,0) show.
  const std::vector<Probe> probes = {
      {0, 6, kButtonShadow},     {0, 20, kButtonShadow},     {30, 6, kButtonShadow},
      {1, 7, kButtonHighlight},  {30, 7, kButtonHighlight},  {1, 20, kButtonHighlight},
      {59, 39, kButtonHighlight}, {59, 6, kButtonHighlight}, {0, 39, kButtonHighlight},
      {58, 38, kButtonShadow},   {58, 7, kButtonShadow},
      {5, 6, kButtonShadow},     {5, 7, kButtonHighlight},   {28, 6, kButtonShadow}, {28, 7, kButtonHighlight},
      {6, 6, kBack},             {7, 7, kBack},              {13, 6, kBack},         {27, 6, kBack},
      {26, 7, kBack},            {9, 6, kInk},
      {40, 2, kBack},            {30, 20, kBack},            {0, 0, kBack},
      {60, 0, kSentinel},        {0, 40, kSentinel},
  };
  for (const Probe& p : probes) EXPECT_EQ(b.at(p.x, p.y), p.want) << "at " << p.x << "," << p.y;
  ASSERT_EQ(fonts_.calls.size(), 1u);
  EXPECT_EQ(fonts_.calls[0].x, 8);
  // The text starts at the very top of the frame; it is the line that moves down, by half the text
  // height.
  EXPECT_EQ(fonts_.calls[0].y, 0);
  EXPECT_EQ(fonts_.calls[0].colour, kInk);
}

TEST_F(GroupFrameTest, WithoutCaptionTheTopLineIsWhole) {
  const Bitmap b = Draw("");
  // Stops at x 58, because the corner at x 59 takes the bottom-right colour.
  for (int x = 0; x < 59; ++x) EXPECT_EQ(b.at(x, 6), kButtonShadow) << x;
  // The inner line is one pixel shorter at each end: x 0 belongs to the outer left side and x 58
  // to the inner right side.
  for (int x = 1; x < 58; ++x) EXPECT_EQ(b.at(x, 7), kButtonHighlight) << x;
  // With no caption the font engine must not be asked to draw at all.
  EXPECT_TRUE(fonts_.calls.empty());
}

}  // namespace
}  // namespace forms::look
