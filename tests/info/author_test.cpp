// The about-the-author window: modal over the menu at the screen's corner, its keys, its hover
// colours and its locked texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/pictures.h"
#include "forms/color.h"
#include "forms/look/classic.h"
#include "forms/runtime.h"
#include "info/frmAuthor.h"
#include "tests/info/steps.h"

namespace skelder::testing {
namespace {

// The end of the path SoundLine is given together with the run's folder, to build the log line a
// menu click's sound leaves.
constexpr std::string_view kClick = "\\sound\\Click.wav";
constexpr forms::Color kDefault = forms::syscolor::WindowText;
constexpr forms::Color kBlue = forms::RGB(0, 0, 255);
constexpr forms::Color kBlack = forms::RGB(0, 0, 0);

// Leaves the about window open and settled: it waits until the menu takes clicks, clicks Image3
// and allows 50 ms. The steps are only carried out by run.Run(), so a test reads its results after
// that call.
void OpenAbout(LauncherRun& run) {
  run.Wait(kMenuUp);
  ClickMenuButton(run, "Image3");
  run.Wait(50);
}

void ClickOk(LauncherRun& run) {
  ClickControl<frmAuthor>(run, [](frmAuthor& w) -> const forms::Control& { return w.cmdOk; });
}

// Null while the window is not loaded, so every step that uses it checks first, and a null also
// serves as the sign that the window has closed.
frmAuthor* About() { return forms::Runtime::Current().Instance<frmAuthor>(); }

// Where a text box's letters go on the screen: inside its edge and margin, left of its scroll bar.
forms::Rect InkArea(const forms::TextBox& box, const forms::WindowSpec& spec) {
  // ClientRect is in the window's client pixels and a screenshot in screen pixels; adding the
  // client area's corner takes one to the other.
  const forms::Rect r = box.ClientRect().offset(spec.client.left, spec.client.top);
  const int inset = forms::look::kEdge + 1;
  // The inset comes off both sides, the scroll bar off the right alone, so that neither the box's
  // edge nor the bar's arrows are counted as letters.
  return {r.left + inset, r.top + inset, r.width - 2 * inset - forms::look::kScrollBarWidth, r.height - 2 * inset};
}

// Black and blue letters never mix in one box: the colour it was painted in, else both counts.
std::string InkColour(const forms::Bitmap& shot, const forms::Rect& area) {
  // Only pixels of exactly pure blue or pure black count, so the blended pixels at a letter's rim
  // favour neither colour.
  const int blue = CountPixels(shot, area, forms::MakePixel(0, 0, 255));
  const int black = CountPixels(shot, area, forms::MakePixel(0, 0, 0));
  if (blue > 0 && black == 0) return "blue";
  if (black > 0 && blue == 0) return "black";
  // Both colours, or neither, give a text that equals no expected name; an empty box yields "blue
  // 0 black 0", and the failed comparison prints those counts.
  return "blue " + std::to_string(blue) + " black " + std::to_string(black);
}

// One screen to open the window on; the name ends up in the test's name and in that of the kept
// screenshot.
struct AboutScreen {
  std::string name;
  forms::ScreenInfo screen;
};

// GoogleTest finds this overload by the argument's type and prints the name in place of the
// parameter's raw bytes.
void PrintTo(const AboutScreen& c, std::ostream* os) { *os << c.name; }

class AboutOpening : public ::testing::TestWithParam<AboutScreen> {};

TEST_P(AboutOpening, ModalAtTheScreensTopLeftWithTheFocusOnClose) {
  LauncherRun run(GetParam().screen);
  run.Wait(kMenuUp);
  // Marked just before the click, so that the span from here holds the click's sound, the load,
  // the placing and the modal show. The 4890 x 4350 twips expected there are the outer 326 x 290
  // pixels at 15 twips each.
  run.Mark("menu");
  ClickMenuButton(run, "Image3");
  run.Wait(50);
  forms::WindowSpec spec;
  forms::Bitmap shot;
  bool modal = false;
  std::string focused;
  forms::Rect caption1, caption2, ink1, ink2;
  // Runs inside run.Run(), while the window is up, and hands its findings out through the captured
  // locals, which therefore have to outlive that call.
  run.At([&] {
    frmAuthor* w = About();
    // Leaving early keeps the screenshot empty, and the ASSERT after the run then stops the test
    // before it judges default values.
    if (!w || !run.host().spec(w->window())) return;
    spec = *run.host().spec(w->window());
    shot = run.host().Screenshot();
    modal = run.host().modal_window() == w->window();
    focused = w->focused() ? w->focused()->name() : "";
    // The caption bands, above the text boxes.
    for (auto [frame, band] : {std::pair{&w->Frame1, &caption1}, std::pair{&w->Frame2, &caption2}}) {
      // The frame's rectangle in screen pixels; its top 19 rows are the caption's band.
      const forms::Rect f = frame->ClientRect().offset(spec.client.left, spec.client.top);
      *band = {f.left, f.top, f.width, 19};
    }
    ink1 = InkArea(w->Text1, spec);
    ink2 = InkArea(w->Text2, spec);
  });
  run.Run();
  // Comes before the first assertion, as a failed ASSERT leaves the test at once and would skip
  // it.
  KeepShot(shot, "about_" + GetParam().name);
  ASSERT_FALSE(shot.empty()) << "the about window never showed";

  // Stored at 45, 330 for its client area: the 3-pixel frame and the title bar fill the rest.
  EXPECT_EQ(spec.outer, (forms::Rect{0, 0, 326, 290}));
  EXPECT_EQ(spec.title, "About The Author");
  EXPECT_EQ(spec.border, forms::BorderStyle::FixedSingle);
  EXPECT_TRUE(spec.title_bar);
  EXPECT_FALSE(spec.close_box);
  EXPECT_FALSE(spec.min_box);
  EXPECT_FALSE(spec.max_box);
  EXPECT_FALSE(spec.maximized);
  EXPECT_TRUE(spec.in_taskbar);
  // Compares addresses: the window has to use the program icon's own bitmap, not an equal copy.
  EXPECT_EQ(spec.icon, &assets::kProgramIcon.bitmap());
  EXPECT_TRUE(modal);
  EXPECT_EQ(focused, "cmdOk");
  // The click first; then the window, which nothing moves.
  EXPECT_EQ(run.Between("menu", ""),
            (std::vector<std::string>{SoundLine(run.folder(), kClick), "load frmAuthor",
                                      "window frmAuthor left=0 top=0 width=4890 height=4350", "show frmAuthor modal"}));

  // The frames' captions are blue. More than 20 pure blue pixels in a band tell drawn letters from
  // an empty strip.
  EXPECT_GT(CountPixels(shot, caption1, forms::MakePixel(0, 0, 255)), 20);
  EXPECT_GT(CountPixels(shot, caption2, forms::MakePixel(0, 0, 255)), 20);
  // The pointer has not been over a frame yet, so both texts still show the default window text
  // colour, which is painted black.
  EXPECT_EQ(InkColour(shot, ink1), "black");
  EXPECT_EQ(InkColour(shot, ink2), "black");
}

// The two screens share one expected rectangle, which proves that the window's place does not
// depend on the screen's size.
INSTANTIATE_TEST_SUITE_P(Info, AboutOpening,
                         ::testing::Values(AboutScreen{"640x480", {{640, 480}, 15}},
                                           AboutScreen{"1024x768", {{1024, 768}, 15}}),
                         [](const auto& info) { return info.param.name; });

// The two ways of closing, which have to leave the same trace in the log.
enum class AboutCloseBy { Ok, Platform };

class AboutModal : public ::testing::TestWithParam<AboutCloseBy> {};

// Requirements, Web-Site, E-mail and Quit lie beside the about window, in plain view. The window
// has no close box, but a close the platform delivers (Alt+F4) ends it as CLOSE does.
TEST_P(AboutModal, MenuTakesNoClicksUntilItIsClosed) {
  LauncherRun run;
  OpenAbout(run);
  run.Mark("blocked");
  // With the modal window up each of these clicks must vanish entirely; even the click sound would
  // show as a line between "blocked" and "closing".
  for (const char* name : {"Image6", "Image2", "Image5", "Image7"}) ClickMenuButton(run, name);
  run.Wait(100);
  run.Mark("closing");
  if (GetParam() == AboutCloseBy::Ok) ClickOk(run);
  else CloseRequest(run, "frmAuthor");
  run.Mark("closed");
  // The same button that was dead before; its window opening now shows that closing gave the menu
  // its input back.
  ClickMenuButton(run, "Image6");
  run.Wait(100);
  run.Mark("after");
  run.Run();

  EXPECT_EQ(run.Between("blocked", "closing"), std::vector<std::string>{});
  // Covers the whole run, as a blocked button might hand a request to the platform without a line
  // in the log.
  EXPECT_TRUE(run.host().shell_requests().empty());
  EXPECT_EQ(run.Between("closing", "closed"), std::vector<std::string>{"unload frmAuthor"});
  // The prefixes drop the "window frmSystem" lines that the load also writes, since only the
  // sound, the load and the show matter here.
  EXPECT_EQ(run.Between("closed", "after", {"sound ", "load ", "show "}),
            (std::vector<std::string>{SoundLine(run.folder(), kClick), "load frmSystem", "show frmSystem modeless"}));
}

INSTANTIATE_TEST_SUITE_P(Info, AboutModal, ::testing::Values(AboutCloseBy::Ok, AboutCloseBy::Platform),
                         [](const auto& info) {
                           // The suite needs a name of letters and digits for each value, and an
                           // enum carries none of its own.
                           return std::string(info.param == AboutCloseBy::Ok ? "Ok" : "Platform");
                         });

TEST(AboutFocus, TabVisitsText1Text2AndCloseAgain) {
  LauncherRun run;
  OpenAbout(run);
  std::vector<std::string> focus;
  // Adds exactly one entry per call, an empty one when there is no window or no focus, so the list
  // stays in step with the key presses.
  auto note = [&] {
    const frmAuthor* w = About();
    focus.push_back(w && w->focused() ? w->focused()->name() : "");
  };
  run.At(note);
  // Three controls take the focus, so the third Tab has to arrive back where the first note was
  // taken.
  for (int i = 0; i < 3; ++i) {
    run.Key("tab");
    run.At(note);
  }
  run.Run();
  EXPECT_EQ(focus, (std::vector<std::string>{"cmdOk", "Text1", "Text2", "cmdOk"}));
}

// One key pressed with the focus on one control, and whether that has to close the window.
struct KeyCase {
  std::string name;
  int tabs;  // from cmdOk: 1 is Text1, 2 is Text2
  std::string key;
  bool closes;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class AboutKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(AboutKeys, EnterClosesFromAnyControlEscNever) {
  const KeyCase& c = GetParam();
  LauncherRun run;
  OpenAbout(run);
  for (int i = 0; i < c.tabs; ++i) run.Key("tab");
  // Set after the Tabs, so that the span up to "done" holds nothing but what the key itself
  // caused.
  run.Mark("key");
  run.Key(c.key);
  run.Mark("done");
  bool loaded = false;
  forms::WindowId modal = 0;
  run.At([&] {
    loaded = About() != nullptr;
    modal = run.host().modal_window();
  });
  run.Run();
  EXPECT_EQ(run.Between("key", "done"),
            c.closes ? std::vector<std::string>{"unload frmAuthor"} : std::vector<std::string>{});
  EXPECT_EQ(loaded, !c.closes);
  // Window id 0 stands for no modal window: it has to be 0 after a closing key and must not be 0
  // after any other.
  EXPECT_EQ(modal == 0, c.closes);
}

// Enter closes from the text boxes too, while Space closes only with the focus on the button;
// inside Text1 it does nothing. Esc closes from none of the three.
INSTANTIATE_TEST_SUITE_P(Info, AboutKeys,
                         ::testing::Values(KeyCase{"EnterOnClose", 0, "enter", true},
                                           KeyCase{"EnterInText1", 1, "enter", true},
                                           KeyCase{"EnterInText2", 2, "enter", true},
                                           KeyCase{"SpaceOnClose", 0, "space", true},
                                           KeyCase{"SpaceInText1", 1, "space", false},
                                           KeyCase{"EscOnClose", 0, "esc", false},
                                           KeyCase{"EscInText1", 1, "esc", false},
                                           KeyCase{"EscInText2", 2, "esc", false}),
                         [](const auto& info) { return info.param.name; });

// Places the pointer can be, in the window's client pixels.
enum class Spot {
  Frame1Caption, Frame1Margin, Frame2Caption, Frame2Margin, Strip, WindowEdge, BesideOk, Text1, Text2, Ok, Outside
};

// Works the spot out from the controls' own rectangles when the step is reached, so the points
// move along with the layout. The margin spots have to fall on the frame but beside its text box,
// or the box would get the move instead.
forms::Point PointAt(frmAuthor& w, Spot s) {
  const forms::Rect f1 = w.Frame1.ClientRect(), f2 = w.Frame2.ClientRect();
  auto middle = [](const forms::Rect& r) { return forms::Point{r.left + r.width / 2, r.top + r.height / 2}; };
  switch (s) {
    case Spot::Frame1Caption: return {f1.left + 60, f1.top + 6};
    case Spot::Frame1Margin: return {f1.right() - 5, f1.top + 70};
    case Spot::Frame2Caption: return {f2.left + 60, f2.top + 6};
    case Spot::Frame2Margin: return {f2.left + 100, f2.bottom() - 4};
    // Halfway between the frames, where only the window's own surface lies: a first frame ending
    // at 140 and a second starting at 150 would give 145.
    case Spot::Strip: return {f1.left + 100, (f1.bottom() + f2.top) / 2};
    case Spot::WindowEdge: return {2, f1.top + 60};
    case Spot::BesideOk: return {w.cmdOk.ClientRect().left - 4, middle(w.cmdOk.ClientRect()).y};
    case Spot::Text1: return middle(w.Text1.ClientRect());
    case Spot::Text2: return middle(w.Text2.ClientRect());
    case Spot::Ok: return middle(w.cmdOk.ClientRect());
    // Has no point in this window; MoveTo sends it to the menu before it gets here.
    case Spot::Outside: break;
  }
  return {};
}

void MoveTo(LauncherRun& run, Spot s) {
  if (s == Spot::Outside) {
    // Screen pixels, well clear of the about window, which ends at 326, 290.
    run.host().QueueMove(500, 400);  // on the menu, which takes nothing while the about window is up
    return;
  }
  MouseAt<frmAuthor>(run, forms::InputEvent::Kind::MouseMove, [s](frmAuthor& w) { return PointAt(w, s); });
}

// The spots are visited in order; text1 and text2 are the colours expected after the last one.
struct HoverCase {
  std::string name;
  std::vector<Spot> path;
  forms::Color text1;
  forms::Color text2;
};

void PrintTo(const HoverCase& c, std::ostream* os) { *os << c.name; }

class AboutHover : public ::testing::TestWithParam<HoverCase> {};

TEST_P(AboutHover, TextColoursFollowThePointer) {
  const HoverCase& c = GetParam();
  LauncherRun run;
  OpenAbout(run);
  // One move per spot, as the colours stay after the pointer leaves: the result depends on the
  // whole path, not on its end.
  for (Spot s : c.path) MoveTo(run, s);
  forms::Color text1 = 1, text2 = 1;
  forms::Bitmap shot;
  forms::Rect ink1, ink2;
  run.At([&] {
    frmAuthor* w = About();
    if (!w) return;
    text1 = w->Text1.ForeColor();
    text2 = w->Text2.ForeColor();
    // What the host shows already, before any other event.
    shot = run.host().Screenshot();
    const forms::WindowSpec& spec = *run.host().spec(w->window());
    ink1 = InkArea(w->Text1, spec);
    ink2 = InkArea(w->Text2, spec);
  });
  run.Run();
  KeepShot(shot, "about_hover_" + c.name);
  // Compares the stored values, which tells the default colour from a black that was set. The
  // screenshot cannot, so the checks on it below expect black for both.
  EXPECT_EQ(text1, c.text1);
  EXPECT_EQ(text2, c.text2);
  ASSERT_FALSE(shot.empty());
  EXPECT_EQ(InkColour(shot, ink1), c.text1 == kBlue ? "blue" : "black");
  EXPECT_EQ(InkColour(shot, ink2), c.text2 == kBlue ? "blue" : "black");
}

using S = Spot;
// A frame turns its own text blue and leaves the other alone; the bare surface turns both black;
// the text boxes, the button and the menu change nothing. So Frame1Margin, Strip, Frame2Caption
// goes blue and default, then black and black, then black and blue, while a jump that misses the
// strip leaves both blue.
INSTANTIATE_TEST_SUITE_P(
    Info, AboutHover,
    ::testing::Values(
        HoverCase{"Frame1Caption", {S::Frame1Caption}, kBlue, kDefault},
        HoverCase{"Frame1Margin", {S::Frame1Margin}, kBlue, kDefault},
        HoverCase{"Frame2Caption", {S::Frame2Caption}, kDefault, kBlue},
        HoverCase{"Frame2Margin", {S::Frame2Margin}, kDefault, kBlue},
        HoverCase{"StripBetweenTheFrames", {S::Strip}, kBlack, kBlack},
        HoverCase{"WindowEdge", {S::WindowEdge}, kBlack, kBlack},
        HoverCase{"BandAroundClose", {S::BesideOk}, kBlack, kBlack},
        HoverCase{"OverText1", {S::Text1}, kDefault, kDefault},
        HoverCase{"OverText2", {S::Text2}, kDefault, kDefault},
        HoverCase{"OverClose", {S::Ok}, kDefault, kDefault},
        HoverCase{"Outside", {S::Outside}, kDefault, kDefault},
        HoverCase{"Frame1DownAcrossTheStripToFrame2", {S::Frame1Margin, S::Strip, S::Frame2Caption}, kBlack, kBlue},
        HoverCase{"JumpFromFrame1ToFrame2", {S::Frame1Caption, S::Frame2Caption}, kBlue, kBlue},
        HoverCase{"Frame2AcrossTheStripToFrame1", {S::Frame2Margin, S::Strip, S::Frame1Margin}, kBlue, kBlack},
        HoverCase{"RestingOnText1", {S::Frame1Caption, S::Text1}, kBlue, kDefault},
        HoverCase{"RestingOnClose", {S::Frame2Margin, S::Ok}, kDefault, kBlue},
        HoverCase{"LeavingFromText1", {S::Frame1Caption, S::Text1, S::Outside}, kBlue, kDefault},
        HoverCase{"BothBlueThenTheSurface", {S::Frame1Caption, S::Frame2Caption, S::WindowEdge}, kBlack, kBlack}),
    [](const auto& info) { return info.param.name; });

TEST(AboutReopened, StartsWithTheDefaultColoursAgain) {
  LauncherRun run;
  OpenAbout(run);
  MoveTo(run, Spot::Frame1Caption);
  MoveTo(run, Spot::Frame2Caption);
  // Two entries per note, Text1 before Text2: the first pair from the hovered window, the second
  // from the reopened one.
  std::vector<forms::Color> colours;
  auto note = [&] {
    if (const frmAuthor* w = About()) {
      colours.push_back(w->Text1.ForeColor());
      colours.push_back(w->Text2.ForeColor());
    }
  };
  run.At(note);
  ClickOk(run);
  ClickMenuButton(run, "Image3");
  run.Wait(50);
  run.At(note);
  run.Run();
  EXPECT_EQ(colours, (std::vector<forms::Color>{kBlue, kBlue, kDefault, kDefault}));
  // Two loads prove that the window was built anew, which is what brings the default colours back.
  EXPECT_EQ(run.Count("load frmAuthor"), 2);
}

struct TextCase {
  std::string name;
  int tabs;
  // A pointer to member, so one test body serves both boxes; it is applied to whichever instance
  // is loaded at the time.
  forms::TextBox frmAuthor::*box;
  std::string first_word;
  int last_top;  // the top row at the end: every stored line one row, and the empty row after the last
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class AboutText : public ::testing::TestWithParam<TextCase> {};

// The keyboard's focus selects the whole text, which can be copied but not changed. The
// boxes show 7 and 3 rows; lines broken by hand to their width wrap nowhere.
TEST_P(AboutText, ScrollsSelectsAndCopiesButNeverChanges) {
  const TextCase& c = GetParam();
  LauncherRun run;
  OpenAbout(run);
  std::string stored, after;
  std::vector<std::string> copied;
  std::vector<int> tops;
  // Looks the window up afresh at each use and gives null once it is gone, so no step holds on to
  // a stale box.
  auto box = [&]() -> forms::TextBox* { return About() ? &(About()->*c.box) : nullptr; };
  run.At([&] { if (box()) stored = box()->Text(); });
  for (int i = 0; i < c.tabs; ++i) run.Key("tab");
  // Tab has just brought the focus and with it the selection of the whole text, so this copy must
  // equal the stored text.
  run.Key("ctrl+c");
  run.At([&] { copied.push_back(run.host().clipboard()); });
  // The whole text is still selected, so a typed letter or a delete that got through would replace
  // or empty it.
  for (const char* key : {"x", "space", "backspace", "delete", "ctrl+v", "shift+insert", "ctrl+x"}) run.Key(key);
  run.At([&] { if (box()) after = box()->Text(); });
  run.Key("ctrl+home");
  for (int i = 0; i < static_cast<int>(c.first_word.size()); ++i) run.Key("shift+right");
  run.Key("ctrl+insert");
  run.At([&] { copied.push_back(run.host().clipboard()); });
  run.At([&] { if (box()) tops.push_back(box()->TopLine()); });
  // The caret goes behind the last line break, on the empty row, and the box scrolls as far as it
  // can.
  run.Key("ctrl+end");
  run.At([&] { if (box()) tops.push_back(box()->TopLine()); });
  run.Key("ctrl+home");
  // The scroll bar's lower arrow scrolls by one line.
  for (auto kind : {forms::InputEvent::Kind::MouseDown, forms::InputEvent::Kind::MouseUp})
    MouseAt<frmAuthor>(run, kind, [&c](frmAuthor& w) {
      // Five pixels in from the lower right corner lies on the arrow. Press and release go to the
      // same point, and the view has to move from row 0 to row 1.
      const forms::Rect r = (w.*c.box).ClientRect();
      return forms::Point{r.right() - 5, r.bottom() - 5};
    });
  run.At([&] { if (box()) tops.push_back(box()->TopLine()); });
  bool loaded = false;
  // None of the keys may have closed the window on the way, Space included.
  run.At([&] { loaded = box() != nullptr; });
  run.Run();

  ASSERT_FALSE(stored.empty());
  EXPECT_EQ(after, stored);
  EXPECT_EQ(copied, (std::vector<std::string>{stored, c.first_word}));
  ASSERT_EQ(tops.size(), 3u);
  EXPECT_EQ(tops[0], 0);
  EXPECT_EQ(tops[1], c.last_top);
  EXPECT_EQ(tops[2], 1);
  EXPECT_TRUE(loaded);
}

// Eleven stored lines and the empty row make 12, of which 7 show, so the last top row is 5; six
// lines and the empty row make 7, of which 3 show, so it is 4.
INSTANTIATE_TEST_SUITE_P(Info, AboutText,
                         ::testing::Values(TextCase{"Text1", 1, &frmAuthor::Text1, "I live", 12 - 7},
                                           TextCase{"Text2", 2, &frmAuthor::Text2, "E-Mail", 7 - 3}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace skelder::testing
