// skelder-replay, the built tool, on small scripts.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "assets/pictures.h"
#include "forms/bitmap.h"
#include "tests/launcher/harness.h"

namespace skelder::testing {
namespace {

namespace fs = std::filesystem;

// Reads in binary mode, so bytes arrive unchanged. A file that cannot be opened gives an empty
// string rather than an error.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The newline is dropped, and a final one adds no empty entry: "a\nb\n" gives two lines, an empty
// text none.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

struct ToolRun {
  int status = -1;  // exit status, -1 when it did not exit
  std::string err;
  // Stays empty both when the tool wrote no log.txt and when it wrote an empty one.
  std::vector<std::string> log;
  fs::path out;
};

// A temporary AppFolder holds the script and receives the output folder too.
class ReplayTool : public ::testing::Test {
 protected:
  // Runs the tool as a real child process and collects its exit status, stderr and log. The file
  // names are fixed, so a second call in one test would reuse the first one's output folder; each
  // test here calls it once.
  ToolRun Replay(const std::string& script, std::vector<std::string> options = {}) {
    const fs::path dir = app_.path();
    const fs::path script_file = dir / "script.txt";
    // The stream is a temporary that closes at the end of this statement, so the whole script is
    // on disk before the tool starts.
    std::ofstream(script_file, std::ios::binary) << script;
    ToolRun r;
    r.out = dir / "out";
    const fs::path err_file = dir / "stderr.txt";

    std::vector<std::string> args = {SKELDER_REPLAY_PATH, "--app-folder", app_.path()};
    // Options go ahead of the two positional arguments, which are the script and then the output
    // folder.
    args.insert(args.end(), options.begin(), options.end());
    args.push_back(script_file.string());
    args.push_back(r.out.string());
    std::vector<char*> argv;
    // These pointers lead into the strings of args, so args must not change between here and
    // execv. The null pushed below ends the list, as execv requires.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    const pid_t pid = fork();
    if (pid == 0) {
      // Only stderr is redirected. If the file cannot be opened, the child keeps the parent's
      // stderr and err comes back empty.
      const int fd = open(err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (fd >= 0) dup2(fd, 2);
      // Returns only on failure, so the line below runs only when the tool could not be started.
      execv(argv[0], argv.data());
      // _exit skips the exit handlers and stream buffers inherited from the test process, which
      // would otherwise run or be flushed twice. 127 differs from the 0 and 2 the tests expect.
      _exit(127);
    }
    int wstatus = 0;
    // A failed fork, a failed wait or a death by signal leaves status at -1.
    if (pid > 0 && waitpid(pid, &wstatus, 0) == pid && WIFEXITED(wstatus)) r.status = WEXITSTATUS(wstatus);
    r.err = ReadAll(err_file);
    if (fs::exists(r.out / "log.txt")) r.log = Lines(ReadAll(r.out / "log.txt"));
    return r;
  }

  AppFolder app_;
};

TEST_F(ReplayTool, LogHoldsTheEventsWithTheirTimes) {
  const forms::Rect play = FaceRect(ButtonNamed("Image1"), 15);
  // The click falls 500 ms after the menu appears at 4000, four pixels inside the corner of the
  // button's face.
  const ToolRun r = Replay("# a player who waits, then plays\nwait 4500\nclick " + std::to_string(play.left + 4) +
                           " " + std::to_string(play.top + 4) + "\nwait 100\n");
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<std::string> chain;
  // The space before each word matters: " load " does not match inside " unload ".
  for (const std::string& line : r.log)
    if (line.find(" load ") != std::string::npos || line.find(" show ") != std::string::npos ||
        line.find(" unload ") != std::string::npos)
      chain.push_back(line);
  // Each new window is loaded and shown before the previous one is unloaded, all at the same time
  // stamp, so the order of the lines is part of the check.
  EXPECT_EQ(chain, (std::vector<std::string>{"0 load frmDirectX", "0 show frmDirectX modeless",
                                             "2000 load frmSplash1", "2000 show frmSplash1 modeless",
                                             "2000 unload frmDirectX", "4000 load frmMenu",
                                             "4000 show frmMenu modeless", "4000 unload frmSplash1"}));
  const std::string f = app_.path();
  std::vector<std::string> heard;
  for (const std::string& line : r.log)
    if (line.find(" sound ") != std::string::npos || line.find(" shell ") != std::string::npos) heard.push_back(line);
  // The four backslashes in the literal are two in the log, which doubles a backslash inside a
  // quoted value.
  EXPECT_EQ(heard, (std::vector<std::string>{
                       "0 " + SoundLine(f, "\\Sound\\Verrin.wav"), "4000 " + SoundLine(f, "\\sound\\violent.wav"),
                       "4500 " + SoundLine(f, "\\sound\\Click.wav"),
                       "4500 shell owner=frmMenu verb=\"Open\" file=\"data\\\\Skelder Engine.com\" params=\"\" dir=" +
                           Recorded(f) + " show=1"}));
}

TEST_F(ReplayTool, ShotIsAPngOfTheScreen) {
  const ToolRun r = Replay("wait 4500\nshot menu\n", {"--screen", "800x600"});
  ASSERT_EQ(r.status, 0) << r.err;
  const fs::path png = r.out / "menu.png";
  ASSERT_TRUE(fs::exists(png));
  const forms::Bitmap shot = forms::ReadPng(png.string());
  EXPECT_EQ(shot.size(), (forms::Size{800, 600}));
  KeepShot(shot, "replay_menu_800x600");
  // The menu at the time of the shot: its backdrop in the corner, black beyond it.
  const forms::Bitmap& backdrop = assets::kMenuBackdrop.bitmap();
  // Shot and backdrop are compared at the same coordinates, so the picture must lie unscaled at
  // the screen's origin.
  EXPECT_EQ(Differences(shot, {0, 0, 190, 160}, [&](int x, int y) { return backdrop.at(x, y); }), "");
  // Covers columns 640 to 799 over the full height of the 800x600 screen.
  EXPECT_EQ(Differences(shot, {640, 0, 160, 600}, [](int, int) { return forms::MakePixel(0, 0, 0); }), "");
}

struct BadScript {
  std::string name;
  std::string script;
  int line;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const BadScript& c, std::ostream* os) { *os << c.name; }

class ReplayToolRejects : public ReplayTool, public ::testing::WithParamInterface<BadScript> {};

TEST_P(ReplayToolRejects, MalformedLineByItsNumber) {
  const ToolRun r = Replay(GetParam().script);
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("line " + std::to_string(GetParam().line) + ":"), std::string::npos) << r.err;
  // Nothing of the program ran.
  EXPECT_TRUE(r.log.empty());
}

// Several cases put valid steps before the bad one, and the log must still be empty, so the tool
// has to check the whole script before it runs the first step.
INSTANTIATE_TEST_SUITE_P(Launcher, ReplayToolRejects,
                         ::testing::Values(BadScript{"WaitWithoutNumber", "wait 100\nkey a\nwait abc\n", 3},
                                           BadScript{"ClickWithOneNumber", "wait 100\nclick 10\n", 2},
                                           BadScript{"UnknownStep", "# comment\n\njump 5\n", 3},
                                           BadScript{"ShotOutsideTheFolder", "shot ../escape\n", 1},
                                           BadScript{"UnknownKey", "wait 10\nwait 20\nwait 30\nkey nosuchkey\n", 4}),
                         [](const auto& info) { return info.param.name; });

TEST_F(ReplayTool, FailingBindingShowsTheBoxUntilBindOk) {
  const forms::Rect play = FaceRect(ButtonNamed("Image1"), 15);
  const std::string click = "click " + std::to_string(play.left + 4) + " " + std::to_string(play.top + 4) + "\n";
  // The first click fails at 4100 and Enter closes the box at 4300. The binding is then allowed,
  // and 300 ms later the second click reaches the shell at 4600.
  const ToolRun r = Replay("wait 4100\n" + click + "wait 200\nkey enter\nbind-ok shell32.dll:ShellExecuteA\n" +
                               "wait 300\n" + click + "wait 100\n",
                           {"--fail-binding", "shell32.dll:ShellExecuteA"});
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<std::string> heard;
  // Cuts each line at its second space, leaving the time and the event word: "4100 msgbox
  // caption=..." becomes "4100 msgbox".
  for (const std::string& line : r.log)
    if (line.find(" msgbox ") != std::string::npos || line.find(" shell ") != std::string::npos)
      heard.push_back(line.substr(0, line.find(' ', line.find(' ') + 1)));
  EXPECT_EQ(heard, (std::vector<std::string>{"4100 msgbox", "4600 shell"}));
  // The cut lines above lose the box's text, so the full line is compared here; each exact match
  // adds one.
  int boxes = 0;
  for (const std::string& line : r.log)
    boxes += line == "4100 msgbox caption=\"Skelder 3D\" prompt=\"Skelder Has Encountered an Error, Please Retry "
                     "later!\" buttons=ok icon=none";
  EXPECT_EQ(boxes, 1);
}

}  // namespace
}  // namespace skelder::testing
