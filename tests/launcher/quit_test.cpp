// Quit: the menu goes, and the process with it once no window is left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/controls.h"
#include "forms/form.h"
#include "forms/runtime.h"
#include "menu/frmMenu.h"
#include "tests/launcher/harness.h"

namespace skelder::testing {
namespace {

constexpr std::string_view kClick = "\\sound\\Click.wav";

// Stands in for a modeless window that outlives the menu (the credits roll, the requirements):
// small, in the screen's top-left corner, away from the buttons, and ticking so that a test
// sees the event loop still running.
class frmLeftOpen : public forms::Form {
 public:
  explicit frmLeftOpen(forms::Runtime& runtime)
      : Form(runtime, {.name = "frmLeftOpen", .caption = "Left open", .border = forms::BorderStyle::FixedSingle,
                       .left = 90, .top = 450, .width = 1500, .height = 900}),
        Timer1(*this, {.name = "Timer1", .interval = 500}) {
    Timer1.OnTimer = [this] { this->runtime().Record("tick frmLeftOpen"); };
  }
  forms::Timer Timer1;
};

void ClickQuit(LauncherRun& run) {
  const forms::Rect quit = FaceRect(ButtonNamed("Image7"), 15);
  run.Click(quit.left + 40, quit.top + 8);
}

TEST(Quit, EndsTheProcessWhenTheMenuWasTheLastWindow) {
  LauncherRun run;
  run.Wait(4100);
  ClickQuit(run);
  run.Wait(10000);
  EXPECT_EQ(run.Run(), 0);
  const std::vector<std::string> timed = run.Timed();
  ASSERT_GE(timed.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(timed.end() - 3, timed.end()),
            (std::vector<std::string>{"4100 " + SoundLine(run.folder(), kClick), "4100 unload frmMenu", "4100 end"}));
  EXPECT_TRUE(run.host().windows().empty());
}

// The platform closing the menu (Alt+F4, the window manager) unloads it as Quit does, silently.
TEST(Quit, CloseRequestEndsItWithoutAClick) {
  LauncherRun run;
  run.Wait(4100);
  run.host().QueueInput([](forms::InputEvent& e) {
    const forms::Form* menu = forms::Runtime::Current().Instance<frmMenu>();
    if (!menu) return false;
    e = {};
    e.kind = forms::InputEvent::Kind::Close;
    e.window = menu->window();
    return true;
  });
  run.Wait(10000);
  EXPECT_EQ(run.Run(), 0);
  EXPECT_EQ(run.Count(SoundLine(run.folder(), kClick)), 0);
  const std::vector<std::string> timed = run.Timed();
  ASSERT_GE(timed.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(timed.end() - 2, timed.end()),
            (std::vector<std::string>{"4100 unload frmMenu", "4100 end"}));
}

TEST(Quit, AnotherWindowStillLoadedKeepsTheProcessRunning) {
  LauncherRun run;
  run.Wait(4100);
  run.At([] { forms::Runtime::Current().Show<frmLeftOpen>(); });
  run.Wait(100);
  ClickQuit(run);
  run.Wait(2000);
  bool menu_loaded = true, other_loaded = false;
  size_t host_windows = 0;
  run.At([&] {
    menu_loaded = forms::Runtime::Current().IsLoaded<frmMenu>();
    other_loaded = forms::Runtime::Current().IsLoaded<frmLeftOpen>();
    host_windows = run.host().windows().size();
  });
  run.host().QueueInput([](forms::InputEvent& e) {
    const forms::Form* other = forms::Runtime::Current().Instance<frmLeftOpen>();
    if (!other) return false;
    e = {};
    e.kind = forms::InputEvent::Kind::Close;
    e.window = other->window();
    return true;
  });
  run.Wait(10000);
  EXPECT_EQ(run.Run(), 0);

  EXPECT_FALSE(menu_loaded);
  EXPECT_TRUE(other_loaded);
  EXPECT_EQ(host_windows, 1u);
  // The loop goes on for the window left open, and ends with it.
  EXPECT_EQ(run.Count("unload frmMenu"), 1);
  std::vector<std::string> after_quit;
  bool quit = false;
  for (const std::string& line : run.Timed()) {
    if (line == "4200 unload frmMenu") quit = true;
    else if (quit) after_quit.push_back(line);
  }
  EXPECT_EQ(after_quit, (std::vector<std::string>{"4600 tick frmLeftOpen", "5100 tick frmLeftOpen",
                                                   "5600 tick frmLeftOpen", "6100 tick frmLeftOpen",
                                                   "6200 unload frmLeftOpen", "6200 end"}));
}

}  // namespace
}  // namespace skelder::testing
