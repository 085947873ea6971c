/*
 * Drives a window with a locked, scrolling text box through scripted keys and mouse events, and
 * checks its text, clipboard, scroll position and mouse routing. A test first queues its steps on
 * the Desk, then calls Run<Reader>(), which loads the form and plays them in order; the form does
 * not exist before that. Values needed midway are therefore captured by At() steps and compared
 * after the run. The script has to end by unloading the form, through Close() or the default
 * button.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/runtime/harness.h"

namespace runtime_test {
namespace {

// Adding 100 and dropping the first digit pads to two places: 5 becomes "105" and then "05". This
// works up to 99 lines. The last line ends in CR LF too, so the text box sees one more, empty
// line.
std::string Numbered(int lines) {
  std::string text;
  for (int i = 1; i <= lines; ++i) text += "line " + std::to_string(100 + i).substr(1) + "\r\n";
  return text;
}

// A frame holding a locked multi-line text box with a scroll bar, and a button first in the tab order.
struct Reader : NotingForm {
  // Static, so tests can compare against it after the form is gone.
  static inline std::string text = Numbered(20);
  explicit Reader(forms::Runtime& rt)
      : NotingForm(rt, {.name = "frmReader", .caption = "Reader", .width = 4800, .height = 3975}),
        Frame1(*this, {.name = "Frame1", .left = 90, .top = 45, .width = 4590, .height = 2010, .caption = "About",
                       .tab_index = 1}),
        Text1(Frame1, {.name = "Text1", .left = 165, .top = 285, .width = 4245, .height = 1575, .text = text,
                       .multi_line = true, .vertical_scroll_bar = true, .locked = true, .tab_index = 2}),
        cmdOk(*this, {.name = "cmdOk", .left = 1470, .top = 3435, .width = 2055, .height = 330, .caption = "CLOSE",
                      .is_default = true, .tab_index = 0}) {
    // Only the frame and the form note mouse moves. The text box and the button have no handler,
    // so a move over them must leave no line.
    Frame1.OnMouseMove = [this](int, int, float, float) { Note("frame"); };
    cmdOk.OnClick = [this] { runtime().Unload(*this); };
  }
  void Form_MouseMove(int, int, float, float) override { Note("surface"); }

  forms::Frame Frame1;
  forms::TextBox Text1;
  forms::CommandButton cmdOk;
};

// Queues a mouse event at a point of the window's client area worked out when the step is reached.
void Mouse(Desk& desk, forms::InputEvent::Kind kind, std::function<forms::Point(Reader&)> where, int wheel = 0) {
  // The position is computed inside the step because the controls can be asked for their
  // rectangles only once Run() has loaded the form. Without a Reader the step returns false and
  // leaves the event unfilled.
  desk.host.QueueInput([&desk, kind, where, wheel](forms::InputEvent& e) {
    auto* r = desk.runtime.Instance<Reader>();
    if (!r) return false;
    const forms::Point p = where(*r);
    e = {};
    e.kind = kind;
    e.window = r->window();
    e.x = p.x;
    e.y = p.y;
    e.wheel = wheel;
    e.button = kind == forms::InputEvent::Kind::MouseMove ? 0 : forms::kLeftButton;
    return true;
  });
}

TEST(RuntimeTextBox, LockedTextChangesForNoTypingPastingOrDeleting) {
  Desk desk;
  std::string after;
  // The button has tab index 0 and starts with the focus, so one Tab reaches the text box. The
  // other tests rely on this too.
  desk.Key("tab");  // from the button into the text box
  for (const char* key : {"x", "space", "backspace", "delete", "ctrl+v", "shift+insert", "ctrl+x"}) desk.Key(key);
  desk.At([&] { after = desk.runtime.Instance<Reader>()->Text1.Text(); });
  desk.Close("frmReader");
  EXPECT_EQ(desk.runtime.Run<Reader>(), 0);
  EXPECT_EQ(after, Reader::text);
}

TEST(RuntimeTextBox, SelectionIsCopiedToTheClipboard) {
  Desk desk;
  std::vector<std::string> copied;
  desk.Key("tab");  // the keyboard's focus selects the whole text
  desk.Key("ctrl+c");
  desk.At([&] { copied.push_back(desk.host.clipboard()); });
  desk.Key("ctrl+home");
  desk.Key("down");
  desk.Key("shift+end");
  desk.Key("ctrl+insert");
  desk.At([&] { copied.push_back(desk.host.clipboard()); });
  desk.Close("frmReader");
  EXPECT_EQ(desk.runtime.Run<Reader>(), 0);
  EXPECT_EQ(copied, (std::vector<std::string>{Reader::text, "line 02"}));
}

TEST(RuntimeTextBox, ScrollsByKeysWheelAndScrollBar) {
  Desk desk;
  std::vector<int> tops;
  // Runs as a step within Run(), so the five entries show the top line at five moments of the
  // script.
  auto note_top = [&] { tops.push_back(desk.runtime.Instance<Reader>()->Text1.TopLine()); };
  desk.Key("tab");
  desk.Key("ctrl+home");
  desk.At(note_top);
  desk.Key("pagedown");
  desk.Key("pagedown");
  desk.At(note_top);
  desk.Key("ctrl+home");
  // One wheel notch down from the top moves three lines, which gives the 3 expected in tops[2].
  Mouse(desk, forms::InputEvent::Kind::Wheel, [](Reader& r) { return forms::Point{r.Text1.ClientRect().left + 10, r.Text1.ClientRect().top + 10}; }, -1);
  desk.At(note_top);
  // The scroll bar's lower arrow, just inside the box's bottom-right edge.
  Mouse(desk, forms::InputEvent::Kind::MouseDown, [](Reader& r) {
    const forms::Rect b = r.Text1.ClientRect();
    return forms::Point{b.right() - 5, b.bottom() - 5};
  });
  // The release at the same point completes the click, which moves one line, from 3 to 4.
  Mouse(desk, forms::InputEvent::Kind::MouseUp, [](Reader& r) {
    const forms::Rect b = r.Text1.ClientRect();
    return forms::Point{b.right() - 5, b.bottom() - 5};
  });
  desk.At(note_top);
  desk.Key("ctrl+end");
  desk.At(note_top);
  desk.Close("frmReader");
  EXPECT_EQ(desk.runtime.Run<Reader>(), 0);
  // 99 pixels of text area hold 8 lines of 12; 21 lines (the last one empty) scroll to 13 at most.
  ASSERT_EQ(tops.size(), 5u);
  EXPECT_EQ(tops[0], 0);
  EXPECT_GT(tops[1], 8);
  EXPECT_EQ(tops[2], 3);
  EXPECT_EQ(tops[3], 4);
  EXPECT_EQ(tops[4], 13);
}

// The four moves go to the bare frame, the text box inside it, the form 3 pixels below the frame,
// and the button. The second must not fall through to the frame, nor the fourth to the form, so
// just two notes remain.
TEST(RuntimeTextBox, MouseMovesGoToTheControlUnderThePointer) {
  Desk desk;
  auto move = [&](std::function<forms::Point(Reader&)> where) {
    Mouse(desk, forms::InputEvent::Kind::MouseMove, std::move(where));
  };
  move([](Reader& r) { return forms::Point{r.Frame1.ClientRect().left + 4, r.Frame1.ClientRect().top + 4}; });
  move([](Reader& r) { return forms::Point{r.Text1.ClientRect().left + 20, r.Text1.ClientRect().top + 20}; });
  move([](Reader& r) { return forms::Point{r.Frame1.ClientRect().left + 20, r.Frame1.ClientRect().bottom() + 3}; });
  move([](Reader& r) { return forms::Point{r.cmdOk.ClientRect().left + 3, r.cmdOk.ClientRect().top + 3}; });
  desk.Close("frmReader");
  EXPECT_EQ(desk.runtime.Run<Reader>(), 0);
  EXPECT_EQ(desk.LinesStartingWith("frmReader: "),
            (std::vector<std::string>{"frmReader: frame", "frmReader: surface"}));
}

// No Close() is queued: Enter has to reach cmdOk from the text box, and its OnClick unloads the
// form and ends the run.
TEST(RuntimeTextBox, EnterClicksTheDefaultButtonWhicheverControlHasTheFocus) {
  Desk desk;
  desk.Key("tab");
  desk.Key("enter");
  EXPECT_EQ(desk.runtime.Run<Reader>(), 0);
  EXPECT_EQ(desk.Count("unload frmReader"), 1);
  EXPECT_EQ(desk.host.clipboard(), "");
}

}  // namespace
}  // namespace runtime_test
