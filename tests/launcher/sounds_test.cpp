// The sound cues: which window plays what, when, and what a missing file does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/launcher/harness.h"

namespace skelder::testing {
namespace {

// Spelled as the log shows them, with backslashes and their own capitals; the host's list holds
// the file found on disk, under "/sound/".
constexpr std::string_view kStudio = "\\Sound\\Verrin.wav";
constexpr std::string_view kOpening = "\\sound\\violent.wav";
constexpr std::string_view kClick = "\\sound\\Click.wav";

// Keeps the time in front of each line. The spaces around the word matter: "\sound\" inside a path
// does not match.
std::vector<std::string> TimedSounds(const LauncherRun& run) {
  std::vector<std::string> out;
  for (const std::string& line : run.Timed())
    if (line.find(" sound ") != std::string::npos) out.push_back(line);
  return out;
}

// Strict order in the log. A line that is absent makes this false, so a missing event cannot pass
// as an early one.
bool Before(const LauncherRun& run, const std::string& a, const std::string& b) {
  const int i = run.IndexOf(a), j = run.IndexOf(b);
  return i >= 0 && j >= 0 && i < j;
}

TEST(SoundCues, StudioAtTheLogoSilenceAtTheTitleOpeningAtTheMenu) {
  LauncherRun run;
  // Two seconds beyond the menu's appearance, so a further cue would show up in the list.
  run.Wait(6000);
  run.Run();
  const std::string studio = SoundLine(run.folder(), kStudio), opening = SoundLine(run.folder(), kOpening);
  // The list is complete, so the title window, which comes at 2000, plays nothing.
  EXPECT_EQ(TimedSounds(run), (std::vector<std::string>{"0 " + studio, "4000 " + opening}));
  // Played by the load handlers, before either window is on the screen.
  EXPECT_TRUE(Before(run, "load frmDirectX", studio));
  // Load, sound and show share one time stamp, so only their place in the log can tell the order.
  EXPECT_TRUE(Before(run, studio, "show frmDirectX modeless"));
  EXPECT_TRUE(Before(run, "load frmMenu", opening));
  EXPECT_TRUE(Before(run, opening, "show frmMenu modeless"));
  // The folder is spelled "Sound" once and "sound" once; both find the one folder.
  EXPECT_EQ(run.host().sounds(),
            (std::vector<std::string>{run.folder() + "/sound/Verrin.wav", run.folder() + "/sound/violent.wav"}));
}

// Each cue starts at once and stops what plays: the host hears every one, in order.
TEST(SoundCues, EveryClickStartsTheClickSoundAnew) {
  LauncherRun run;
  const forms::Rect web_site = FaceRect(ButtonNamed("Image2"), 15);
  // The clicks fall at 4100 and, after the 30 ms wait, at 4130. Both times must appear below, so
  // the second cue may not be merged with the first or held back.
  run.Wait(4100);
  run.Click(web_site.left + 5, web_site.top + 5);
  run.Wait(30);
  run.Click(web_site.left + 5, web_site.top + 5);
  run.Wait(100);
  run.Run();
  const std::string click = run.folder() + "/sound/Click.wav";
  EXPECT_EQ(run.host().sounds(),
            (std::vector<std::string>{run.folder() + "/sound/Verrin.wav", run.folder() + "/sound/violent.wav", click,
                                      click}));
  const std::string line = SoundLine(run.folder(), kClick);
  EXPECT_EQ(TimedSounds(run), (std::vector<std::string>{"0 " + SoundLine(run.folder(), kStudio),
                                                        "4000 " + SoundLine(run.folder(), kOpening),
                                                        "4100 " + line, "4130 " + line}));
}

struct MissingSound {
  std::string name;
  std::string file;        // under the AppFolder
  // The cue as the program spells it, for SoundLine; file above is the same sound as a path on
  // disk.
  std::string_view cue;
  // The cues come in a fixed order: 0 is the studio's, 1 the menu's and 2 the click's.
  size_t heard_at;         // its place in what the host heard
};

void PrintTo(const MissingSound& c, std::ostream* os) { *os << c.name; }

class MissingSoundFile : public ::testing::TestWithParam<MissingSound> {};

TEST_P(MissingSoundFile, DefaultSoundPlaysAndTheChainGoesOn) {
  const MissingSound& c = GetParam();
  LauncherRun run;
  // Done before the first step, so even the cue at time 0 misses its file.
  run.app().Remove(c.file);
  const forms::Rect web_site = FaceRect(ButtonNamed("Image2"), 15);
  run.Wait(4100);
  run.Click(web_site.left + 5, web_site.top + 5);
  run.Wait(100);
  EXPECT_EQ(run.Run(), 0);

  // With false, SoundLine gives the line for a cue whose file was not found, and with true the
  // line for one that was. Exactly one of the two forms may be logged.
  EXPECT_EQ(run.Count(SoundLine(run.folder(), c.cue, false)), 1);
  EXPECT_EQ(run.Count(SoundLine(run.folder(), c.cue, true)), 0);
  const std::vector<std::string> heard = run.host().sounds();
  // The missing cue still reaches the host, so three are heard whichever file is gone.
  ASSERT_EQ(heard.size(), 3u);
  for (size_t i = 0; i < heard.size(); ++i) {
    // Only the entry at heard_at lacks a file name; the other two cues must be unaffected.
    if (i == c.heard_at) EXPECT_EQ(heard[i], "") << i;
    else EXPECT_NE(heard[i], "") << i;
  }
  // Same windows at the same times as with all sounds present: a missing file neither delays nor
  // stops the chain.
  EXPECT_EQ(run.Timeline(), (std::vector<std::string>{"0 load frmDirectX", "0 show frmDirectX modeless",
                                                        "2000 load frmSplash1", "2000 show frmSplash1 modeless",
                                                        "2000 unload frmDirectX", "4000 load frmMenu",
                                                        "4000 show frmMenu modeless", "4000 unload frmSplash1"}));
}

INSTANTIATE_TEST_SUITE_P(Launcher, MissingSoundFile,
                         ::testing::Values(MissingSound{"Studio", "sound/Verrin.wav", kStudio, 0},
                                           MissingSound{"Opening", "sound/violent.wav", kOpening, 1},
                                           MissingSound{"Click", "sound/Click.wav", kClick, 2}),
                         [](const auto& info) { return info.param.name; });

// Without its click the button still acts: Play still asks the shell, Quit still quits.
TEST(MissingSoundFile, ButtonsActWithoutTheirClick) {
  LauncherRun run;
  run.app().Remove("sound/Click.wav");
  const forms::Rect play = FaceRect(ButtonNamed("Image1"), 15);
  const forms::Rect quit = FaceRect(ButtonNamed("Image7"), 15);
  run.Wait(4100);
  // No wait follows, so Play and Quit are both clicked at 4100.
  run.Click(play.left + 5, play.top + 5);
  run.Click(quit.left + 5, quit.top + 5);
  // Far longer than needed: the last event must still carry 4100, which shows that Quit ended the
  // program at once.
  run.Wait(10000);
  EXPECT_EQ(run.Run(), 0);
  // One line for each click, Quit's included.
  EXPECT_EQ(run.Count(SoundLine(run.folder(), kClick, false)), 2);
  // Only Play asks the shell.
  EXPECT_EQ(run.host().shell_requests().size(), 1u);
  ASSERT_FALSE(run.events().empty());
  EXPECT_EQ(run.events().back().line, "end");
  EXPECT_EQ(run.events().back().time, 4100);
}

}  // namespace
}  // namespace skelder::testing
