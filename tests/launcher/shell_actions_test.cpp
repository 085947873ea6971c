// Play, Web-Site and E-mail: what the launcher hands to the shell, and the one error box.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "app/settings.h"
#include "forms/runtime.h"
#include "menu/frmMenu.h"
#include "tests/launcher/harness.h"
#include "winapi/winapi.h"

namespace skelder::testing {
namespace {

constexpr std::string_view kClick = "\\sound\\Click.wav";
// The complete event line without its time, the form in which Between returns lines.
const std::string kBox =
    "msgbox caption=\"Skelder 3D\" prompt=\"Skelder Has Encountered an Error, Please Retry later!\" "
    "buttons=ok icon=none";
// The event kinds the tests ask Between for. Window events are left out, so an expected list names
// only sounds, shell requests, boxes and errors.
const std::vector<std::string> kHeard = {"sound ", "shell ", "msgbox ", "error "};

struct Target {
  std::string name;
  const char* button;
  // What the request must name as its file, unescaped; ShellLine passes it through Recorded for
  // the log form.
  std::string file;
};

void PrintTo(const Target& t, std::ostream* os) { *os << t.name; }

// Built on the first call and shared afterwards, so the parameter list and the loops of the
// binding test see the same three targets in the same order.
const std::vector<Target>& Targets() {
  static const std::vector<Target> targets = {
      {"Play", "Image1", "data\\Skelder Engine.com"},
      {"WebSite", "Image2", settings::kWebAddress},
      {"Email", "Image5", std::string("mailto:") + settings::kMailAddress},
  };
  return targets;
}

void ClickButton(LauncherRun& run, const char* name) {
  const forms::Rect r = FaceRect(ButtonNamed(name), 15);
  run.Click(r.left + 30, r.top + 10);
}

// Takes the raw file and folder and lets Recorded put both into the log's quoted form, where a
// backslash is doubled.
std::string ShellLine(const std::string& file, const std::string& folder) {
  return "shell owner=frmMenu verb=\"Open\" file=" + Recorded(file) + " params=\"\" dir=" + Recorded(folder) +
         " show=1";
}

// What the menu looks like from the host: up, maximised, the one window and the active one.
struct MenuState {
  bool loaded = false;
  // 0 stands for no window.
  forms::WindowId window = 0;
  forms::WindowId active = 0;
  size_t windows = 0;
  bool maximized = false;
};

// Reads the current runtime, so the tests call it from At steps, while the launcher is running.
// Without a menu, loaded stays false and window 0; a missing window spec leaves maximized false.
MenuState LookAtMenu(forms::HeadlessHost& host) {
  MenuState s;
  const frmMenu* menu = forms::Runtime::Current().Instance<frmMenu>();
  s.loaded = menu != nullptr;
  s.window = menu ? menu->window() : 0;
  s.active = host.active_window();
  s.windows = host.windows().size();
  const forms::WindowSpec* spec = host.spec(s.window);
  s.maximized = spec && spec->maximized;
  return s;
}

// Three targets times three shell answers make nine runs.
class ShellAction : public ::testing::TestWithParam<std::tuple<Target, int>> {};

// The shell's answer, accepted (42) or refused (2: no file, 31: no handler), changes nothing.
TEST_P(ShellAction, ClickSoundsThenMakesOneRequest) {
  const auto& [target, answer] = GetParam();
  LauncherRun run;
  // Set before the run starts, so the one click already meets this answer.
  run.host().set_shell_result(answer);
  MenuState before, after;
  // The menu appears at 4000, so the click at 4100 finds it up.
  run.Wait(4100);
  run.At([&] { before = LookAtMenu(run.host()); });
  run.Mark("click");
  ClickButton(run, target.button);
  // No wait separates this mark from the click, so the sound and the request must both come from
  // handling the click itself.
  run.Mark("done");
  // Leaves half a second in which a late reaction to the shell's answer could still disturb the
  // menu before the second look.
  run.Wait(500);
  run.At([&] { after = LookAtMenu(run.host()); });
  run.Run();

  // The exact list also rules out an error box after a refused request.
  EXPECT_EQ(run.Between("click", "done", kHeard),
            (std::vector<std::string>{SoundLine(run.folder(), kClick), ShellLine(target.file, run.folder())}));
  // Stops the test here if no request was made, since the next line indexes the list.
  ASSERT_EQ(run.host().shell_requests().size(), 1u);
  const forms::ShellRequest& r = run.host().shell_requests()[0];
  EXPECT_EQ(r.owner, before.window);
  // Without this, a missing menu would pass the check above with 0 on both sides.
  EXPECT_NE(r.owner, 0u);
  EXPECT_EQ(r.verb, "Open");
  EXPECT_EQ(r.file, target.file);
  EXPECT_EQ(r.parameters, "");
  EXPECT_EQ(r.directory, run.folder());
  EXPECT_EQ(r.show, 1);

  EXPECT_TRUE(after.loaded);
  EXPECT_EQ(after.window, before.window);
  EXPECT_EQ(after.active, after.window);
  EXPECT_EQ(after.windows, 1u);
  EXPECT_TRUE(after.maximized);
}

INSTANTIATE_TEST_SUITE_P(Launcher, ShellAction, ::testing::Combine(::testing::ValuesIn(Targets()),
                                                                   ::testing::Values(42, 2, 31)),
                         [](const auto& info) {
                           // Gives names such as Play_answer42; GoogleTest accepts only letters,
                           // digits and underscores here.
                           return std::get<0>(info.param).name + "_answer" + std::to_string(std::get<1>(info.param));
                         });

// Nothing keeps a second engine from starting.
TEST(ShellActions, TwoPlayClicksMakeTwoRequests) {
  LauncherRun run;
  run.Wait(4100);
  ClickButton(run, "Image1");
  run.Wait(300);
  ClickButton(run, "Image1");
  run.Wait(300);
  run.Run();
  const std::string shell = ShellLine("data\\Skelder Engine.com", run.folder());
  EXPECT_EQ(run.Count(shell), 2);
  ASSERT_EQ(run.host().shell_requests().size(), 2u);
  for (const forms::ShellRequest& r : run.host().shell_requests()) EXPECT_EQ(r.file, "data\\Skelder Engine.com");
  // Starting the engine must not close the menu.
  EXPECT_EQ(run.Count("unload frmMenu"), 0);
}

// A binding that cannot be made: the request is never made, one box says so, and each later
// click tries the binding again.
TEST(ShellActions, FailedBindingShowsTheBoxUntilTheBindingWorks) {
  // Makes the binding fail from the start of the run; an At step below lifts it after the third
  // box.
  winapi::SetBindingFails("shell32.dll", "ShellExecuteA", true);
  LauncherRun run;
  std::vector<std::string> box_captions;
  std::vector<bool> box_modal;
  run.Wait(4100);
  // For each target the steps click, look at the box and dismiss it. The marks split the log into
  // the part up to the box and the part after Enter.
  for (const Target& t : Targets()) {
    run.Mark(t.name);
    ClickButton(run, t.button);
    run.Mark(t.name + "_box");
    // Looks while the box is still up. The vectors are captured by reference and must outlive Run,
    // which is why they are declared outside the loop.
    run.At([&] {
      const forms::WindowId top = run.host().active_window();
      box_captions.push_back(run.host().spec(top) ? run.host().spec(top)->title : "");
      // The test against 0 keeps "no active window" and "no modal window" from counting as a
      // match.
      box_modal.push_back(top != 0 && run.host().modal_window() == top);
    });
    run.Key("enter");
    run.Mark(t.name + "_ok");
  }
  // Done as a step, so it takes effect between the third box and the last click.
  run.At([] { winapi::SetBindingFails("shell32.dll", "ShellExecuteA", false); });
  run.Mark("bound");
  ClickButton(run, "Image2");
  run.Mark("done");
  MenuState after;
  run.At([&] { after = LookAtMenu(run.host()); });
  run.Run();

  for (const Target& t : Targets()) {
    EXPECT_EQ(run.Between(t.name, t.name + "_box", kHeard),
              (std::vector<std::string>{SoundLine(run.folder(), kClick), kBox}))
        << t.name;
    // Dismissing the box must neither retry the request nor raise a second box.
    EXPECT_EQ(run.Between(t.name + "_box", t.name + "_ok", kHeard), std::vector<std::string>{}) << t.name;
  }
  // One entry per target; a look that never happened would leave the vector short and fail here.
  EXPECT_EQ(box_captions, std::vector<std::string>(3, "Skelder 3D"));
  EXPECT_EQ(box_modal, std::vector<bool>(3, true));
  EXPECT_EQ(run.Between("bound", "done", kHeard),
            (std::vector<std::string>{SoundLine(run.folder(), kClick), ShellLine(settings::kWebAddress, run.folder())}));
  // Four clicks, one request: the three failed ones never reached the shell.
  ASSERT_EQ(run.host().shell_requests().size(), 1u);
  EXPECT_EQ(run.host().shell_requests()[0].file, settings::kWebAddress);
  EXPECT_TRUE(after.loaded);
  EXPECT_EQ(after.windows, 1u);
  EXPECT_EQ(after.active, after.window);
}

// The click sound comes before the trap is armed: its failure is the runtime's to report, and
// the program ends without asking the shell.
TEST(ShellActions, ClickSoundBindingFailingEndsTheProgram) {
  LauncherRun run;
  run.Wait(4100);
  // Set only after the cues at 0 and 4000 have played, so the click sound is the first to meet the
  // failure.
  run.At([] { winapi::SetBindingFails("winmm.dll", "sndPlaySoundA", true); });
  run.Mark("click");
  ClickButton(run, "Image1");
  // Dismisses the runtime's own error box, after which the program ends.
  run.Key("enter");
  run.Wait(1000);
  EXPECT_NE(run.Run(), 0);

  // No closing mark is placed, because the program ends within this stretch.
  const std::vector<std::string> heard = run.Between("click", "", kHeard);
  ASSERT_EQ(heard.size(), 2u) << ::testing::PrintToString(heard);
  // rfind with position 0 matches only at the start of the line, so this is a prefix test.
  EXPECT_EQ(heard[0].rfind("error 53 ", 0), 0u) << heard[0];
  EXPECT_NE(heard[0].find("winmm.dll"), std::string::npos) << heard[0];
  // The box belongs to the runtime, not to the launcher's own handler, whose text is in kBox.
  // Whatever follows the error number is left open.
  EXPECT_EQ(heard[1].rfind("msgbox caption=\"Skelder 3D\" prompt=\"Run-time error '53':", 0), 0u) << heard[1];
  EXPECT_TRUE(run.host().shell_requests().empty());
  ASSERT_FALSE(run.events().empty());
  EXPECT_EQ(run.events().back().line, "end");
}

}  // namespace
}  // namespace skelder::testing
