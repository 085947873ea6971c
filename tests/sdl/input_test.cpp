// Real X input, injected with xdotool, as the runtime receives it.
#include <gtest/gtest.h>

#include <csignal>
#include <ostream>

#include "forms/look/classic.h"
#include "forms/look/frame_layout.h"
#include "tests/sdl/host_fixture.h"

namespace forms {
// Failures name the events, not their bytes.
inline void PrintTo(const InputEvent& e, std::ostream* os) {
  *os << "{kind " << static_cast<int>(e.kind) << " window " << e.window << " key " << e.key << " ch " << e.ch
      << " at " << e.x << "," << e.y << " button " << e.button << " buttons " << e.buttons << " mods "
      << e.modifiers << " wheel " << e.wheel << "}";
}
}  // namespace forms

namespace sdl_test {
namespace {

using forms::InputEvent;
using Kind = forms::InputEvent::Kind;
namespace vk = forms::vk;

// The outer loop runs over the events, so the result keeps their arrival order, and the tests that
// index it rely on that. A kind listed twice would copy its events twice.
std::vector<InputEvent> Only(const std::vector<InputEvent>& events, std::initializer_list<Kind> kinds) {
  std::vector<InputEvent> out;
  for (const InputEvent& e : events)
    for (Kind k : kinds)
      if (e.kind == k) out.push_back(e);
  return out;
}

// --- keys ---

struct Stroke {
  // Both `key` and `ch` are compared for either kind, so the one that doesn't apply is written as
  // 0: a KeyDown must arrive with ch 0 and a KeyChar with key 0.
  Kind kind;
  int key;          // KeyDown
  std::uint32_t ch; // KeyChar
  int modifiers;
};

// `name` becomes part of the window title and of the gtest case name, so it has to be unique and
// made of letters, digits or underscores.
struct KeyCase {
  const char* name;
  // An X keysym name as `xdotool key` takes it, with modifiers joined by a plus sign.
  const char* xdotool_key;
  std::vector<Stroke> expected;
};

// gtest finds this overload through the argument's namespace; without it a failing case would be
// shown as raw bytes.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

// Strokes stand in the order they must arrive. A modifier's own KeyDown comes first and already
// carries its flag: ctrl+c gives Control with kCtrl, then 'C', then character 3, which is 'C' (67)
// less 64. Keys that type nothing, such as arrows and F1, list a KeyDown alone, and the size check
// then fails on an unexpected KeyChar. Key releases are left out because the test filters them
// away.
std::vector<KeyCase> KeyCases() {
  const int shift = forms::kShift, ctrl = forms::kCtrl;
  return {
      {"Letter", "a", {{Kind::KeyDown, 'A', 0, 0}, {Kind::KeyChar, 0, 'a', 0}}},
      {"ShiftedLetter", "shift+a",
       {{Kind::KeyDown, vk::Shift, 0, shift}, {Kind::KeyDown, 'A', 0, shift}, {Kind::KeyChar, 0, 'A', shift}}},
      {"Digit", "5", {{Kind::KeyDown, '5', 0, 0}, {Kind::KeyChar, 0, '5', 0}}},
      {"Space", "space", {{Kind::KeyDown, vk::Space, 0, 0}, {Kind::KeyChar, 0, ' ', 0}}},
      {"Enter", "Return", {{Kind::KeyDown, vk::Return, 0, 0}, {Kind::KeyChar, 0, 13, 0}}},
      {"Escape", "Escape", {{Kind::KeyDown, vk::Escape, 0, 0}, {Kind::KeyChar, 0, 27, 0}}},
      {"Backspace", "BackSpace", {{Kind::KeyDown, vk::Back, 0, 0}, {Kind::KeyChar, 0, 8, 0}}},
      {"Tab", "Tab", {{Kind::KeyDown, vk::Tab, 0, 0}, {Kind::KeyChar, 0, 9, 0}}},
      {"CtrlLetter", "ctrl+c",
       {{Kind::KeyDown, vk::Control, 0, ctrl}, {Kind::KeyDown, 'C', 0, ctrl}, {Kind::KeyChar, 0, 3, ctrl}}},
      {"ArrowLeft", "Left", {{Kind::KeyDown, vk::Left, 0, 0}}},
      {"ArrowDown", "Down", {{Kind::KeyDown, vk::Down, 0, 0}}},
      {"F1", "F1", {{Kind::KeyDown, vk::F1, 0, 0}}},
      {"Shift", "Shift_L", {{Kind::KeyDown, vk::Shift, 0, shift}}},
      {"Delete", "Delete", {{Kind::KeyDown, vk::Delete, 0, 0}}},
  };
}

// gtest builds a new fixture for each parameter, so every case starts with its own SdlHost.
class KeyTest : public HostTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyTest, ArrivesAsKeyDownAndCharacter) {
  // The X window is looked up by its title, so the title carries the case name.
  const std::string title = std::string("keys-") + GetParam().name;
  const forms::WindowId id = OpenPainted(title, {100, 100, 200, 100}, 0, 0);
  const unsigned long xid = x_.FindWindow(title);
  ASSERT_NE(xid, 0u);
  // Injected keys go to whichever window has the focus. `--sync` makes xdotool wait for the focus
  // change, or the stroke could be sent before this window can hear it.
  ASSERT_TRUE(Xdotool("windowfocus --sync " + std::to_string(xid)));
  ASSERT_TRUE(Xdotool(std::string("key ") + GetParam().xdotool_key));
  const std::vector<InputEvent> got = Only(Collect(), {Kind::KeyDown, Kind::KeyChar});
  // This has to stop the test on a mismatch, since the loop uses one index for both lists.
  ASSERT_EQ(got.size(), GetParam().expected.size()) << ::testing::PrintToString(got);
  for (size_t i = 0; i < got.size(); ++i) {
    const Stroke& want = GetParam().expected[i];
    SCOPED_TRACE("event " + std::to_string(i) + " " + ::testing::PrintToString(got[i]));
    EXPECT_EQ(got[i].kind, want.kind);
    EXPECT_EQ(got[i].window, id);
    EXPECT_EQ(got[i].key, want.key);
    EXPECT_EQ(got[i].ch, want.ch);
    EXPECT_EQ(got[i].modifiers, want.modifiers);
  }
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyTest, ::testing::ValuesIn(KeyCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// --- the mouse ---

struct MouseCase {
  const char* name;
  forms::Rect outer;
  int frame, caption;
  bool title_bar;
  // The client point is the screen point less the client area's corner, which OpenPainted puts at
  // outer.left + frame and outer.top + frame + caption.
  int screen_x, screen_y;  // where the mouse goes
  int client_x, client_y;  // where the runtime hears it
};

void PrintTo(const MouseCase& c, std::ostream* os) { *os << c.name; }

class MouseTest : public HostTest, public ::testing::WithParamInterface<MouseCase> {};

TEST_P(MouseTest, MovesAndClicksArriveInClientPixels) {
  const MouseCase& c = GetParam();
  // The decorated case needs a border that goes with a title bar; the other one keeps the frame
  // the runtime draws itself.
  const forms::BorderStyle border = c.title_bar ? forms::BorderStyle::FixedSingle : forms::BorderStyle::FixedDialog;
  const forms::WindowId id =
      OpenPainted(std::string("mouse-") + c.name, c.outer, c.frame, c.caption, c.title_bar, border);
  // Takes the events caused by opening the window off the queue, so that what is collected later
  // comes from the injected input.
  Collect(100);
  ASSERT_TRUE(Xdotool("mousemove " + std::to_string(c.screen_x) + " " + std::to_string(c.screen_y)));
  ASSERT_TRUE(Xdotool("click 1"));
  // X reports a wheel notch as a press of button 4 or 5. It must come through as one Wheel event
  // and add nothing to the two click events counted below.
  ASSERT_TRUE(Xdotool("click 4"));
  const std::vector<InputEvent> got = Collect();

  const std::vector<InputEvent> moves = Only(got, {Kind::MouseMove});
  ASSERT_FALSE(moves.empty());
  // Earlier moves may carry other positions, so only the last is held to the target point.
  EXPECT_EQ(moves.back().window, id);
  EXPECT_EQ(moves.back().x, c.client_x);
  EXPECT_EQ(moves.back().y, c.client_y);

  const std::vector<InputEvent> clicks = Only(got, {Kind::MouseDown, Kind::MouseUp});
  ASSERT_EQ(clicks.size(), 2u) << ::testing::PrintToString(clicks);
  EXPECT_EQ(clicks[0].kind, Kind::MouseDown);
  EXPECT_EQ(clicks[0].button, forms::kLeftButton);
  // `buttons` is the state after the event: it includes the left button on the press and is 0 once
  // that button is up.
  EXPECT_EQ(clicks[0].buttons, forms::kLeftButton);
  EXPECT_EQ(clicks[1].kind, Kind::MouseUp);
  EXPECT_EQ(clicks[1].buttons, 0);
  for (const InputEvent& e : clicks) {
    EXPECT_EQ(e.x, c.client_x);
    EXPECT_EQ(e.y, c.client_y);
  }
  const std::vector<InputEvent> wheel = Only(got, {Kind::Wheel});
  ASSERT_EQ(wheel.size(), 1u);
  EXPECT_EQ(wheel[0].wheel, 1);  // button 4: away from the user
}

// Borderless: the client corner is (103, 103), so screen (150, 120) is heard as (47, 17).
// Decorated: the corner is 400 + 3 across and 100 + 3 + 19 down, so (413, 130) is heard as (10,
// 8).
INSTANTIATE_TEST_SUITE_P(Mouse, MouseTest,
                         ::testing::Values(MouseCase{"Borderless", {100, 100, 200, 150}, 3, 0, false, 150, 120, 47, 17},
                                           MouseCase{"Decorated", {400, 100, 206, 175}, 3, 19, true, 413, 130, 10, 8}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HostTest, ClickWithShiftHeldCarriesIt) {
  OpenPainted("shift-click", {100, 100, 200, 150}, 0, 0);
  Collect(100);
  const unsigned long xid = x_.FindWindow("shift-click");
  // One xdotool run does it all in order, so shift is released only after the button has come up
  // and both click events must carry it.
  ASSERT_TRUE(Xdotool("windowfocus --sync " + std::to_string(xid) +
                      " mousemove 150 150 keydown shift click 1 keyup shift"));
  const std::vector<InputEvent> got = Only(Collect(), {Kind::MouseDown, Kind::MouseUp});
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].modifiers, forms::kShift);
  EXPECT_EQ(got[1].modifiers, forms::kShift);
}

// A drag that leaves the window still ends: the runtime releases what it captured.
TEST_F(HostTest, ButtonLetGoOutsideTheWindowStillComesUp) {
  const forms::WindowId id = OpenPainted("drag-out", {100, 100, 200, 150}, 3, 0);
  Collect(100);
  ASSERT_TRUE(Xdotool("mousemove 150 150 mousedown 1"));
  // Left of and above the window's corner at (100, 100), with the button still down.
  ASSERT_TRUE(Xdotool("mousemove 50 60"));
  ASSERT_TRUE(Xdotool("mouseup 1"));
  const std::vector<InputEvent> got = Collect();
  const std::vector<InputEvent> clicks = Only(got, {Kind::MouseDown, Kind::MouseUp});
  ASSERT_EQ(clicks.size(), 2u) << ::testing::PrintToString(got);
  EXPECT_EQ(clicks[1].kind, Kind::MouseUp);
  EXPECT_EQ(clicks[1].window, id);
  // 103 is the window's 100 plus its 3 pixel frame. The result is negative, -53 across and -43
  // down, and must arrive that way rather than clamped to the window.
  EXPECT_EQ(clicks[1].x, 50 - 103);
  EXPECT_EQ(clicks[1].y, 60 - 103);
  const std::vector<InputEvent> moves = Only(got, {Kind::MouseMove});
  ASSERT_FALSE(moves.empty());
  EXPECT_EQ(moves.back().x, 50 - 103);
  // Moves outside the window still report the button held during the drag.
  EXPECT_EQ(moves.back().buttons, forms::kLeftButton);
}

TEST_F(HostTest, ClickOnADrawnFrameReachesNoControl) {
  OpenPainted("frame-click", {100, 100, 200, 150}, 3, 0);
  Collect(100);
  // The client area starts at (103, 103), so this point is on the 3 pixel frame. The frame is part
  // of the X window, which means the host gets the click and has to drop both halves of it.
  ASSERT_TRUE(Xdotool("mousemove 101 101 click 1"));
  EXPECT_TRUE(Only(Collect(), {Kind::MouseDown, Kind::MouseUp}).empty());
}

// A maximised window shows the title bar the runtime drew; its close box still closes.
TEST_F(HostTest, DrawnCloseBoxOfAMaximizedWindowAsksToClose) {
  forms::WindowSpec spec;
  spec.title = "maximized-close";
  spec.border = forms::BorderStyle::Sizable;
  spec.maximized = true;
  // The frame hangs 4 pixels over each edge of a 1024x768 screen. The caption takes the top 19
  // visible rows, which leaves 768 - 19 = 749 for the client.
  spec.outer = {-4, -4, 1032, 776};
  spec.client = {0, 19, 1024, 749};
  const forms::WindowId id = OpenAndPresent(spec);
  forms::look::FrameLook look;
  look.border = spec.border;
  look.maximized = true;
  const forms::Rect box = forms::look::LayOutCaption({spec.outer.width, spec.outer.height}, look, {}).close;
  // An empty box would make the click point below meaningless.
  ASSERT_FALSE(box.empty());
  // The layout counts from the window image's corner, so the outer corner is added to get screen
  // pixels; half the size then aims at the middle of the box.
  const int x = spec.outer.left + box.left + box.width / 2, y = spec.outer.top + box.top + box.height / 2;
  Collect(100);

  ASSERT_TRUE(Xdotool("mousemove 300 8 click 1"));  // the caption, away from the boxes
  EXPECT_TRUE(Only(Collect(), {Kind::Close, Kind::MouseDown}).empty());

  ASSERT_TRUE(Xdotool("mousemove " + std::to_string(x) + " " + std::to_string(y) + " click 1"));
  const std::vector<InputEvent> got = Only(Collect(), {Kind::Close, Kind::MouseDown, Kind::MouseUp});
  // Close is the only one of the three kinds to arrive: the press and release that caused it are
  // not passed on as well.
  ASSERT_EQ(got.size(), 1u) << ::testing::PrintToString(got);
  EXPECT_EQ(got[0].kind, Kind::Close);
  EXPECT_EQ(got[0].window, id);
}

TEST_F(HostTest, ModalWindowShutsOutTheOthers) {
  const forms::WindowId owner = OpenPainted("shut-out", {100, 100, 300, 200}, 0, 0);
  const forms::WindowId modal = OpenPainted("modal-input", {500, 100, 200, 100}, 0, 0);
  host_->SetModal(modal);
  Collect(100);
  // Both this key and the click at (150, 150) are aimed at the owner, whose area holds that point
  // while the modal window starts at x = 500. Neither may be heard.
  ASSERT_TRUE(Xdotool("windowfocus --sync " + std::to_string(x_.FindWindow("shut-out")) + " key a"));
  ASSERT_TRUE(Xdotool("mousemove 150 150 click 1"));
  ASSERT_TRUE(Xdotool("windowfocus --sync " + std::to_string(x_.FindWindow("modal-input")) + " key b"));
  const std::vector<InputEvent> got = Collect();
  for (const InputEvent& e : got) EXPECT_NE(e.window, owner) << ::testing::PrintToString(e);
  const std::vector<InputEvent> typed = Only(got, {Kind::KeyChar});
  ASSERT_EQ(typed.size(), 1u);
  EXPECT_EQ(typed[0].window, modal);
  EXPECT_EQ(typed[0].ch, 'b');

  // Id 0 lifts the modal state. The owner must then hear 'c' and nothing else, so the 'a' typed
  // earlier must not turn up late either.
  host_->SetModal(0);
  ASSERT_TRUE(Xdotool("windowfocus --sync " + std::to_string(x_.FindWindow("shut-out")) + " key c"));
  const std::vector<InputEvent> after = Only(Collect(), {Kind::KeyChar});
  ASSERT_EQ(after.size(), 1u);
  EXPECT_EQ(after[0].window, owner);
}

// --- quitting ---

TEST_F(HostTest, QuitRequestAsksEveryWindowTopFirst) {
  const forms::WindowId bottom = OpenPainted("quit-0", {100, 100, 100, 100}, 0, 0);
  // Opened last, so it lies on top and must be asked first.
  const forms::WindowId top = OpenPainted("quit-1", {300, 100, 100, 100}, 0, 0);
  Collect(100);
  std::raise(SIGTERM);  // SDL turns it into its quit event
  const std::vector<InputEvent> got = Only(Collect(), {Kind::Close});
  // A single signal has to produce one Close for each open window.
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].window, top);
  EXPECT_EQ(got[1].window, bottom);
}

TEST_F(HostTest, QuitRequestWithNoWindowShutsDown) {
  forms::InputEvent e;
  std::raise(SIGTERM);
  // The deadline keeps the test from hanging if the signal goes unnoticed.
  EXPECT_EQ(host_->Wait(host_->Now() + 2000, e), forms::WaitResult::Shutdown);
}

// No signal is raised here: with no window open, Wait has to report Shutdown by itself.
TEST_F(HostTest, WaitingForInputWithNoWindowShutsDown) {
  forms::InputEvent e;
  EXPECT_EQ(host_->Wait(-1, e), forms::WaitResult::Shutdown);
}

}  // namespace
}  // namespace sdl_test
