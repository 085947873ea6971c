/*
 * Plays scripted key presses to small forms on a headless desk and checks who gets them: the
 * window's KeyPress handler, the focused control, or the default and cancel buttons. Each test
 * queues its keys and a close request first; nothing happens until Run builds the form and plays
 * the script. The forms write what reached them into the desk's record, and the tests compare
 * those lines, in order, with the expected list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/runtime/harness.h"

namespace runtime_test {
namespace {

using Lines = std::vector<std::string>;

// Notes in the record what reached its handlers.
std::vector<std::string> Notes(const Desk& desk, const std::string& form) {
  std::vector<std::string> out;
  // The prefix is the form's name plus a colon and a space, hence the + 2: "frmBare: key 97" gives
  // "key 97".
  for (const std::string& l : desk.LinesStartingWith(form + ": ")) out.push_back(l.substr(form.size() + 2));
  return out;
}

// A window with nothing that takes the focus: every key press comes to the window.
struct Bare : NotingForm {
  explicit Bare(forms::Runtime& rt) : NotingForm(rt, {.name = "frmBare", .caption = "Bare"}) {}
  void Form_KeyPress(int& key_ascii) override { Note("key " + std::to_string(key_ascii)); }
};

// One key by its script name; empty notes mean that no KeyPress may come at all.
struct KeyCase {
  std::string key;
  Lines notes;
};

class KeyPressTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyPressTest, ComesOnlyForKeysThatGiveACharacter) {
  Desk desk;
  desk.Key(GetParam().key);
  desk.Close("frmBare");
  EXPECT_EQ(desk.runtime.Run<Bare>(), 0);
  EXPECT_EQ(Notes(desk, "frmBare"), GetParam().notes);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyPressTest,
                         ::testing::Values(KeyCase{"left", {}}, KeyCase{"f1", {}}, KeyCase{"shift", {}},
                                           KeyCase{"tab", {}}, KeyCase{"a", {"key 97"}},
                                           KeyCase{"A", {"key 65"}}, KeyCase{"space", {"key 32"}},
                                           KeyCase{"enter", {"key 13"}}, KeyCase{"esc", {"key 27"}},
                                           KeyCase{"backspace", {"key 8"}}),
                         [](const auto& info) {
                           // "A" would differ from "a" in letter case alone, so it gets a name of
                           // its own.
                           return info.param.key == "A" ? std::string("capital_a") : info.param.key;
                         });

// A window whose one focusable control, a button, clicks on the space bar.
struct Previewing : NotingForm {
  // The runtime builds the form from nothing but itself, so a case passes its settings through
  // these statics. The constructor reads preview once, so it must be set before Run.
  static inline bool preview = false;
  static inline bool swallow = false;  // the window's handler takes the key for itself
  explicit Previewing(forms::Runtime& rt)
      : NotingForm(rt, {.name = "frmPreview", .caption = "Preview", .key_preview = preview}),
        cmdSpace(*this, {.name = "cmdSpace", .caption = "Space"}) {
    cmdSpace.OnClick = [this] { Note("click"); };
  }
  void Form_KeyPress(int& key_ascii) override {
    Note("key " + std::to_string(key_ascii));
    // The code comes by reference; zero tells the runtime the key is used up, and the button never
    // sees the space.
    if (swallow) key_ascii = 0;
  }
  forms::CommandButton cmdSpace;
};

struct PreviewCase {
  friend void PrintTo(const PreviewCase& c, std::ostream* os) { *os << c.name; }
  std::string name;
  bool preview;
  bool swallow;
  Lines notes;
};

class KeyPreviewTest : public ::testing::TestWithParam<PreviewCase> {};

TEST_P(KeyPreviewTest, SendsTheKeyToTheWindowBeforeTheFocusedControl) {
  // Statics outlive a test, so each case sets both and inherits nothing from the one before.
  Previewing::preview = GetParam().preview;
  Previewing::swallow = GetParam().swallow;
  Desk desk;
  desk.Key("space");
  desk.Close("frmPreview");
  EXPECT_EQ(desk.runtime.Run<Previewing>(), 0);
  EXPECT_EQ(Notes(desk, "frmPreview"), GetParam().notes);
}

// With preview off the button alone gets the space; with it on the window notes 32 first, and the
// click follows unless the handler zeroed the key.
INSTANTIATE_TEST_SUITE_P(Keys, KeyPreviewTest,
                         ::testing::Values(PreviewCase{"Off", false, false, {"click"}},
                                           PreviewCase{"On", true, false, {"key 32", "click"}},
                                           PreviewCase{"OnAndTaken", true, true, {"key 32"}}),
                         [](const auto& info) { return info.param.name; });

// The focus starts on a picture box; Enter and Esc still reach the default and cancel buttons.
struct Dialog : NotingForm {
  explicit Dialog(forms::Runtime& rt)
      : NotingForm(rt, {.name = "frmDialog", .caption = "Dialog", .width = 6000, .height = 3000}),
        picView(*this, {.name = "picView", .tab_index = 0}),
        cmdOK(*this, {.name = "cmdOK", .left = 1500, .caption = "OK", .is_default = true, .tab_index = 1}),
        cmdCancel(*this,
                  {.name = "cmdCancel", .left = 3000, .caption = "Cancel", .cancel = true, .tab_index = 2}) {
    cmdOK.OnClick = [this] { Note("OK"); };
    cmdCancel.OnClick = [this] { Note("Cancel"); };
  }
  void Form_KeyPress(int& key_ascii) override { Note("key " + std::to_string(key_ascii)); }
  forms::PictureBox picView;
  forms::CommandButton cmdOK;
  forms::CommandButton cmdCancel;
};

TEST(DefaultButtonTest, EnterClicksTheDefaultButtonAndEscTheCancelButton) {
  Desk desk;
  // Queued as a step because the form does not exist before Run. It proves that neither button
  // holds the focus when Enter and Esc arrive.
  desk.At([&desk] { EXPECT_EQ(desk.runtime.Instance<Dialog>()->focused()->name(), "picView"); });
  desk.Key("enter");
  desk.Key("esc");
  desk.Key("space");  // the picture box takes it and does nothing
  desk.Close("frmDialog");
  EXPECT_EQ(desk.runtime.Run<Dialog>(), 0);
  // No "key 13", "key 27" or "key 32" is expected, so these presses also bypass the window's own
  // handler.
  EXPECT_EQ(Notes(desk, "frmDialog"), (Lines{"OK", "Cancel"}));
}

}  // namespace
}  // namespace runtime_test
