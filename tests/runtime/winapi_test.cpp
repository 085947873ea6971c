/*
 * Checks the Windows calls the program makes, namely playing a sound, opening something through
 * the shell and looking up a routine in a library, against a host that records requests. A test
 * makes the call and then compares two traces: the Desk's log, which shows the arguments as given,
 * and the host's record, which shows what was asked of it after paths were resolved. Bindings and
 * their forced failures are global state, so the fixture resets them around each test.
 */
#include "winapi/winapi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/shared.h"
#include "forms/quote.h"
#include "tests/runtime/harness.h"
#include "winapi/binding.h"

namespace runtime_test {
namespace {

using Lines = std::vector<std::string>;

// Every binding made anew and none failing, before and after each test.
class WinapiTest : public ::testing::Test {
 protected:
  void SetUp() override { winapi::ResetBindings(); }
  void TearDown() override {
    // Lifted here as well as in the test that sets it, so that a test ending early does not make
    // later ones fail. The failure goes first, then the bindings made under it.
    winapi::SetBindingFails("winmm.dll", "sndPlaySoundA", false);
    winapi::ResetBindings();
  }
  Desk desk_;
};

struct SoundCase {
  friend void PrintTo(const SoundCase& c, std::ostream* os) { *os << c.name; }
  std::string name;
  std::string relative;  // joined to the program's folder
  std::string heard;     // relative to the folder; "" the default sound
};

class SoundTest : public WinapiTest, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(SoundTest, PlaysTheFileItFindsElseTheDefaultSound) {
  const SoundCase& c = GetParam();
  desk_.WriteFile("sound/click.wav", "RIFF");
  // Joined as plain text, so the mixed separators and letter case reach sndPlaySoundA() unchanged.
  const std::string path = desk_.folder().string() + c.relative;
  winapi::sndPlaySoundA(path, winapi::SND_ASYNC);
  const bool found = !c.heard.empty();
  // The log keeps the path as it was asked for, while the host below gets the stored spelling:
  // "\Sound\CLICK.wav" is logged and sound/click.wav is played.
  EXPECT_EQ(desk_.Lines(), (Lines{"sound " + forms::Quote(path) + (found ? " default=no" : " default=yes")}));
  EXPECT_EQ(desk_.host.sounds(), (Lines{found ? (desk_.folder() / c.heard).string() : ""}));
}

// The last two cases differ in whether the folder exists; both fall back to the default sound and
// raise no error.
INSTANTIATE_TEST_SUITE_P(Files, SoundTest,
                         ::testing::Values(SoundCase{"AsStored", "/sound/click.wav", "sound/click.wav"},
                                           SoundCase{"BackslashesAndAnotherLetterCase", "\\Sound\\CLICK.wav",
                                                     "sound/click.wav"},
                                           SoundCase{"Missing", "\\sound\\violent.wav", ""},
                                           SoundCase{"MissingFolder", "\\voices\\click.wav", ""}),
                         [](const auto& info) { return info.param.name; });

TEST_F(WinapiTest, TheThreeCuesAreFoundInOneFolderWhateverTheirSpelling) {
  for (const char* file : {"sound/Verrin.wav", "sound/violent.wav", "sound/Click.wav"})
    desk_.WriteFile(file, "RIFF");
  // The order of the cues fixes the order of both lists below. The first cue spells its folder
  // "Sound" and the other two "sound", yet all three resolve to the one folder on disk.
  for (std::string_view cue : {skelder::kStudioSound, skelder::kMenuSound, skelder::kClickSound})
    skelder::PlaySoundCue(cue);
  const std::string folder = desk_.folder().string();
  EXPECT_EQ(desk_.Lines(), (Lines{"sound " + forms::Quote(folder + "\\Sound\\Verrin.wav") + " default=no",
                                  "sound " + forms::Quote(folder + "\\sound\\violent.wav") + " default=no",
                                  "sound " + forms::Quote(folder + "\\sound\\Click.wav") + " default=no"}));
  EXPECT_EQ(desk_.host.sounds(), (Lines{folder + "/sound/Verrin.wav", folder + "/sound/violent.wav",
                                        folder + "/sound/Click.wav"}));
}

TEST_F(WinapiTest, ABindingThatFailsRaisesFileNotFoundNamingTheLibraryAndIsTriedAgain) {
  winapi::SetBindingFails("winmm.dll", "sndPlaySoundA", true);
  // The second round shows that a failed binding is not remembered as done: the call tries again
  // and raises the same error.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const forms::RuntimeError e = Raised([] { winapi::sndPlaySoundA("x.wav", winapi::SND_ASYNC); });
    EXPECT_EQ(e.number(), forms::err::FileNotFound);
    EXPECT_NE(e.description().find("winmm.dll"), std::string::npos) << e.description();
  }
  EXPECT_TRUE(desk_.host.sounds().empty());
  winapi::SetBindingFails("winmm.dll", "sndPlaySoundA", false);
  // Raised() gives number 0 when nothing was raised. The call now goes through without
  // ResetBindings() in between.
  EXPECT_EQ(Raised([] { winapi::sndPlaySoundA("x.wav", winapi::SND_ASYNC); }).number(), 0);
  // The one entry comes from the call that succeeded; x.wav was not written, so it is the default
  // sound.
  EXPECT_EQ(desk_.host.sounds(), (Lines{""}));
}

struct ResolveCase {
  std::string library;
  std::string routine;
  int error;  // 0: bound
};

class ResolveTest : public WinapiTest, public ::testing::WithParamInterface<ResolveCase> {};

TEST_P(ResolveTest, BindsByLibraryAndRoutineName) {
  const ResolveCase& c = GetParam();
  void* address = nullptr;
  const forms::RuntimeError e =
      Raised([&] { address = winapi::Resolve(c.library.c_str(), c.routine.c_str()); });
  EXPECT_EQ(e.number(), c.error) << e.description();
  // address starts as null and stays so if Resolve() raises, so it must be set exactly when no
  // error is expected.
  EXPECT_EQ(address != nullptr, c.error == 0);
  if (c.error == forms::err::DllEntryPoint) {
    EXPECT_NE(e.description().find(c.routine), std::string::npos);
  }
}

// Library names match in either letter case and with or without ".dll", but routine names must
// match exactly, so "bitblt" is not found. An unknown library is reported as a missing file even
// when the routine's name exists elsewhere.
INSTANTIATE_TEST_SUITE_P(Names, ResolveTest,
                         ::testing::Values(ResolveCase{"winmm.dll", "sndPlaySoundA", 0},
                                           ResolveCase{"shell32.dll", "ShellExecuteA", 0},
                                           ResolveCase{"gdi32", "BitBlt", 0},
                                           ResolveCase{"GDI32.DLL", "BitBlt", 0},
                                           ResolveCase{"winmm.dll", "PlaySoundA", forms::err::DllEntryPoint},
                                           ResolveCase{"gdi32", "bitblt", forms::err::DllEntryPoint},
                                           ResolveCase{"nosuch.dll", "BitBlt", forms::err::FileNotFound}));

struct Opener : forms::Form {
  explicit Opener(forms::Runtime& rt) : Form(rt, {.name = "frmOpener", .caption = "Opener"}) {}
};

// The call takes a plain window handle, and the host must receive the window it stands for. The 42
// set on the host has to come back as the call's result.
TEST_F(WinapiTest, ShellExecuteHandsTheRequestToTheHostWithItsOwnerWindow) {
  Opener& w = desk_.runtime.Load<Opener>();
  desk_.runtime.Show(w, forms::ShowMode::Modeless);
  desk_.host.set_shell_result(42);
  EXPECT_EQ(winapi::ShellExecuteA(w.hWnd(), "open", "http://example.invalid/", "", "C:\\Games",
                                  winapi::SW_SHOWNORMAL),
            42);
  // ASSERT stops the test here if the request is missing, since the next line takes element 0.
  ASSERT_EQ(desk_.host.shell_requests().size(), 1u);
  const forms::ShellRequest& r = desk_.host.shell_requests()[0];
  EXPECT_EQ(r.owner, w.window());
  EXPECT_EQ(r.verb, "open");
  EXPECT_EQ(r.file, "http://example.invalid/");
  EXPECT_EQ(r.directory, "C:\\Games");
  // The log names the owner by its form name and doubles backslashes inside quotes, so the
  // directory looks different here from the one in the request.
  EXPECT_EQ(desk_.LinesStartingWith("shell ").back(),
            "shell owner=frmOpener verb=\"open\" file=\"http://example.invalid/\" params=\"\" "
            "dir=\"C:\\\\Games\" show=1");
}

}  // namespace
}  // namespace runtime_test
