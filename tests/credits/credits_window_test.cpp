// The credits window as the player meets it: opened by the menu's Credits button, centred,
// closed by Ok, its close box or the roll's end, and independent of the menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/shared.h"
#include "credits/frmCredits.h"
#include "forms/look/classic.h"
#include "forms/runtime.h"
#include "menu/frmMenu.h"
#include "tests/credits/roll_fixture.h"
#include "tests/launcher/harness.h"

namespace skelder::credits_test {
namespace {

namespace launcher = skelder::testing;
using Lines = std::vector<std::string>;

// A screen on which the centred credits window leaves the Credits and Quit buttons clear.
constexpr forms::ScreenInfo kRoomy{{1280, 1024}, 15};

// Clicks 10 pixels inside the top left corner of the button's face. `twips_per_pixel` has to be
// that of the run's screen, or the face is worked out at the wrong place.
void ClickButton(launcher::LauncherRun& run, const char* name, int twips_per_pixel = 15) {
  const forms::Rect face = launcher::FaceRect(launcher::ButtonNamed(name), twips_per_pixel);
  run.Click(face.left + 10, face.top + 10);
}

// A screen and the places and sizes the window must take on it. `stored` and `placed` are in twips
// as the record writes them, `outer` is the centred place in host pixels.
struct Geometry {
  forms::ScreenInfo screen;
  forms::Size client;  // pixels
  forms::Size buffer;  // picBuffer's extents, pixels
  forms::Size twips;   // picOut's and picBackBuffer's extents
  std::string stored;  // the record's first place of the window, from its description
  std::string placed;  // and its last, centred
  forms::Rect outer;   // on the host
};

void PrintTo(const Geometry& c, std::ostream* os) {
  *os << c.screen.pixels.width << "x" << c.screen.pixels.height << " at " << c.screen.twips_per_pixel << " tpp";
}

class CreditsGeometry : public ::testing::TestWithParam<Geometry> {};

// The window exists only while the loop runs, so its values are copied out in the At step and most
// are compared after Run. The host's spec is reached through a pointer and is therefore checked
// inside the step, before Close.
TEST_P(CreditsGeometry, CentredToolWindowWithTheRollInPixels) {
  const Geometry& c = GetParam();
  runtime_test::Desk desk(c.screen);
  desk.WriteFile("credits.txt", "A\r\n");
  const forms::WindowSpec* spec = nullptr;
  forms::Size buffer, twips, back_twips;
  std::int32_t offset = 0;
  bool ok_focused = false, controls_inside = true;
  Lines shown;
  desk.At([&] {
    const frmCredits& roll = *desk.runtime.Instance<frmCredits>();
    spec = desk.host.spec(roll.window());
    buffer = {static_cast<int>(roll.picBuffer.ScaleWidth()), static_cast<int>(roll.picBuffer.ScaleHeight())};
    twips = {static_cast<int>(roll.picOut.ScaleWidth()), static_cast<int>(roll.picOut.ScaleHeight())};
    back_twips = {static_cast<int>(roll.picBackBuffer.ScaleWidth()),
                  static_cast<int>(roll.picBackBuffer.ScaleHeight())};
    // No wait comes before this step, so the offset is read before the first tick has moved it:
    // 277 on a 15 twip screen, 347 on a 12 twip one.
    offset = roll.ScrollOffset;
    ok_focused = roll.focused() == &roll.cmdOk;
    for (const forms::Control* control : roll.AllControls()) {
      // Hidden controls are passed over, which leaves picBuffer and picBackBuffer out of the
      // expected list.
      if (!control->Visible()) continue;
      shown.push_back(control->name());
      const forms::Rect r = control->ClientRect();
      // A rectangle that equals its intersection with the client area lies wholly inside it.
      controls_inside = controls_inside && r.intersect({0, 0, c.client.width, c.client.height}) == r;
    }
    ASSERT_NE(spec, nullptr);
    EXPECT_EQ(spec->title, "SKELDER 3D - Horror Adventure Game - Credit's");
    EXPECT_EQ(spec->border, forms::BorderStyle::FixedToolWindow);
    EXPECT_TRUE(spec->close_box);
    EXPECT_FALSE(spec->min_box);
    EXPECT_FALSE(spec->max_box);
    EXPECT_FALSE(spec->in_taskbar);
    EXPECT_EQ((forms::Size{spec->client.width, spec->client.height}), c.client);
    EXPECT_EQ(spec->outer, c.outer);
  });
  desk.Close("frmCredits");
  desk.runtime.Run<frmCredits>();

  EXPECT_EQ(buffer, c.buffer);
  EXPECT_EQ(twips, c.twips);
  EXPECT_EQ(back_twips, c.twips);
  EXPECT_EQ(offset, c.buffer.height) << "the roll starts at the bottom";
  EXPECT_TRUE(ok_focused);
  EXPECT_EQ(shown, (Lines{"cmdOk", "picOut"}));
  EXPECT_TRUE(controls_inside);
  // The record has a line for each place the window took: the first must be the stored one, the
  // last the centred one.
  const Lines places = desk.LinesStartingWith("window frmCredits ");
  ASSERT_GE(places.size(), 2u);
  EXPECT_EQ(places.front(), "window frmCredits " + c.stored);
  EXPECT_EQ(places.back(), "window frmCredits " + c.placed);
}

// At 640x480 and 15 twips the screen is 9600 twips wide, so left is (9600 - 6810) / 2 = 1395,
// pixel 93. Top is (7200 - 5175) / 2 = 1012.5, kept as 1012, pixel 67. The picture boxes' extents
// are the buffer's pixels in twips: 429 * 15 = 6435, and 537 * 12 = 6444 on the 12 twip screen.
INSTANTIATE_TEST_SUITE_P(
    Credits, CreditsGeometry,
    ::testing::Values(Geometry{{{640, 480}, 15}, {448, 324}, {429, 277}, {6435, 4155},
                               "left=1230 top=690 width=6810 height=5175", "left=1395 top=1012 width=6810 height=5175", {93, 67, 454, 345}},
                      Geometry{{{1024, 768}, 15}, {448, 324}, {429, 277}, {6435, 4155},
                               "left=1230 top=690 width=6810 height=5175", "left=4275 top=3172 width=6810 height=5175", {285, 211, 454, 345}},
                      Geometry{{{640, 480}, 12}, {560, 405}, {537, 347}, {6444, 4164},
                               "left=1239 top=744 width=6792 height=5112", "left=444 top=324 width=6792 height=5112", {37, 27, 566, 426}}),
    [](const auto& info) {
      const forms::ScreenInfo& s = info.param.screen;
      return std::to_string(s.pixels.width) + "x" + std::to_string(s.pixels.height) + "_" +
             std::to_string(s.twips_per_pixel) + "tpp";
    });

enum class Closer { Ok, CloseBox };

class CreditsClosed : public ::testing::TestWithParam<Closer> {};

// Both ways out must leave the same record. Its last line stands at 100 ms, the moment of closing,
// although a further 1000 ms are queued: with the only window gone the program ends at once, and
// no timer holds it.
TEST_P(CreditsClosed, UnloadsTheWindowAndItsTimer) {
  runtime_test::Desk desk;
  desk.WriteFile("credits.txt", NumberedLines(10));
  desk.Wait(100);
  if (GetParam() == Closer::Ok) desk.Click("frmCredits", "cmdOk");
  else desk.Close("frmCredits");
  desk.Wait(1000);
  EXPECT_EQ(desk.runtime.Run<frmCredits>(), 0);
  EXPECT_EQ(desk.Lines(), (Lines{"load frmCredits", "show frmCredits modeless", "unload frmCredits", "end"}));
  EXPECT_EQ(desk.record().back().time_ms, 100);
}

INSTANTIATE_TEST_SUITE_P(Credits, CreditsClosed, ::testing::Values(Closer::Ok, Closer::CloseBox),
                         [](const auto& info) { return info.param == Closer::Ok ? "Ok" : "CloseBox"; });

// The open window comes to the front and rolls on: nothing is built or read again.
TEST(CreditsButton, PressedTwiceKeepsOneWindowRolling) {
  launcher::LauncherRun run(kRoomy);
  WriteCredits(run.folder(), NumberedLines(10));
  run.Wait(4100);
  ClickButton(run, "Image4");
  // 1000 ms are 200 ticks, which take the offset from 277 to 77.
  run.Wait(1000);
  const frmCredits* first = nullptr;
  const frmCredits* second = nullptr;
  std::int32_t before = 0, after = 0;
  size_t windows = 0;
  forms::WindowId top = 0, credits_window = 0;
  run.At([&] {
    first = forms::Runtime::Current().Instance<frmCredits>();
    before = first->ScrollOffset;
    // Changes the file under the open window, so that a second reading would show as "Changed" in
    // slot 1.
    WriteCredits(run.folder(), "Changed\r\n");
  });
  ClickButton(run, "Image4");
  // No wait separates this step from the first look, so the offset must be the same; a window
  // started over would stand at 277 again.
  run.At([&] {
    second = forms::Runtime::Current().Instance<frmCredits>();
    after = second->ScrollOffset;
    windows = run.host().windows().size();
    top = run.host().active_window();
    credits_window = second->window();
    EXPECT_EQ(second->CreditLines.at(1), "Line 1");
  });
  // Long enough for the roll to end by itself. The load was at 4100 and 484 ticks take 2420 ms,
  // which gives 6520; a roll restarted by the second press at 5100 would end 1000 ms later.
  run.Wait(3000);
  run.Run();

  EXPECT_EQ(first, second);
  EXPECT_EQ(before, 277 - 200);
  EXPECT_EQ(after, before);
  EXPECT_EQ(windows, 2u);
  EXPECT_EQ(top, credits_window);
  EXPECT_EQ(run.Count(launcher::SoundLine(run.folder(), kClickSound)), 2);
  EXPECT_EQ(run.Count("load frmCredits"), 1);
  EXPECT_EQ(run.Count("show frmCredits modeless"), 2);
  // Ten lines end on tick 484 from the one load.
  EXPECT_EQ(run.Timeline().back(), "6520 unload frmCredits");
}

TEST(CreditsButton, AfterOkTheWindowReadsTheFileAnewAndRollsFromTheBottom) {
  launcher::LauncherRun run(kRoomy);
  WriteCredits(run.folder(), "Old line\r\n");
  run.Wait(4100);
  ClickButton(run, "Image4");
  run.Wait(200);
  Lines first, second;
  std::int32_t restarted_at = 0;
  // Without a credits window the list stays empty, and the comparison after the run fails instead
  // of the step reading through null.
  auto read = [](Lines& into) {
    const frmCredits* roll = forms::Runtime::Current().Instance<frmCredits>();
    if (!roll) return;
    for (int i = 1; i <= roll->LineCount; ++i) into.push_back(roll->CreditLines.at(i));
  };
  run.At([&] { read(first); });
  runtime_test::QueueControlClick(run.host(), "frmCredits", "cmdOk");
  // Queued behind the click on Ok, so the file changes only once the first window has been told to
  // close. The second press then has to find the new lines.
  run.At([&] { WriteCredits(run.folder(), "New first\r\nNew second\r\n"); });
  run.Wait(100);
  ClickButton(run, "Image4");
  // Follows the press with no wait between, so the new roll has not ticked yet and still stands at
  // 277.
  run.At([&] {
    read(second);
    restarted_at = forms::Runtime::Current().Instance<frmCredits>()->ScrollOffset;
  });
  run.Wait(100);
  run.Run();

  EXPECT_EQ(first, Lines{"Old line"});
  EXPECT_EQ(second, (Lines{"New first", "New second"}));
  EXPECT_EQ(restarted_at, 277);
  EXPECT_EQ(run.Count("load frmCredits"), 2);
  // The second roll is still open when the run stops 100 ms later, so just the first window's
  // unload is counted.
  EXPECT_EQ(run.Count("unload frmCredits"), 1);
}

// The roll keeps the process alive once the menu has gone, and ends it when it ends.
TEST(CreditsButton, QuittingTheMenuLeavesTheRollToEndTheProcess) {
  launcher::LauncherRun run(kRoomy);
  WriteCredits(run.folder(), NumberedLines(3));
  run.Wait(4100);
  ClickButton(run, "Image4");
  run.Wait(100);
  ClickButton(run, "Image7");
  // Reaches to 9200 ms, well past the roll's end at 5890, so the process ends through the roll and
  // not because the queued input ran out.
  run.Wait(5000);
  EXPECT_EQ(run.Run(), 0);
  const Lines timeline = run.Timeline();
  // The iterators below step back three places from the end, which needs at least three entries.
  ASSERT_GE(timeline.size(), 3u);
  // Three lines end on tick 277 + 54 + 27 after the load at 4100.
  EXPECT_EQ(Lines(timeline.end() - 3, timeline.end()),
            (Lines{"4200 unload frmMenu", "5890 unload frmCredits", "5890 end"}));
}

class CreditsOnScreen : public ::testing::TestWithParam<forms::Size> {};

// What the player sees two seconds into the roll: the frame composed off screen, shown whole in
// picOut over the menu.
TEST_P(CreditsOnScreen, PicOutShowsTheComposedFrame) {
  const forms::Size size = GetParam();
  launcher::LauncherRun run({size, 15});
  std::filesystem::copy_file(SKELDER_SAMPLE_CREDITS, std::filesystem::path(run.folder()) / "credits.txt");
  run.Wait(4100);
  ClickButton(run, "Image4");
  run.Wait(2000);
  forms::Bitmap shot, frame, backdrop;
  forms::Rect inner;
  // The screenshot and both bitmaps are taken in one step, so no tick can come between them and
  // make the screen differ from the frame.
  run.At([&] {
    const frmCredits& roll = *forms::Runtime::Current().Instance<frmCredits>();
    shot = run.host().Screenshot();
    frame = roll.picOut.pixels();
    backdrop = roll.picBackBuffer.pixels();
    const forms::Rect client = run.host().spec(roll.window())->client;
    // picOut's rectangle is relative to the window's client area; adding the client's corner gives
    // screen coordinates. The edge is then taken off all four sides, leaving the pixels that the
    // bitmap fills.
    inner = roll.picOut.ClientRect().offset(client.left + forms::look::kEdge, client.top + forms::look::kEdge);
    inner.width -= 2 * forms::look::kEdge;
    inner.height -= 2 * forms::look::kEdge;
  });
  run.Run();
  // Kept ahead of the assertions, so that a failing run leaves its picture too.
  launcher::KeepShot(shot, "credits-" + std::to_string(size.width) + "x" + std::to_string(size.height));

  // The comparison looks up frame pixels by their distance from `inner`'s corner, so the extents
  // must agree first or it would read outside the bitmap.
  ASSERT_EQ(inner.width, frame.width());
  ASSERT_EQ(inner.height, frame.height());
  EXPECT_EQ(launcher::Differences(shot, inner, [&](int x, int y) { return frame.at(x - inner.left, y - inner.top); }),
            "");
  // Lines stand over the gradient, white only from row 235 down, fading above it.
  int white_low = 0, white_high = 0, inked = 0;
  for (int y = 0; y < frame.height(); ++y)
    for (int x = 0; x < frame.width(); ++x) {
      // Row 235 itself counts as low, where full white is allowed.
      if (frame.at(x, y) == Colour(255, 255, 255)) ++(y >= 235 ? white_low : white_high);
      inked += frame.at(x, y) != backdrop.at(x, y);
    }
  EXPECT_GT(white_low, 50);
  EXPECT_EQ(white_high, 0);
  // White pixels also differ from the blue backdrop and are among the inked ones. More inked than
  // white means that part of the text is drawn in another colour, the faded lines.
  EXPECT_GT(inked, white_low);
}

INSTANTIATE_TEST_SUITE_P(Credits, CreditsOnScreen, ::testing::Values(forms::Size{640, 480}, forms::Size{1024, 768}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace skelder::credits_test
