// credits.txt as the credits window reads it at load: a carriage return ends a line, a line feed
// behind it belongs to the line end, at most 3000 lines; a missing or overlong file ends the program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/shared.h"
#include "credits/frmCredits.h"
#include "forms/error.h"
#include "forms/runtime.h"
#include "tests/credits/roll_fixture.h"
#include "tests/launcher/harness.h"

namespace skelder::credits_test {
namespace {

namespace launcher = skelder::testing;
using Lines = std::vector<std::string>;

// One file content and the slots it must fill: `bytes` goes to disk unchanged, `lines` holds the
// expected text in UTF-8, slot 1 first.
struct LineEnds {
  std::string name;
  std::string bytes;
  Lines lines;
};

void PrintTo(const LineEnds& c, std::ostream* os) { *os << c.name; }

class CreditLineEnds : public ::testing::TestWithParam<LineEnds> {};

// Reads back slots 1 to LineCount and compares them as a list, so a line too many, one missing or
// two swapped all fail. The slot behind the last must be readable and empty; for the empty file
// that is slot 1.
TEST_P(CreditLineEnds, FillTheSlotsInFileOrder) {
  const LineEnds& c = GetParam();
  LoadedRoll loaded(c.bytes);
  frmCredits& roll = loaded.roll();
  Lines read;
  for (int slot = 1; slot <= roll.LineCount; ++slot) read.push_back(roll.CreditLines.at(slot));
  EXPECT_EQ(read, c.lines);
  EXPECT_EQ(roll.CreditLines.at(roll.LineCount + 1), "") << "a slot past the count holds a line";
}

// A line end closes a line but opens none: "A\r\n\r\n" gives "A" and "", not a third line. Only CR
// splits, so in "A\n\rB" the LF comes before the line end and stays in the first line, giving
// "A\n" and "B". The Windows-1252 byte e9 is expected as UTF-8 c3 a9, and the quotes 93 and 94 as
// three bytes each.
INSTANTIATE_TEST_SUITE_P(
    Credits, CreditLineEnds,
    ::testing::Values(LineEnds{"CrLf", "A\r\nB", {"A", "B"}},
                      LineEnds{"CrLfAfterTheLast", "A\r\nB\r\n", {"A", "B"}},
                      LineEnds{"CrAlone", "A\rB", {"A", "B"}},
                      LineEnds{"LfAloneBelongsToTheLine", "A\nB", {"A\nB"}},
                      LineEnds{"LfAloneThroughout", "A\nB\n", {"A\nB\n"}},
                      LineEnds{"LfBeforeCr", "A\n\rB", {"A\n", "B"}},
                      LineEnds{"EmptyLineBetween", "A\r\n\r\nB", {"A", "", "B"}},
                      LineEnds{"TwoLineEndsAtTheEnd", "A\r\n\r\n", {"A", ""}},
                      LineEnds{"LineEndAlone", "\r\n", {""}},
                      LineEnds{"BlanksKept", "  Art  \r\n\t", {"  Art  ", "\t"}},
                      LineEnds{"Windows1252", "Caf\xe9 \x93Noir\x94", {"Caf\xc3\xa9 \xe2\x80\x9cNoir\xe2\x80\x9d"}},
                      LineEnds{"NoCharacters", "", {}}),
    [](const auto& info) { return info.param.name; });

TEST(CreditLines, ThreeThousandLinesFillEverySlot) {
  for (const std::string& ending : {std::string("\r\n"), std::string()}) {
    std::string text = NumberedLines(3000);
    text.resize(text.size() - 2);
    LoadedRoll loaded(text + ending);
    EXPECT_EQ(loaded.roll().LineCount, 3000);
    EXPECT_EQ(loaded.roll().CreditLines.at(1), "Line 1");
    EXPECT_EQ(loaded.roll().CreditLines.at(3000), "Line 3000");
  }
}

// The slots are numbered 1 to 3000, as the file's lines are.
TEST(CreditLines, SlotsOutsideOneToThreeThousandRaiseSubscriptOutOfRange) {
  // With one line in the file, slot 3000 must still read without an error (number 0): the bounds
  // are those of the slots, not of LineCount.
  LoadedRoll loaded("A\r\n");
  for (int slot : {0, -1, 3001, 32767}) {
    EXPECT_EQ(runtime_test::Raised([&] { loaded.roll().CreditLines.at(slot); }).number(),
              forms::err::SubscriptOutOfRange)
        << slot;
  }
  EXPECT_EQ(runtime_test::Raised([&] { loaded.roll().CreditLines.at(3000); }).number(), 0);
}

// A credits.txt the load cannot take. With `write` false no file is written and `bytes` goes
// unused.
struct Unreadable {
  std::string name;
  bool write;
  std::string bytes;
  std::string error;  // how the record's error line starts
};

void PrintTo(const Unreadable& c, std::ostream* os) { *os << c.name; }

class UnreadableCredits : public ::testing::TestWithParam<Unreadable> {};

// The load handler traps nothing: the click sounds, the runtime reports the error and the
// program ends, menu and all, before any credits window shows.
TEST_P(UnreadableCredits, ClickSoundsThenTheErrorEndsTheProgram) {
  const Unreadable& c = GetParam();
  launcher::LauncherRun run;
  if (c.write) WriteCredits(run.folder(), c.bytes);
  const forms::Rect credits = launcher::FaceRect(launcher::ButtonNamed("Image4"), 15);
  run.Wait(4100);
  // The mark keeps the record of the menu's own start out of what Between returns below.
  run.Mark("click");
  run.Click(credits.left + 10, credits.top + 10);
  run.Wait(1000);
  EXPECT_EQ(run.Run(), 1);

  // The prefixes keep the sound, load, show, unload, error and end lines. Six must remain: the
  // click, the load, the error, the message box's load and show, and the end. An unload of the
  // credits window would make a seventh.
  const Lines seen = run.Between("click", "", {"sound ", "load ", "show ", "unload ", "error ", "end"});
  ASSERT_EQ(seen.size(), 6u) << ::testing::PrintToString(seen);
  EXPECT_EQ(seen[0], launcher::SoundLine(run.folder(), kClickSound));
  EXPECT_EQ(seen[1], "load frmCredits");
  // Compares the beginning only, as the missing file's line goes on after "File not found: ".
  EXPECT_EQ(seen[2].rfind(c.error, 0), 0u) << seen[2];
  // The runtime's report, and the end.
  EXPECT_EQ(Lines(seen.begin() + 3, seen.end()), (Lines{"load MsgBox", "show MsgBox modal", "end"}));
  EXPECT_EQ(run.Count("show frmCredits modeless"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Credits, UnreadableCredits,
    ::testing::Values(Unreadable{"ThreeThousandAndOneLines", true, NumberedLines(3001), "error 9 \"Subscript out of range\""},
                      Unreadable{"MissingFile", false, "", "error 53 \"File not found: "}),
    [](const auto& info) { return info.param.name; });

// Nothing to roll: the bare backdrop on every tick, until Ok.
TEST(CreditLines, EmptyFileShowsTheBackdropAloneAndNeverEndsByItself) {
  runtime_test::Desk desk;
  desk.WriteFile("credits.txt", "");
  bool loaded = false;
  // Starts at -1, which no load gives, so that the 0 expected below must have been read from the
  // window.
  std::int16_t count = -1;
  std::int32_t offset = 0;
  bool backdrop_alone = false;
  desk.Wait(30000);
  // Looks at the roll while the loop still runs, 30000 ms in, since the click on Ok then unloads
  // it. Had the window closed by itself, Instance would give null, `loaded` would stay false and
  // the assertion after the run would say so.
  desk.At([&] {
    const frmCredits* roll = desk.runtime.Instance<frmCredits>();
    loaded = roll != nullptr;
    if (!roll) return;
    count = roll->LineCount;
    offset = roll->ScrollOffset;
    backdrop_alone = roll->picOut.pixels() == roll->picBackBuffer.pixels();
  });
  desk.Click("frmCredits", "cmdOk");
  EXPECT_EQ(desk.runtime.Run<frmCredits>(), 0);

  ASSERT_TRUE(loaded);
  EXPECT_EQ(count, 0);
  // 30000 ms at 5 ms a tick are 6000 ticks of one row each, so the offset has gone from 277 to
  // -5723.
  EXPECT_EQ(offset, 277 - 6000) << "a tick every 5 ms for half a minute";
  EXPECT_TRUE(backdrop_alone);
  const std::vector<runtime_test::RecordedLine>& record = desk.record();
  ASSERT_GE(record.size(), 2u);
  EXPECT_EQ(record[record.size() - 2].text, "unload frmCredits");
  // The unload carries the time of the click, so nothing closed the window before it.
  EXPECT_EQ(record[record.size() - 2].time_ms, 30000);
}

}  // namespace
}  // namespace skelder::credits_test
