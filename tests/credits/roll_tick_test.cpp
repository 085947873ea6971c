// One tick of the roll: every line at ScrollOffset + 18 i in the colour of its height, the frame
// copied to picOut, one pixel up; the roll ends once the last line stands above -25.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <tuple>
#include <vector>

#include "credits/frmCredits.h"
#include "forms/runtime.h"
#include "menu/frmMenu.h"
#include "tests/credits/roll_fixture.h"
#include "tests/launcher/harness.h"
#include "winapi/winapi.h"

namespace skelder::credits_test {
namespace {

namespace launcher = skelder::testing;

TEST(RollTick, LinesStandEighteenPixelsApartFromTheOffset) {
  LoadedRoll loaded("A\r\nB\r\nC\r\nD\r\nE\r\n");
  loaded.TickWithLineAt(1, 78);
  EXPECT_EQ(loaded.roll().ScrollOffset, 59);
  for (int i = 1; i <= 5; ++i) {
    const int y = 60 + 18 * i;
    const forms::Bitmap& shown = loaded.Shown();
    const forms::Pixel ground = loaded.Backdrop().at(kInkColumn, y);
    // A solid cell leaves its first row bare and inks the nine below it.
    EXPECT_EQ(shown.at(kInkColumn, y), ground) << "line " << i;
    EXPECT_NE(shown.at(kInkColumn, y + 1), loaded.Backdrop().at(kInkColumn, y + 1)) << "line " << i;
    EXPECT_EQ(shown.at(kInkColumn, y + 1), shown.at(kInkColumn, y + 9)) << "line " << i;
    EXPECT_EQ(shown.at(kInkColumn, y + 10), loaded.Backdrop().at(kInkColumn, y + 10)) << "line " << i;
  }
}

TEST(RollTick, LinesAreCentredOnTheSurface) {
  LoadedRoll loaded("A\r\nABCDEFGHIJ\r\n");
  loaded.TickWithLineAt(1, 100);
  // 429 wide: "A" (6 pixels) from 211.5, ten letters (60) from 184.5; a cell's ink starts a
  // column in from the cell.
  const forms::Bitmap& shown = loaded.Shown();
  const forms::Bitmap& ground = loaded.Backdrop();
  auto inked = [&](int x, int y) { return shown.at(x, y) != ground.at(x, y); };
  for (auto [y, first, last] : {std::tuple{105, 213, 216}, std::tuple{123, 186, 243}}) {
    EXPECT_FALSE(inked(first - 1, y)) << y;
    EXPECT_TRUE(inked(first, y)) << y;
    EXPECT_TRUE(inked(last, y)) << y;
    EXPECT_FALSE(inked(last + 1, y)) << y;
  }
}

struct Shade {
  int y;
  int red_green;
  int blue;
};

void PrintTo(const Shade& c, std::ostream* os) { *os << "y " << c.y; }

class LineColour : public ::testing::TestWithParam<Shade> {};

TEST_P(LineColour, FollowsTheLinesHeight) {
  const Shade& c = GetParam();
  LoadedRoll loaded("A\r\n");
  loaded.TickWithLineAt(1, c.y);
  EXPECT_EQ(loaded.InkAt(c.y), Colour(c.red_green, c.red_green, c.blue));
}

INSTANTIATE_TEST_SUITE_P(Credits, LineColour,
                         ::testing::Values(Shade{260, 255, 255}, Shade{245, 255, 255}, Shade{244, 255, 255},
                                           Shade{235, 255, 255}, Shade{234, 254, 255}, Shade{200, 217, 255},
                                           Shade{100, 109, 255}, Shade{50, 54, 255}, Shade{25, 27, 255},
                                           Shade{24, 26, 245}, Shade{20, 22, 204}, Shade{16, 17, 163},
                                           Shade{15, 0, 0}, Shade{5, 0, 0}),
                         [](const auto& info) { return "y" + std::to_string(info.param.y); });

struct EndCase {
  std::string name;
  std::string credits;
  int lines;
  int last_at;  // where the last line stands on the tick
  bool ends;
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class RollEnd : public ::testing::TestWithParam<EndCase> {};

// Ending, the tick draws, copies and steps nothing more; going on, it shows the frame.
TEST_P(RollEnd, OnlyTheLastLineAboveMinus25EndsTheRoll) {
  const EndCase& c = GetParam();
  LoadedRoll loaded(c.credits);
  ASSERT_EQ(loaded.roll().LineCount, c.lines);
  const forms::Bitmap before = loaded.Shown();
  loaded.TickWithLineAt(c.lines, c.last_at);
  const std::int32_t offset = c.last_at - 18 * c.lines;
  EXPECT_EQ(!loaded.Loaded(), c.ends);
  EXPECT_EQ(loaded.roll().ReDrawTimer.Enabled(), !c.ends);
  EXPECT_EQ(loaded.roll().ScrollOffset, c.ends ? offset : offset - 1);
  EXPECT_EQ(loaded.Shown() == before, c.ends);
  EXPECT_EQ(loaded.desk().Count("unload frmCredits"), c.ends ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Credits, RollEnd,
    ::testing::Values(EndCase{"OneLineAtMinus25GoesOn", "A\r\n", 1, -25, false},
                      EndCase{"OneLineAtMinus26Ends", "A\r\n", 1, -26, true},
                      EndCase{"LastOfThreeAtMinus25GoesOnTheOthersFarAbove", "A\r\nB\r\nC\r\n", 3, -25, false},
                      EndCase{"LastOfThreeAtMinus26Ends", "A\r\nB\r\nC\r\n", 3, -26, true},
                      EndCase{"EmptyLastLineEndsItAllTheSame", "A\r\n\r\n", 2, -26, true},
                      EndCase{"LastLineFarBelowGoesOn", "A\r\nB\r\n", 2, 5000, false}),
    [](const auto& info) { return info.param.name; });

TEST(RollTick, NoLinesShowsTheBareBackdropAndSteps) {
  LoadedRoll loaded("");
  for (int tick = 0; tick < 3000; ++tick) loaded.roll().ReDrawTimer_Timer();
  EXPECT_TRUE(loaded.Loaded());
  EXPECT_EQ(loaded.roll().ScrollOffset, 277 - 3000);
  EXPECT_EQ(loaded.Shown(), loaded.Backdrop());
}

// Every step is trapped: a copy that cannot be bound is skipped and the rest of the tick runs.
TEST(RollTick, FailingCopyIsSkippedAndTheTickGoesOn) {
  LoadedRoll loaded("A\r\n");
  const forms::Bitmap black = loaded.Shown();
  {
    // Bindings are process-wide: the failure must not outlive this tick, whatever it does.
    struct FailingBitBlt {
      FailingBitBlt() { winapi::SetBindingFails("gdi32", "BitBlt", true); }
      ~FailingBitBlt() { winapi::SetBindingFails("gdi32", "BitBlt", false); }
    } failing;
    loaded.TickWithLineAt(1, 100);
  }
  EXPECT_EQ(loaded.roll().ScrollOffset, 100 - 18 - 1);
  EXPECT_EQ(loaded.Shown(), black) << "picOut took a copy";
  // Printed on picBuffer's black, as no backdrop was copied under it.
  EXPECT_EQ(loaded.roll().picBuffer.pixels().at(kInkColumn, 105), Colour(109, 109, 255));
  EXPECT_EQ(loaded.roll().picBuffer.pixels().at(kInkColumn, 100), Colour(0, 0, 0));

  loaded.TickWithLineAt(1, 100);
  EXPECT_EQ(loaded.InkAt(100), Colour(109, 109, 255));
  EXPECT_EQ(loaded.Shown().at(kInkColumn, 100), loaded.Backdrop().at(kInkColumn, 100));
}

TEST(RollTick, OffsetStaysAtItsLeastValue) {
  LoadedRoll loaded("");
  loaded.roll().ScrollOffset = INT32_MIN;
  loaded.roll().ReDrawTimer_Timer();
  EXPECT_EQ(loaded.roll().ScrollOffset, INT32_MIN);
  EXPECT_TRUE(loaded.Loaded());
}

struct RollLength {
  int twips_per_pixel;
  int lines;
  int last_tick;  // H + 18 n + 27
};

void PrintTo(const RollLength& c, std::ostream* os) { *os << c.lines << " lines at " << c.twips_per_pixel << " tpp"; }

class RollTiming : public ::testing::TestWithParam<RollLength> {};

// A tick every 5 ms from the load: the window goes on tick H + 18 n + 27, and the menu stays.
TEST_P(RollTiming, EndsOnTheTickTheLastLinePassesMinus25) {
  const RollLength& c = GetParam();
  launcher::LauncherRun run({{640, 480}, c.twips_per_pixel});
  WriteCredits(run.folder(), NumberedLines(c.lines));
  const forms::Rect credits = launcher::FaceRect(launcher::ButtonNamed("Image4"), c.twips_per_pixel);
  run.Wait(4100);
  run.Click(credits.left + 10, credits.top + 10);
  run.Wait(5 * c.last_tick + 1000);
  bool menu_up = false;
  run.At([&] { menu_up = forms::Runtime::Current().IsLoaded<frmMenu>(); });
  run.Run();

  const std::vector<std::string> timeline = run.Timeline();
  std::vector<std::string> credits_lines;
  for (const std::string& line : timeline)
    if (line.find("frmCredits") != std::string::npos) credits_lines.push_back(line);
  EXPECT_EQ(credits_lines, (std::vector<std::string>{"4100 load frmCredits", "4100 show frmCredits modeless",
                                                     std::to_string(4100 + 5 * c.last_tick) + " unload frmCredits"}));
  EXPECT_TRUE(menu_up);
  for (const launcher::Event& e : run.events()) EXPECT_NE(e.line.rfind("error ", 0), 0u) << e.line;
}

INSTANTIATE_TEST_SUITE_P(Credits, RollTiming,
                         ::testing::Values(RollLength{15, 1, 277 + 45}, RollLength{15, 10, 484},
                                           RollLength{15, 40, 277 + 720 + 27}, RollLength{12, 1, 347 + 45},
                                           RollLength{12, 10, 347 + 180 + 27}),
                         [](const auto& info) {
                           return std::to_string(info.param.lines) + "lines_" +
                                  std::to_string(info.param.twips_per_pixel) + "tpp";
                         });

}  // namespace
}  // namespace skelder::credits_test
