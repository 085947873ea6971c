// The menu's seven picture buttons: a click inside a face clicks, nothing else does.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "forms/runtime.h"
#include "menu/frmMenu.h"
#include "tests/launcher/harness.h"

namespace skelder::testing {
namespace {

constexpr std::string_view kClick = "\\sound\\Click.wav";

enum class Spot { TopLeft, BottomRight, Middle };

// Gives the extreme pixels that still belong to the face. The right and bottom edges lie just
// outside it, hence the 1 taken off: a face from 10 with a width of 20 ends at pixel 29.
forms::Point SpotIn(const forms::Rect& r, Spot s) {
  switch (s) {
    case Spot::TopLeft: return {r.left, r.top};
    case Spot::BottomRight: return {r.right() - 1, r.bottom() - 1};
    case Spot::Middle: break;
  }
  return {r.left + r.width / 2, r.top + r.height / 2};
}

std::string SpotName(Spot s) {
  switch (s) {
    case Spot::TopLeft: return "TopLeft";
    case Spot::BottomRight: return "BottomRight";
    case Spot::Middle: break;
  }
  return "Middle";
}

using InsideCase = std::tuple<int, const char*, Spot>;

class ButtonInside : public ::testing::TestWithParam<InsideCase> {};

TEST_P(ButtonInside, ClickPlaysTheClickSound) {
  // The same button is tried at 15 and 12 twips per pixel, which makes its face larger in pixels
  // at 12.
  const auto [tpp, name, spot] = GetParam();
  LauncherRun run({{640, 480}, tpp});
  const forms::Point p = SpotIn(FaceRect(ButtonNamed(name), tpp), spot);
  run.Wait(4100);
  run.Mark("before");
  run.Click(p.x, p.y);
  // Set before the wait, so the sound has to come from the click itself and not from something
  // later.
  run.Mark("after");
  run.Wait(100);
  run.Run();
  // Looks at sounds alone, as the buttons go on to do different things after the click.
  EXPECT_EQ(run.Between("before", "after", {"sound "}), std::vector<std::string>{SoundLine(run.folder(), kClick)})
      << "click at " << p.x << ", " << p.y;
}

// Reads the names from the shared table, so a button added there is tested here without further
// changes.
std::vector<const char*> ButtonNames() {
  std::vector<const char*> names;
  for (const Button& b : kButtons) names.push_back(b.name);
  return names;
}

// Two scales and three spots make six clicks for each button.
INSTANTIATE_TEST_SUITE_P(
    Launcher, ButtonInside,
    ::testing::Combine(::testing::Values(15, 12), ::testing::ValuesIn(ButtonNames()),
                       ::testing::Values(Spot::TopLeft, Spot::BottomRight, Spot::Middle)),
    [](const auto& info) {
      // Puts the name first, as in "Image1_15tpp_TopLeft", although the scale leads in the tuple.
      return std::string(std::get<1>(info.param)) + "_" + std::to_string(std::get<0>(info.param)) + "tpp_" +
             SpotName(std::get<2>(info.param));
    });

using OutsideCase = std::tuple<int, const char*>;

class ButtonOutside : public ::testing::TestWithParam<OutsideCase> {};

// One pixel beyond each edge lies the backdrop, which takes no clicks.
TEST_P(ButtonOutside, ClickOnePixelBesideTheFaceDoesNothing) {
  const auto [tpp, name] = GetParam();
  LauncherRun run({{640, 480}, tpp});
  const forms::Rect r = FaceRect(ButtonNamed(name), tpp);
  // The right and bottom edges are already the first pixels outside, while left and top need 1
  // taken off. The names serve as marks in the log, so they have to differ.
  const std::vector<std::pair<std::string, forms::Point>> beside = {
      {"left", {r.left - 1, r.top + 10}},
      {"right", {r.right(), r.top + 10}},
      {"above", {r.left + 51, r.top - 1}},
      {"below", {r.left + 51, r.bottom()}},
  };
  run.Wait(4100);
  for (const auto& [where, p] : beside) {
    run.Mark(where);
    run.Click(p.x, p.y);
  }
  run.Mark("done");
  bool menu_up = false;
  run.At([&] { menu_up = forms::Runtime::Current().IsLoaded<frmMenu>(); });
  run.Run();
  for (size_t i = 0; i < beside.size(); ++i) {
    // Each click's span ends at the next click's mark, and the last one's at "done", so a failure
    // names the side that reacted.
    const std::string to = i + 1 < beside.size() ? beside[i + 1].first : "done";
    EXPECT_EQ(run.Between(beside[i].first, to), std::vector<std::string>{}) << beside[i].first << " of " << name;
  }
  // Tells a quiet log from a menu that has gone, which matters most beside the button that quits.
  EXPECT_TRUE(menu_up);
}

INSTANTIATE_TEST_SUITE_P(Launcher, ButtonOutside,
                         ::testing::Combine(::testing::Values(15, 12), ::testing::ValuesIn(ButtonNames())),
                         [](const auto& info) {
                           return std::string(std::get<1>(info.param)) + "_" +
                                  std::to_string(std::get<0>(info.param)) + "tpp";
                         });

// The backdrop everywhere else: corners, the scroll, the frame, between and around the faces,
// and the black beyond it on a larger screen.
TEST(MenuBackdrop, ClicksAwayFromTheFacesDoNothing) {
  // Larger than the 640 x 480 backdrop, so that 800, 100 and 100, 700 fall on the black beyond it,
  // while 639, 479 is the backdrop's last pixel.
  LauncherRun run({{1024, 768}, 15});
  const std::vector<forms::Point> spots = {{0, 0},     {639, 479}, {80, 300},  {300, 160}, {340, 200},
                                           {340, 230}, {250, 260}, {500, 300}, {190, 168}, {1023, 767},
                                           {800, 100}, {100, 700}};
  run.Wait(4100);
  run.Mark("menu");
  for (const forms::Point& p : spots) run.Click(p.x, p.y);
  run.Mark("done");
  bool menu_up = false;
  run.At([&] { menu_up = forms::Runtime::Current().IsLoaded<frmMenu>(); });
  run.Run();
  EXPECT_EQ(run.Between("menu", "done"), std::vector<std::string>{});
  EXPECT_TRUE(menu_up);
}

// No face takes the focus and the menu reads no keys, wherever the mouse rests.
TEST(MenuKeys, NoKeyWorksAButton) {
  LauncherRun run;
  const forms::Rect play = FaceRect(ButtonNamed("Image1"), 15);
  const forms::Rect quit = FaceRect(ButtonNamed("Image7"), 15);
  run.Wait(4100);
  run.Mark("menu");
  // Sent before the pointer has been moved to any face; the two rounds below repeat the likely
  // keys with it resting on a button.
  for (const char* key : {"enter", "space", "a", "esc", "tab", "shift+tab", "left", "down", "f1", "backspace"})
    run.Key(key);
  run.host().QueueMove(play.left + 10, play.top + 10);
  run.Key("enter");
  run.Key("space");
  // Ten pixels inside the face of the button that quits: a key that worked here would unload the
  // menu.
  run.host().QueueMove(quit.left + 10, quit.top + 10);
  run.Key("enter");
  run.Key("esc");
  run.Mark("done");
  bool menu_up = false;
  run.At([&] { menu_up = forms::Runtime::Current().IsLoaded<frmMenu>(); });
  run.Run();
  EXPECT_EQ(run.Between("menu", "done"), std::vector<std::string>{});
  EXPECT_TRUE(menu_up);
  // A button that opens something through the platform would leave a request here.
  EXPECT_TRUE(run.host().shell_requests().empty());
}

}  // namespace
}  // namespace skelder::testing
