// The start-up chain: logo, title, menu, by their timers or by character keys.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/launcher/harness.h"

namespace skelder::testing {
namespace {

// The windows' comings and goings when the title loads at `title` and the menu at `menu`: each
// next window is shown before the one that showed it unloads.
std::vector<std::string> Chain(int title, int menu) {
  const std::string t = std::to_string(title), m = std::to_string(menu);
  return {"0 load frmDirectX",          "0 show frmDirectX modeless",    t + " load frmSplash1",
          t + " show frmSplash1 modeless", t + " unload frmDirectX",     m + " load frmMenu",
          m + " show frmMenu modeless",  m + " unload frmSplash1"};
}

struct ChainCase {
  std::string name;
  std::function<void(LauncherRun&)> script;
  std::vector<std::string> timeline;
};

void PrintTo(const ChainCase& c, std::ostream* os) { *os << c.name; }

std::vector<ChainCase> Cases() {
  std::vector<ChainCase> cases;
  cases.push_back({"NoInput", [](LauncherRun& r) { r.Wait(6000); }, Chain(2000, 4000)});

  // Keys that give a character, by the host's names, and their names in a test's name.
  const std::vector<std::pair<std::string, std::string>> characters = {
      {"a", "a"}, {"Z", "Z"}, {"7", "7"}, {".", "dot"}, {"space", "space"}, {"enter", "enter"},
      {"esc", "esc"}, {"backspace", "backspace"}};
  for (const auto& [key, label] : characters) {
    cases.push_back({"KeyOnLogo_" + label, [key](LauncherRun& r) { r.Wait(500); r.Key(key); r.Wait(6000); },
                     Chain(500, 2500)});
    cases.push_back({"KeyOnTitle_" + label, [key](LauncherRun& r) { r.Wait(2700); r.Key(key); r.Wait(6000); },
                     Chain(2000, 2700)});
  }

  for (const std::string key : {"left", "right", "up", "down", "f1", "f5", "f12", "shift", "ctrl", "alt", "tab",
                                "home", "delete"}) {
    cases.push_back({"NoCharacterOnLogo_" + key, [key](LauncherRun& r) { r.Wait(500); r.Key(key); r.Wait(6000); },
                     Chain(2000, 4000)});
    cases.push_back({"NoCharacterOnTitle_" + key, [key](LauncherRun& r) { r.Wait(2500); r.Key(key); r.Wait(6000); },
                     Chain(2000, 4000)});
  }

  // The middle of the screen, inside either splash; the logo's frame at its left edge.
  cases.push_back({"ClickOnLogo", [](LauncherRun& r) { r.Wait(500); r.Click(320, 240); r.Wait(6000); },
                   Chain(2000, 4000)});
  cases.push_back({"ClickOnLogoFrame", [](LauncherRun& r) { r.Wait(500); r.Click(217, 240); r.Wait(6000); },
                   Chain(2000, 4000)});
  cases.push_back({"ClickOnTitle", [](LauncherRun& r) { r.Wait(2500); r.Click(320, 240); r.Wait(6000); },
                   Chain(2000, 4000)});

  cases.push_back({"TwoKeysAtOnce", [](LauncherRun& r) { r.Wait(100); r.Key("a"); r.Key("b"); r.Wait(6000); },
                   Chain(100, 100)});
  cases.push_back(
      {"TwoQuickKeys", [](LauncherRun& r) { r.Wait(100); r.Key("a"); r.Wait(50); r.Key("space"); r.Wait(6000); },
       Chain(100, 150)});

  // The input is handed out before the tick that falls due at the same moment; either way
  // the chain moves one step and the title keeps its own two seconds.
  cases.push_back({"KeyAtLogoTick", [](LauncherRun& r) { r.Wait(2000); r.Key("a"); r.Wait(6000); },
                   Chain(2000, 4000)});
  cases.push_back({"KeyAtTitleTick", [](LauncherRun& r) { r.Wait(4000); r.Key("a"); r.Wait(6000); },
                   Chain(2000, 4000)});
  return cases;
}

class ChainTest : public ::testing::TestWithParam<ChainCase> {};

TEST_P(ChainTest, WindowsComeAndGoAtTheirMoments) {
  LauncherRun run;
  GetParam().script(run);
  EXPECT_EQ(run.Run(), 0);
  EXPECT_EQ(run.Timeline(), GetParam().timeline);
}

INSTANTIATE_TEST_SUITE_P(Launcher, ChainTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

// What the host shows in between: one window at a time.
TEST(ChainScreen, EachStepLeavesOnlyItsWindowOpen) {
  LauncherRun run;
  std::vector<std::vector<std::string>> seen;  // outer sizes in pixels, bottom to top
  auto look = [&] {
    std::vector<std::string> sizes;
    for (forms::WindowId id : run.host().windows()) {
      const forms::Rect& r = run.host().spec(id)->outer;
      sizes.push_back(std::to_string(r.width) + "x" + std::to_string(r.height));
    }
    seen.push_back(sizes);
  };
  run.Wait(1999);
  run.At(look);
  run.Wait(2);
  run.At(look);
  run.Wait(2000);
  run.At(look);
  run.Run();
  const std::vector<std::vector<std::string>> expected = {{"207x196"}, {"488x360"}, {"640x480"}};
  EXPECT_EQ(seen, expected);
}

}  // namespace
}  // namespace skelder::testing
