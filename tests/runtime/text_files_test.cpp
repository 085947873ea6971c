/*
 * Checks reading text files by number: where lines end, how bytes become UTF-8, how paths are
 * matched and which errors are raised. The tests write a file into the Desk's folder, open it
 * through the runtime's TextFiles and read it back. Raised() runs a call and returns its error,
 * whose number and description are then compared. A number stays bound to its file until Close(),
 * so the calls on one number depend on their order.
 */
#include "forms/text_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/error.h"
#include "tests/runtime/harness.h"

namespace runtime_test {
namespace {

// Reads the whole file the way the program does: test for the end before every read.
std::vector<std::string> ReadAllLines(forms::TextFiles& files, int number) {
  // ReadLine() raises an error at the end of the file, so AtEnd() has to be asked first. For an
  // empty file it is true at once and the result is an empty list.
  std::vector<std::string> lines;
  while (!files.AtEnd(number)) lines.push_back(files.ReadLine(number));
  return lines;
}

struct LineCase {
  friend void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }
  std::string name;
  std::string bytes;
  std::vector<std::string> lines;
};

class LineEndTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineEndTest, ALineEndsAtCarriageReturnTakingALineFeedRightBehindIt) {
  Desk desk;
  const std::string path = desk.WriteFile("credits.txt", GetParam().bytes).string();
  forms::TextFiles& files = desk.runtime.Files();
  files.OpenForInput(1, path);
  EXPECT_EQ(ReadAllLines(files, 1), GetParam().lines);
  // The end has been reached, so one more read must raise an error and not return an empty line.
  EXPECT_EQ(Raised([&] { files.ReadLine(1); }).number(), forms::err::InputPastEnd);
}

// A line end at the very end of the file adds no empty line, but a second one does. In LfThenCr
// the line feed comes before the carriage return, so it stays part of the first line as "A\n".
INSTANTIATE_TEST_SUITE_P(
    Files, LineEndTest,
    ::testing::Values(LineCase{"CrLf", "A\r\nB", {"A", "B"}},
                      LineCase{"TrailingCrLf", "A\r\nB\r\n", {"A", "B"}},
                      LineCase{"CrAlone", "A\rB", {"A", "B"}},
                      LineCase{"LfAloneIsACharacter", "A\nB", {"A\nB"}},
                      LineCase{"EmptyLineBetween", "first\r\n\r\nlast", {"first", "", "last"}},
                      LineCase{"TwoLineEndsAtTheEnd", "only\r\n\r\n", {"only", ""}},
                      LineCase{"LfThenCr", "A\n\rB", {"A\n", "B"}}, LineCase{"Empty", "", {}}),
    [](const auto& info) { return info.param.name; });

TEST(TextFilesTest, Windows1252BytesAreReadAsUtf8) {
  Desk desk;
  const std::string path = desk.WriteFile("credits.txt",
                                          "\xA9 1999\x96"
                                          "2002\r\n")
                               .string();
  desk.runtime.Files().OpenForInput(7, path);
  EXPECT_EQ(desk.runtime.Files().ReadLine(7), "\u00A9 1999\u20132002");
}

TEST(TextFilesTest, NamesAreFoundWhateverTheirLetterCaseAndBackslashes) {
  Desk desk;
  desk.WriteFile("sound/x.txt", "found\r\n");
  forms::TextFiles& files = desk.runtime.Files();
  // Folder and file differ from the stored names in letter case, and the separators are
  // backslashes.
  files.OpenForInput(1, desk.folder().string() + "\\Sound\\X.txt");
  EXPECT_EQ(files.ReadLine(1), "found");
}

struct OpenFailure {
  friend void PrintTo(const OpenFailure& c, std::ostream* os) { *os << c.name; }
  std::string name;
  std::string relative;  // joined to the program's folder as the program joins it
  int number;
};

class OpenFailureTest : public ::testing::TestWithParam<OpenFailure> {};

TEST_P(OpenFailureTest, NamesThePathAndTheReason) {
  Desk desk;
  // Creates the sound folder, so that a missing file in an existing folder can be told from a
  // missing folder.
  desk.WriteFile("sound/click.wav", "");
  const std::string path = desk.folder().string() + GetParam().relative;
  const forms::RuntimeError e = Raised([&] { desk.runtime.Files().OpenForInput(1, path); });
  EXPECT_EQ(e.number(), GetParam().number) << e.description();
  // The description must hold the path as the caller spelled it, backslashes included.
  EXPECT_NE(e.description().find(path), std::string::npos) << e.description();
  // The reason reads the same for a missing file and a missing folder; the error number is what
  // tells them apart.
  EXPECT_NE(e.description().find("No such file or directory"), std::string::npos) << e.description();
  // Nothing was left open under the number.
  EXPECT_EQ(Raised([&] { desk.runtime.Files().AtEnd(1); }).number(), forms::err::BadFileNumber);
}

INSTANTIATE_TEST_SUITE_P(
    Files, OpenFailureTest,
    ::testing::Values(OpenFailure{"MissingFile", "/credits.txt", forms::err::FileNotFound},
                      OpenFailure{"MissingFileInAFolderSpelledWithBackslashes", "\\Sound\\credits.txt",
                                  forms::err::FileNotFound},
                      OpenFailure{"MissingFolder", "/nowhere/credits.txt", forms::err::PathNotFound},
                      OpenFailure{"MissingFolderSpelledWithBackslashes", "\\nowhere\\credits.txt",
                                  forms::err::PathNotFound}),
    [](const auto& info) { return info.param.name; });

TEST(TextFilesTest, FileNumbersLieBetween1And511AndAreOpenOnceAtATime) {
  Desk desk;
  const std::string path = desk.WriteFile("credits.txt", "line\r\n").string();
  forms::TextFiles& files = desk.runtime.Files();
  // 0 and 512 lie just outside the range and 511, opened next, is its upper end. The path exists,
  // so the number is the one thing that can be refused.
  for (int bad : {0, -1, 512})
    EXPECT_EQ(Raised([&] { files.OpenForInput(bad, path); }).number(), forms::err::BadFileNumber) << bad;
  files.OpenForInput(511, path);
  EXPECT_EQ(Raised([&] { files.OpenForInput(511, path); }).number(), forms::err::FileAlreadyOpen);
  // The first open is untouched by the refused second one.
  EXPECT_EQ(files.ReadLine(511), "line");
  files.Close(511);
  // The file has a single line, already read, so the read below succeeds only if opening again
  // starts from the beginning.
  files.OpenForInput(511, path);
  EXPECT_EQ(files.ReadLine(511), "line");
}

}  // namespace
}  // namespace runtime_test
