/*
 * Covers the two fates of a runtime error. Inside an ErrorTrap a failing step is abandoned, the
 * error is remembered and the next step runs. Outside one, the error is recorded, shown in a
 * message box and ends the program with status 1. The second half scripts a desk before starting
 * the Failing form, then reads the recorded lines to show that none of the form's own code ran
 * after the error.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "forms/error.h"
#include "forms/numbers.h"
#include "tests/runtime/harness.h"

namespace runtime_test {
namespace {

using Lines = std::vector<std::string>;

TEST(ErrorTrapTest, SkipsAFailingStepGoesOnAndKeepsTheLastError) {
  forms::ErrorTrap trap;
  EXPECT_EQ(trap.Number(), 0);
  std::vector<std::string> ran;
  trap.Run([&] {
    ran.push_back("before");
    // 40000 is above 32767, the largest 16-bit integer, so the error leaves the lambda here and
    // the line after it must not run.
    forms::CInt(40000);
    ran.push_back("rest of the failing step");
  });
  trap.Run([&] { ran.push_back("next step"); });
  EXPECT_EQ(ran, (Lines{"before", "next step"}));
  EXPECT_EQ(trap.Number(), forms::err::Overflow);
  EXPECT_EQ(trap.Description(), "Overflow");

  // A later error replaces it; steps that succeed leave it as it is.
  trap.Run([] { forms::IntDiv(1, 0); });
  // A step that succeeds does not reset the number, so the division error from the step before is
  // still there.
  trap.Run([] {});
  EXPECT_EQ(trap.Number(), forms::err::DivisionByZero);
}

TEST(ErrorTrapTest, ATestThatRaisesCountsAsPassedSoItsBlockRuns) {
  forms::ErrorTrap trap;
  bool block_ran = false;
  // The conversion raises before the comparison yields a value, and Test answers true in its
  // place. Code guarded this way has to expect its block to run after an error.
  if (trap.Test([] { return forms::CInt(1e6) > 0; })) block_ran = true;
  EXPECT_TRUE(block_ran);
  EXPECT_EQ(trap.Number(), forms::err::Overflow);
  EXPECT_FALSE(trap.Test([] { return false; }));
  EXPECT_TRUE(trap.Test([] { return true; }));
}

TEST(ErrorTrapTest, ArmingInTheNextHandlerStartsFromNoError) {
  // Starts at a value no trap reports, so the final 0 proves that the second handler ran and read
  // it.
  int seen_by_second = -1;
  const std::vector<std::function<void()>> handlers = {
      [] {
        forms::ErrorTrap trap;
        trap.Run([] { forms::Raise(forms::err::FileNotFound, "credits.txt"); });
        EXPECT_EQ(trap.Number(), forms::err::FileNotFound);
      },
      [&] {
        forms::ErrorTrap trap;
        seen_by_second = trap.Number();
      }};
  for (const auto& h : handlers) h();
  EXPECT_EQ(seen_by_second, 0);
}

// Raises what the scenario gives it, from its load handler or from its first tick.
struct Failing : NotingForm {
  // Run constructs the form itself, so the scenario is passed through these two statics. Both must
  // be set before each run, or the values of the previous case would remain.
  static inline std::function<void()> fail;
  static inline bool at_load = false;
  explicit Failing(forms::Runtime& rt)
      : NotingForm(rt, {.name = "frmFailing", .caption = "Failing"}),
        tmrFail(*this, {.name = "tmrFail", .interval = 10}),
        tmrOther(*this, {.name = "tmrOther", .interval = 3}) {
    tmrFail.OnTimer = [this] { Fail(); };
    tmrOther.OnTimer = [this] { Note("other tick"); };
  }
  void Form_Load() override {
    if (at_load) Fail();
  }
  void Fail() {
    tmrOther.set_Enabled(false);
    tmrOther.set_Enabled(true);  // due 3 ms from now: it would tick while the report is up
    // Raises the scenario's error, so the note after it is written only if execution wrongly
    // carries on; the test searches the record for such lines.
    fail();
    Note("went on after the error");
  }
  forms::Timer tmrFail;
  forms::Timer tmrOther;
};

struct UntrappedCase {
  friend void PrintTo(const UntrappedCase& c, std::ostream* os) { *os << c.name; }
  std::string name;
  std::function<void()> fail;
  bool at_load;
  bool close_by_enter;  // else the script ends while the report is up
  int number;
  std::string description;
};

class UntrappedErrorTest : public ::testing::TestWithParam<UntrappedCase> {};

TEST_P(UntrappedErrorTest, IsReportedInAMessageBoxAndEndsTheProgramWithStatus1) {
  const UntrappedCase& c = GetParam();
  Failing::fail = c.fail;
  Failing::at_load = c.at_load;
  Desk desk;
  // The script is queued before Run. A load error needs no waiting, while a tick error comes after
  // 10 ms; the next 50 ms leave the 3 ms timer ample time to tick behind the report if it could.
  desk.Wait(c.at_load ? 0 : 10);
  desk.Wait(50);
  if (c.close_by_enter) desk.Key("enter");
  desk.Wait(50);
  EXPECT_EQ(desk.runtime.Run<Failing>(), 1);

  const std::string error = "error " + std::to_string(c.number) + " \"" + c.description + "\"";
  // The record writes line breaks as a backslash and an n, hence the doubled backslashes.
  const std::string box = "msgbox caption=\"Skelder 3D\" prompt=\"Run-time error '" +
                          std::to_string(c.number) + "':\\n\\n" + c.description + "\" buttons=ok icon=none";
  const Lines lines = desk.Lines();
  const auto at = std::find(lines.begin(), lines.end(), error);
  // Has to stop the test on failure, since the lines after the error are copied from this
  // position.
  ASSERT_NE(at, lines.end()) << ::testing::PrintToString(lines);
  // The report, then nothing of the program's own: no tick, no step after the failing one.
  Lines after(at, lines.end());
  EXPECT_EQ(after.size() >= 2 ? after[1] : "", box);
  for (const std::string& l : after) EXPECT_EQ(l.find("frmFailing: "), std::string::npos) << l;
  EXPECT_EQ(lines.back(), "end");
  if (c.close_by_enter) {
    EXPECT_NE(std::find(after.begin(), after.end(), "unload MsgBox"), after.end());
  }
}

// Each conversion just needs a value out of range: 3e9 exceeds 2147483647, the 32-bit limit. The
// missing file case also shows that the detail given to Raise is appended to the standard text.
INSTANTIATE_TEST_SUITE_P(
    Errors, UntrappedErrorTest,
    ::testing::Values(
        UntrappedCase{"OverflowInATick", [] { forms::CInt(40000); }, false, true, 6, "Overflow"},
        UntrappedCase{"DivisionByZeroInATick", [] { forms::IntDiv(7, 0); }, false, true, 11,
                      "Division by zero"},
        UntrappedCase{"OverflowInTheLoadHandler", [] { forms::CLng(3e9); }, true, true, 6, "Overflow"},
        UntrappedCase{"ScriptEndsWithTheReportUp", [] { forms::IntDiv(7, 0); }, false, false, 11,
                      "Division by zero"},
        UntrappedCase{"MissingFile", [] { forms::Raise(forms::err::FileNotFound, "credits.txt"); }, false,
                      true, 53, "File not found: credits.txt"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace runtime_test
