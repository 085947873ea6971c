// The requirements window: opened from the menu, maximised over it, closed by its button or its
// close box, and left open past Quit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/pictures.h"
#include "forms/color.h"
#include "forms/look/classic.h"
#include "forms/runtime.h"
#include "info/frmSystem.h"
#include "menu/frmMenu.h"
#include "tests/info/steps.h"

namespace skelder::testing {
namespace {

constexpr std::string_view kClick = "\\sound\\Click.wav";

// Command1 at 1680, 3720 twips, 3255 x 615, taken at 15 twips per pixel.
constexpr forms::Rect kCommand1{112, 248, 217, 41};

// Leaves the requirements window open in front of the menu. It is the last thing queued at 4200
// ms, the time the Quit test's expected log builds on.
void OpenRequirements(LauncherRun& run) {
  run.Wait(kMenuUp);
  ClickMenuButton(run, "Image6");
  run.Wait(100);
}

// The point is worked out from the button's rectangle when the step is reached, so the window has
// to be loaded by then.
void ClickCommand1(LauncherRun& run) {
  ClickControl<frmSystem>(run, [](frmSystem& w) -> const forms::Control& { return w.Command1; });
}

struct SystemScreen {
  std::string name;
  forms::ScreenInfo screen;
};

void PrintTo(const SystemScreen& c, std::ostream* os) { *os << c.name; }

class RequirementsScreen : public ::testing::TestWithParam<SystemScreen> {};

TEST_P(RequirementsScreen, MaximisedWithThePageAtTheClientCorner) {
  const forms::Size screen = GetParam().screen.pixels;
  LauncherRun run(GetParam().screen);
  OpenRequirements(run);
  forms::Bitmap shot;
  forms::WindowSpec spec;
  forms::Rect button;
  // Starts false, so a step that left early cannot pass for an active window.
  bool active = false;
  run.At([&] {
    const frmSystem* w = forms::Runtime::Current().Instance<frmSystem>();
    // Without a shown window the screenshot stays empty, and the ASSERT after the run reports that
    // before anything else is judged.
    if (!w || !run.host().spec(w->window())) return;
    spec = *run.host().spec(w->window());
    shot = run.host().Screenshot();
    button = w->Command1.ClientRect();
    active = run.host().active_window() == w->window();
  });
  run.Run();
  KeepShot(shot, "requirements_" + GetParam().name);
  ASSERT_FALSE(shot.empty()) << "the requirements window never showed";

  EXPECT_EQ(spec.title, "Skelder 3D - 3D Horror Game - System Requirement's:");
  EXPECT_EQ(spec.border, forms::BorderStyle::Sizable);
  EXPECT_TRUE(spec.title_bar);
  EXPECT_TRUE(spec.close_box);
  EXPECT_FALSE(spec.min_box);
  EXPECT_FALSE(spec.max_box);
  EXPECT_TRUE(spec.in_taskbar);
  EXPECT_TRUE(spec.maximized);
  EXPECT_EQ(spec.icon, &assets::kSystemIcon.bitmap());
  EXPECT_TRUE(active);

  // Everything below the title bar is client area.
  const int caption = forms::FrameMetrics{}.caption;
  // The client area spans the screen's full width, so a maximised window shows no frame at its
  // sides; only the title bar takes rows off the height.
  ASSERT_EQ(spec.client, (forms::Rect{0, caption, screen.width, screen.height - caption}));
  // In client pixels, from the stored twips at 15 each: 1680 gives 112, 3720 gives 248, 3255 gives
  // 217 and 615 gives 41.
  EXPECT_EQ(button, kCommand1);
  const forms::Rect on_screen = button.offset(spec.client.left, spec.client.top);
  // The button's lower edge is row 289 of the client area, which has to fit even on the screen of
  // 480 rows.
  ASSERT_LE(on_screen.bottom(), spec.client.bottom()) << "CLOSE is out of view";

  const forms::Bitmap& page = assets::kRequirementsPage.bitmap();
  // Checked first, as the comparison below takes whatever lies beyond the page's size for bare
  // window surface.
  ASSERT_EQ(page.size(), (forms::Size{640, 480}));
  const forms::Pixel back = forms::ToPixel(forms::syscolor::ButtonFace);
  // The button is looked at on its own below.
  EXPECT_EQ(Differences(shot, spec.client,
                        [&](int x, int y) {
                          // Answers with the screenshot's own pixel, which can never differ, and
                          // so leaves the button out of the comparison.
                          if (on_screen.contains(x, y)) return shot.at(x, y);
                          const int px = x - spec.client.left, py = y - spec.client.top;
                          // The page is neither stretched nor centred: at 1024 x 768 the columns
                          // from 640 on and the rows below the page have to show the plain button
                          // face colour.
                          return px < page.width() && py < page.height() ? page.at(px, py) : back;
                        }),
            "");
  // A raised face with its caption on it, where the page shows a dark table.
  const forms::Rect face{on_screen.left + 4, on_screen.top + 4, on_screen.width - 8, on_screen.height - 8};
  // The face without its 4-pixel rim is 209 x 33, or 6897 pixels, and more than half of them have
  // to be plain face; the caption may cover the rest.
  EXPECT_GT(CountPixels(shot, face, forms::look::kButtonFace), face.width * face.height / 2);
  EXPECT_GT(CountPixels(shot, face, forms::look::kButtonText), 100);
}

// 640 x 480: the page's last 19 rows lie below the screen, under the title bar's height;
// heading, lines, warning (rows 10 to 229) and CLOSE (to row 288) stay in view.
INSTANTIATE_TEST_SUITE_P(Info, RequirementsScreen,
                         ::testing::Values(SystemScreen{"640x480", {{640, 480}, 15}},
                                           SystemScreen{"1024x768", {{1024, 768}, 15}}),
                         [](const auto& info) { return info.param.name; });

// The window's own button, or the close request that its close box causes.
enum class CloseBy { Command1, CloseBox };

void PrintTo(CloseBy c, std::ostream* os) { *os << (c == CloseBy::Command1 ? "Command1" : "CloseBox"); }

class RequirementsClose : public ::testing::TestWithParam<CloseBy> {};

// Either way the window goes without a sound, the menu is in front again, and the next click
// builds the window anew: loaded, centred and shown as the first time, with the same page.
TEST_P(RequirementsClose, BackAtTheMenuAndTheSamePageNextTime) {
  LauncherRun run;
  run.Wait(kMenuUp);
  run.Mark("menu");
  ClickMenuButton(run, "Image6");
  run.Wait(100);
  forms::Bitmap first, second;
  // Taken before the window closes, to hold the reopened window's picture against.
  run.At([&] { first = run.host().Screenshot(); });
  run.Mark("close");
  if (GetParam() == CloseBy::Command1) ClickCommand1(run);
  else CloseRequest(run, "frmSystem");
  run.Mark("closed");
  // These start at the values the test would reject, so a step that never ran cannot pass.
  bool loaded = true, menu_active = false;
  size_t windows = 0;
  // Looks between the closing and the second click, the only time when the menu stands alone.
  run.At([&] {
    loaded = forms::Runtime::Current().IsLoaded<frmSystem>();
    const frmMenu* menu = forms::Runtime::Current().Instance<frmMenu>();
    menu_active = menu && run.host().active_window() == menu->window();
    windows = run.host().windows().size();
  });
  ClickMenuButton(run, "Image6");
  run.Wait(100);
  run.At([&] { second = run.host().Screenshot(); });
  run.Mark("reopened");
  run.Run();

  EXPECT_EQ(run.Between("close", "closed"), std::vector<std::string>{"unload frmSystem"});
  EXPECT_FALSE(loaded);
  EXPECT_TRUE(menu_active);
  // Only the menu's window is left; one that was merely hidden would still be counted if the host
  // kept it.
  EXPECT_EQ(windows, 1u);

  const std::vector<std::string> opened = {SoundLine(run.folder(), kClick), "load frmSystem",
                                           "show frmSystem modeless"};
  // With "unload " among the prefixes, a window that closed again by itself while opening would be
  // noticed too.
  const std::vector<std::string> kinds = {"sound ", "load ", "show ", "unload "};
  EXPECT_EQ(run.Between("menu", "close", kinds), opened);
  EXPECT_EQ(run.Between("closed", "reopened", kinds), opened);
  const std::vector<std::string> first_places = run.Between("menu", "close", {"window frmSystem "});
  EXPECT_EQ(first_places.size(), 3u);  // as stored, then the centring's left and top
  // The placing lines have to repeat word for word, so the second window starts from the stored
  // place and not from where the first one ended.
  EXPECT_EQ(run.Between("closed", "reopened", {"window frmSystem "}), first_places);
  ASSERT_FALSE(second.empty());
  EXPECT_EQ(Differences(second, second.bounds(), [&](int x, int y) { return first.at(x, y); }), "");
}

INSTANTIATE_TEST_SUITE_P(Info, RequirementsClose, ::testing::Values(CloseBy::Command1, CloseBy::CloseBox),
                         [](const auto& info) {
                           return std::string(info.param == CloseBy::Command1 ? "Command1" : "CloseBox");
                         });

TEST(Requirements, SecondClickShowsTheOpenWindowWithoutLoadingOrCentringIt) {
  LauncherRun run;
  OpenRequirements(run);
  // Needed before the click, as the maximised window covers the menu and would take the click
  // itself.
  RaiseMenu(run);
  run.Mark("again");
  ClickMenuButton(run, "Image6");
  run.Wait(100);
  run.Mark("done");
  size_t windows = 0;
  bool system_active = false, maximized = false;
  run.At([&] {
    windows = run.host().windows().size();
    if (const frmSystem* w = forms::Runtime::Current().Instance<frmSystem>()) {
      system_active = run.host().active_window() == w->window();
      maximized = run.host().spec(w->window()) && run.host().spec(w->window())->maximized;
    }
  });
  run.Run();

  // No prefixes here, so a second load or another centring would show as an extra line.
  EXPECT_EQ(run.Between("again", "done"),
            (std::vector<std::string>{SoundLine(run.folder(), kClick), "show frmSystem modeless"}));
  EXPECT_EQ(run.Count("load frmSystem"), 1);
  // The menu and the one requirements window; a second instance would make three.
  EXPECT_EQ(windows, 2u);
  EXPECT_TRUE(system_active);
  EXPECT_TRUE(maximized);
}

// Quit unloads the menu, but the process lives on as long as the requirements window is open.
TEST(Requirements, QuitWhileOpenEndsTheProcessOnlyOnceItIsClosed) {
  LauncherRun run;
  OpenRequirements(run);
  RaiseMenu(run);
  ClickMenuButton(run, "Image7");
  run.Wait(2000);
  // Each starts at the opposite of what is expected, so the step has to run for the test to pass.
  bool menu_loaded = true, system_loaded = false;
  size_t windows = 0;
  run.At([&] {
    menu_loaded = forms::Runtime::Current().IsLoaded<frmMenu>();
    system_loaded = forms::Runtime::Current().IsLoaded<frmSystem>();
    windows = run.host().windows().size();
  });
  ClickCommand1(run);
  // Far longer than needed: the run has to end by itself when the last window closes, not when the
  // queued steps run out.
  run.Wait(10000);
  EXPECT_EQ(run.Run(), 0);

  EXPECT_FALSE(menu_loaded);
  EXPECT_TRUE(system_loaded);
  EXPECT_EQ(windows, 1u);
  const std::vector<std::string> timeline = run.Timeline();
  ASSERT_GE(timeline.size(), 3u);
  // The menu is up at 4100 and 100 ms more pass before Quit, hence 4200. The wait of 2000 puts the
  // closing at 6200, and the end follows in the same millisecond, with the last wait never used
  // up.
  EXPECT_EQ(std::vector<std::string>(timeline.end() - 3, timeline.end()),
            (std::vector<std::string>{"4200 unload frmMenu", "6200 unload frmSystem", "6200 end"}));
}

}  // namespace
}  // namespace skelder::testing
