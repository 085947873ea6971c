/*
 * Opens a message box from a button and checks it from both sides: its window while it is up, and
 * the record after it has gone. The script clicks a second button once during the box and once
 * afterwards, so the record shows both that the owner is blocked and that it comes back.
 */
#include "forms/message_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/runtime/harness.h"

namespace runtime_test {
namespace {

using Lines = std::vector<std::string>;

// Asks with a message box from one button; another button notes that it was clicked.
struct Asker : NotingForm {
  explicit Asker(forms::Runtime& rt)
      : NotingForm(rt, {.name = "frmAsker", .caption = "Asker", .width = 6000, .height = 3000}),
        cmdAsk(*this, {.name = "cmdAsk", .caption = "Ask"}),
        cmdOther(*this, {.name = "cmdOther", .left = 3000, .caption = "Other"}) {
    cmdAsk.OnClick = [this] {
      // Returns only after the box is closed, so the note below marks that moment in the record.
      runtime().MsgBox("Could not start the game.");
      Note("MsgBox returned");
    };
    cmdOther.OnClick = [this] { Note("other clicked"); };
  }
  forms::CommandButton cmdAsk;
  forms::CommandButton cmdOther;
};

class MessageBoxTest : public ::testing::TestWithParam<std::string> {};

TEST_P(MessageBoxTest, IsModalWithOKAloneAndTheTitleAsCaption) {
  Desk desk;
  desk.Click("frmAsker", "cmdAsk");
  // Runs as a script step, while the click handler is still waiting inside MsgBox.
  desk.At([&desk] {
    const forms::WindowId box = desk.WindowOf("MsgBox");
    // A failed ASSERT leaves this lambda only; the script still goes on to close the box.
    ASSERT_NE(box, 0u);
    EXPECT_EQ(desk.host.modal_window(), box);
    EXPECT_EQ(desk.host.active_window(), box);
    EXPECT_EQ(desk.host.spec(box)->title, kTitle);
    std::vector<std::string> buttons;
    for (forms::Control* c : desk.runtime.FormNamed("MsgBox")->AllControls()) {
      if (auto* b = dynamic_cast<forms::CommandButton*>(c)) buttons.push_back(b->Caption());
      EXPECT_TRUE(dynamic_cast<forms::Image*>(c) == nullptr) << "an icon: " << c->name();
    }
    EXPECT_EQ(buttons, (Lines{"OK"}));
  });
  // Lost behind the modal box: just one "other clicked" is expected, after "MsgBox returned".
  desk.Click("frmAsker", "cmdOther");
  if (GetParam() == "Enter")
    desk.Key("enter");
  else
    desk.Click("MsgBox", "cmdOK");
  desk.Click("frmAsker", "cmdOther");
  desk.Close("frmAsker");
  EXPECT_EQ(desk.runtime.Run<Asker>(), 0);
  EXPECT_EQ(desk.Lines(),
            (Lines{"load frmAsker", "show frmAsker modeless",
                   "msgbox caption=\"Skelder 3D\" prompt=\"Could not start the game.\" buttons=ok icon=none",
                   "load MsgBox", "show MsgBox modal", "unload MsgBox", "frmAsker: MsgBox returned",
                   "frmAsker: other clicked", "unload frmAsker", "end"}));
}

// The values serve as test names too, and anything but "Enter" closes by a click.
INSTANTIATE_TEST_SUITE_P(ClosedBy, MessageBoxTest, ::testing::Values("Enter", "ClickingOK"));

}  // namespace
}  // namespace runtime_test
