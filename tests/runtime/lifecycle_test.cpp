/*
 * Checks the order in which windows load, show, tick and unload, using the desk's record and
 * virtual clock. A test scripts waits, clicks and closes, then calls Run, during which forms built
 * by the runtime note what their handlers do. Scenarios that need code to run between events put
 * it in Director's steps, one for each timer tick. Because the clock is virtual, times and tick
 * counts are exact and can be compared for equality.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/runtime/harness.h"

namespace runtime_test {
namespace {

using Lines = std::vector<std::string>;

// Sizes and places are in twips, 15 to a pixel on the default desk, so the window is 200 pixels
// wide.
forms::FormDesc Plain(const char* name, double left = 0, double top = 0) {
  return {.name = name, .caption = name, .left = left, .top = top, .width = 3000, .height = 2000};
}

// Notes its load handler and nothing else.
struct Quiet : NotingForm {
  explicit Quiet(forms::Runtime& rt) : NotingForm(rt, Plain("frmQuiet")) {}
  void Form_Load() override { Note("load handler"); }
};

// The start-up window of a scenario: runs the next of `steps` at each tick of its 10 ms timer.
struct Director : NotingForm {
  // Must be filled before Run. A scenario replaces the whole list, since the old steps may hold a
  // reference to a desk that is gone.
  static inline std::vector<std::function<void(Director&)>> steps;
  explicit Director(forms::Runtime& rt)
      : NotingForm(rt, Plain("frmDirector")), tmrStep(*this, {.name = "tmrStep", .interval = 10}) {
    tmrStep.OnTimer = [this] {
      // The index moves on before the step runs, so no step runs twice; ticks after the last step
      // do nothing.
      if (next_ < steps.size()) steps[next_++](*this);
    };
  }
  forms::Timer tmrStep;

 private:
  // Belongs to the instance, so a newly built Director starts again at the first step.
  size_t next_ = 0;
};

TEST(LifecycleTest, TheLoadHandlerRunsInsideShowBeforeTheWindowShows) {
  Desk desk;
  desk.Close("frmQuiet");
  EXPECT_EQ(desk.runtime.Run<Quiet>(), 0);
  // The handler's note stands between the load and show lines: loading is recorded before the
  // handler runs, showing after it has returned.
  EXPECT_EQ(desk.Lines(), (Lines{"load frmQuiet", "frmQuiet: load handler", "show frmQuiet modeless",
                                 "unload frmQuiet", "end"}));
}

TEST(LifecycleTest, ShowingALoadedWindowOnlyBringsItToTheFront) {
  Desk desk;
  // The first step, at 10 ms, ends by putting Director in front, so that the second Show of Quiet
  // has something to bring forward.
  Director::steps = {[](Director& d) {
                       d.runtime().Show<Quiet>();
                       d.runtime().Show<Director>();
                     },
                     [&desk](Director& d) {
                       d.runtime().Show<Quiet>();
                       // Still two windows: the repeated Show made no second one.
                       EXPECT_EQ(desk.host.windows().size(), 2u);
                       EXPECT_EQ(desk.host.active_window(), d.runtime().Instance<Quiet>()->window());
                       d.runtime().Unload<Quiet>();
                       d.runtime().Unload<Director>();
                     }};
  // Long enough for both steps, at 10 and 20 ms.
  desk.Wait(100);
  EXPECT_EQ(desk.runtime.Run<Director>(), 0);
  EXPECT_EQ(desk.Count("load frmQuiet"), 1);
  EXPECT_EQ(desk.Count("frmQuiet: load handler"), 1);
  // A show line is written for every Show call, even for a window already up, while the load line
  // and the handler's note come once.
  EXPECT_EQ(desk.Count("show frmQuiet modeless"), 2);
  EXPECT_EQ(desk.Lines().back(), "end");
}

// Unloads itself at its first tick and goes on using its members.
struct SelfUnloading : NotingForm {
  explicit SelfUnloading(forms::Runtime& rt)
      : NotingForm(rt, Plain("frmSelf")),
        lblState(*this, {.name = "lblState", .caption = "stored"}),
        tmrOnce(*this, {.name = "tmrOnce", .interval = 10}) {
    tmrOnce.OnTimer = [this] {
      // The window counts as unloaded from here on, yet the object and its controls must stay
      // alive until this handler returns, because all the lines below use them.
      runtime().Unload(*this);
      ++ticks_;
      tmrOnce.set_Enabled(false);
      lblState.set_Caption("after unload");
      Note(lblState.Caption() + " ticks=" + std::to_string(ticks_) +
           " loaded=" + (runtime().IsLoaded(*this) ? "yes" : "no"));
    };
  }
  forms::Label lblState;
  forms::Timer tmrOnce;
  int ticks_ = 0;
};

TEST(LifecycleTest, AHandlerThatUnloadsItsWindowRunsOnToItsEnd) {
  Desk desk;
  desk.Wait(100);
  EXPECT_EQ(desk.runtime.Run<SelfUnloading>(), 0);
  // The single note, with ticks=1, also shows that the timer did not fire again in the rest of the
  // 100 ms.
  EXPECT_EQ(desk.Lines(), (Lines{"load frmSelf", "show frmSelf modeless", "unload frmSelf",
                                 "frmSelf: after unload ticks=1 loaded=no", "end"}));
}

// A window whose fields a scenario changes between two of its lives.
struct Keeper : NotingForm {
  explicit Keeper(forms::Runtime& rt)
      : NotingForm(rt, Plain("frmKeeper")), lblText(*this, {.name = "lblText", .caption = "stored"}) {}
  // Both values are read at load time, so the note tells whether the form is fresh or carries over
  // changes from an earlier life.
  void Form_Load() override { Note("loaded with " + lblText.Caption() + " count=" + std::to_string(count)); }
  forms::Label lblText;
  int count = 0;
};

TEST(LifecycleTest, TheNextShowRebuildsAnUnloadedWindowFromItsStoredDescription) {
  Desk desk;
  Director::steps = {[](Director& d) {
                       d.runtime().Show<Keeper>();
                       // Good only until the Unload below; the next Show builds another object.
                       Keeper* k = d.runtime().Instance<Keeper>();
                       k->lblText.set_Caption("changed");
                       k->count = 5;
                       d.runtime().Unload<Keeper>();
                       EXPECT_FALSE(d.runtime().IsLoaded<Keeper>());
                     },
                     [](Director& d) {
                       d.runtime().Show<Keeper>();
                       d.runtime().Unload<Keeper>();
                       d.runtime().Unload<Director>();
                     }};
  desk.Wait(100);
  EXPECT_EQ(desk.runtime.Run<Director>(), 0);
  EXPECT_EQ(desk.Count("load frmKeeper"), 2);
  // The first life ended with "changed" and 5, but the second again loads with "stored" and 0:
  // neither the control's caption nor the plain field survives an unload.
  EXPECT_EQ(desk.Count("frmKeeper: loaded with stored count=0"), 2);
  EXPECT_EQ(desk.Count("unload frmKeeper"), 2);
}

TEST(LifecycleTest, TheProcessEndsWhenTheLastWindowIsUnloadedNotBefore) {
  Desk desk;
  // Quiet appears at 10 ms and the start-up window goes at 20 ms, leaving a window that did not
  // start the program to keep it running.
  Director::steps = {[](Director& d) { d.runtime().Show<Quiet>(); },
                     [](Director& d) { d.runtime().Unload<Director>(); }};
  desk.Wait(100);
  desk.At([&desk] { EXPECT_EQ(desk.Count("end"), 0); });
  desk.Close("frmQuiet");
  desk.Wait(100);
  // Reaching this step is itself the failure: the close above takes the last window, and the
  // script must stop there.
  desk.At([] { ADD_FAILURE() << "the script went on after the last window was gone"; });
  EXPECT_EQ(desk.runtime.Run<Director>(), 0);
  EXPECT_EQ(desk.LinesStartingWith("unload "), (Lines{"unload frmDirector", "unload frmQuiet"}));
  EXPECT_EQ(desk.record().back().text, "end");
  // The clock still stands at 100, the end of the first wait, so the second wait was never played.
  EXPECT_EQ(desk.record().back().time_ms, 100);
  EXPECT_TRUE(desk.host.windows().empty());
}

// A modal window, placed apart from the owner.
struct ModalBox : NotingForm {
  // 5000 by 4000 twips lies beyond the owner's 3000 by 2000 at the origin, so the box covers none
  // of it. A click on the owner is then lost to modality, not to a window in the way.
  explicit ModalBox(forms::Runtime& rt) : NotingForm(rt, Plain("frmModal", 5000, 4000)) {}
};

// Shows ModalBox modally from a button, notes its ticks and key presses.
struct Owner : NotingForm {
  explicit Owner(forms::Runtime& rt)
      : NotingForm(rt, Plain("frmOwner")),
        cmdModal(*this, {.name = "cmdModal", .caption = "Modal"}),
        tmrBeat(*this, {.name = "tmrBeat", .interval = 100}) {
    cmdModal.OnClick = [this] {
      Note("click");
      // Does not return until the box is unloaded; the runtime keeps handling events inside this
      // call, which is how the owner's timer ticks on.
      runtime().Show<ModalBox>(forms::ShowMode::Modal);
      Note("modal show returned");
    };
    tmrBeat.OnTimer = [this] { Note("tick"); };
  }
  void Form_KeyPress(int& key_ascii) override { Note("key " + std::to_string(key_ascii)); }
  forms::CommandButton cmdModal;
  forms::Timer tmrBeat;
};

TEST(LifecycleTest, AModalShowReturnsWhenTheWindowIsGoneAndMeanwhileOnlyTimersReachOthers) {
  Desk desk;
  desk.Click("frmOwner", "cmdModal");
  // Dropped, like the key after it: the expected record has one "click" and no "key 120".
  desk.Click("frmOwner", "cmdModal");
  desk.KeyCharTo("frmOwner", 'x');
  desk.At([&desk] { EXPECT_EQ(desk.host.modal_window(), desk.WindowOf("frmModal")); });
  // Covers the owner's ticks at 100, 200 and 300 ms; the run ends at 360, before the one due at
  // 400.
  desk.Wait(350);
  desk.Close("frmOwner");  // a close box of a window behind the modal one does nothing either
  desk.Close("frmModal");
  desk.Wait(10);
  desk.Close("frmOwner");
  EXPECT_EQ(desk.runtime.Run<Owner>(), 0);
  EXPECT_EQ(desk.Lines(),
            (Lines{"load frmOwner", "show frmOwner modeless", "frmOwner: click", "load frmModal",
                   "show frmModal modal", "frmOwner: tick", "frmOwner: tick", "frmOwner: tick",
                   "unload frmModal", "frmOwner: modal show returned", "unload frmOwner", "end"}));
}

// A modal window with a timer of its own, so the clock ticks on while it is up.
struct TickingModal : NotingForm {
  explicit TickingModal(forms::Runtime& rt)
      : NotingForm(rt, Plain("frmModal", 5000, 4000)), tmrBeat(*this, {.name = "tmrBeat", .interval = 5}) {
    tmrBeat.OnTimer = [this] { Note("tick"); };
  }
  forms::Timer tmrBeat;
};

// Its load handler shows TickingModal modally and waits there.
struct SlowLoader : NotingForm {
  explicit SlowLoader(forms::Runtime& rt)
      : NotingForm(rt, Plain("frmSlow")), tmrBeat(*this, {.name = "tmrBeat", .interval = 10}) {
    tmrBeat.OnTimer = [this] { Note("tick"); };
  }
  void Form_Load() override {
    Note("load begins");
    // The load handler is held here until the script closes the box at 55 ms, while this form's
    // own timer falls due at 10, 20 and so on.
    runtime().Show<TickingModal>(forms::ShowMode::Modal);
    Note("load ends");
  }
  forms::Timer tmrBeat;
};

TEST(LifecycleTest, NoTickBeforeTheLoadHandlerEnds) {
  Desk desk;
  desk.Wait(55);
  desk.Close("frmModal");
  // Carries the clock to 85 ms, so the form's timer can tick normally once loading is over.
  desk.Wait(30);
  desk.Close("frmSlow");
  EXPECT_EQ(desk.runtime.Run<SlowLoader>(), 0);
  const int load_ends = desk.IndexOf("frmSlow: load ends");
  // IndexOf gives -1 for a missing line, and the order check below would then pass for any tick
  // found.
  ASSERT_GE(load_ends, 0);
  // At 5, 10 ... 50: the loop runs on meanwhile; at 55 the close request comes first.
  EXPECT_EQ(desk.Count("frmModal: tick"), 10);
  // IndexOf finds the first tick, so no earlier one can hide; a missing tick gives -1 and fails
  // too.
  EXPECT_GT(desk.IndexOf("frmSlow: tick"), load_ends);
  // The ticks that fell due during the load come as one, not as a burst.
  int ticks_at_55 = 0;
  // The comparison adds 1 or 0, counting the ticks recorded at exactly 55 ms.
  for (const RecordedLine& l : desk.record()) ticks_at_55 += l.text == "frmSlow: tick" && l.time_ms == 55;
  EXPECT_EQ(ticks_at_55, 1);
}

// Notes every tick of a timer of `interval` ms and every key press.
template <int kInterval>
struct Ticker : NotingForm {
  // The interval is a template argument because the runtime passes the constructor nothing but
  // itself.
  explicit Ticker(forms::Runtime& rt)
      : NotingForm(rt, Plain("frmTicker")), tmrBeat(*this, {.name = "tmrBeat", .interval = kInterval}) {
    tmrBeat.OnTimer = [this] { Note("tick"); };
  }
  void Form_KeyPress(int& key_ascii) override { Note("key " + std::to_string(key_ascii)); }
  forms::Timer tmrBeat;
};

TEST(LifecycleTest, ATimerOf5MsTicks20TimesIn100Ms) {
  Desk desk;
  desk.Wait(100);
  // No close is queued, so the run ends with the script. The tick due at 100, just as the wait
  // ends, still counts: 5, 10 and so on to 100 make 20.
  desk.runtime.Run<Ticker<5>>();
  EXPECT_EQ(desk.Count("frmTicker: tick"), 20);
  EXPECT_EQ(desk.LinesStartingWith("frmTicker: tick").size(), 20u);
}

TEST(LifecycleTest, AKeyAndATickFallingDueTogetherComeInputFirstAtTheSameMoment) {
  Desk desk;
  desk.Wait(100);
  desk.Key("a");
  // Leaves time after the key for the tick, yet stops at 150, before the next one at 200.
  desk.Wait(50);
  desk.runtime.Run<Ticker<100>>();
  std::vector<std::pair<std::int64_t, std::string>> notes;
  // rfind from position 0 can match only at the start, which makes it a prefix test.
  for (const RecordedLine& l : desk.record())
    if (l.text.rfind("frmTicker: ", 0) == 0) notes.emplace_back(l.time_ms, l.text);
  EXPECT_EQ(notes, (std::vector<std::pair<std::int64_t, std::string>>{{100, "frmTicker: key 97"},
                                                                      {100, "frmTicker: tick"}}));
}

struct CatchUpCase {
  std::int64_t ticked_at;  // the tick due at 10 ran at this moment
  std::int64_t next_due;
};

class TimerCatchUpTest : public ::testing::TestWithParam<CatchUpCase> {};

TEST_P(TimerCatchUpTest, TicksThatFellDueWhileAHandlerRanAreNotMadeUp) {
  Desk desk;
  // Loaded without Run, so the clock stands at 0 and the first tick is due at 10; Ticked is then
  // called directly with a made-up time.
  forms::Timer& timer = desk.runtime.Load<Ticker<10>>().tmrBeat;
  ASSERT_EQ(timer.due(), 10);
  timer.Ticked(GetParam().ticked_at);
  EXPECT_EQ(timer.due(), GetParam().next_due);
}

// The next tick is the first multiple of 10 strictly after the late one: 19 gives 20, but 20 gives
// 30. At 35 the ticks due at 20 and 30 are dropped and 40 is next.
INSTANTIATE_TEST_SUITE_P(Late, TimerCatchUpTest,
                         ::testing::Values(CatchUpCase{10, 20}, CatchUpCase{15, 20}, CatchUpCase{19, 20},
                                           CatchUpCase{20, 30}, CatchUpCase{35, 40}, CatchUpCase{100, 110}));

}  // namespace
}  // namespace runtime_test
