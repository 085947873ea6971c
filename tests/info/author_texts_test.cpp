// The stored texts of the about window: the biography's and the contacts' hand-made layout.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/settings.h"
#include "assets/pictures.h"
#include "forms/hosts/freetype/freetype_fonts.h"
#include "forms/hosts/headless/headless_host.h"
#include "forms/runtime.h"
#include "info/frmAuthor.h"
#include "tests/launcher/harness.h"

namespace skelder::testing {
namespace {

// The lines of `text`, each of which must end in CR LF; a line break of any other kind fails.
std::vector<std::string> CrLfLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  // Cuts at each CR LF and leaves it out: "a\r\nb\r\n" gives "a" and "b", with no empty line at
  // the end, and an empty text gives no lines.
  while (start < text.size()) {
    const size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      // The unfinished rest is not added, so a caller's line count comes out short as well.
      ADD_FAILURE() << "no CR LF after " << Recorded(text.substr(start));
      break;
    }
    const std::string line = text.substr(start, end - start);
    // The search stops at the first full pair, so a lone break stays inside the line: "a\nb\r\n"
    // arrives here as "a\nb". The failure does not end the loop.
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "a lone CR or LF in " << Recorded(line);
    lines.push_back(line);
    start = end + 2;
  }
  return lines;
}

// The members build on one another in this order: the host takes the folder's path, the runtime
// takes the host, and the window is loaded by the runtime. Reordering them would use one before it
// is built.
class AboutTexts : public ::testing::Test {
 protected:
  AppFolder app_;
  forms::HeadlessHost host_{{{640, 480}, 15}, app_.path(), forms::MakeFreeTypeFontEngine()};
  forms::Runtime runtime_{host_, {settings::kTitle, &assets::kProgramIcon}};
  frmAuthor& about_ = runtime_.Load<frmAuthor>();
};

TEST_F(AboutTexts, BiographyIsElevenHandBrokenLines) {
  const std::string& text = about_.Text1.Text();
  EXPECT_EQ(text.size(), 532u);
  const std::vector<std::string> lines = CrLfLines(text);
  ASSERT_EQ(lines.size(), 11u);
  for (size_t i = 0; i < 9; ++i) {
    EXPECT_GE(lines[i].size(), 49u) << i << ": " << Recorded(lines[i]);
    EXPECT_LE(lines[i].size(), 56u) << i << ": " << Recorded(lines[i]);
  }
  EXPECT_EQ(lines[9].size(), 9u);
  EXPECT_EQ(lines[10].size(), 33u);
  // Each line but the last keeps the blank before its break; trimming the stored text would fail
  // here.
  for (size_t i = 0; i + 1 < lines.size(); ++i) EXPECT_EQ(lines[i].back(), ' ') << i << ": " << Recorded(lines[i]);
  EXPECT_NE(lines[10].back(), ' ');
}

// 193 characters with the default addresses, whose 30 and 29 characters the settings may change.
TEST_F(AboutTexts, ContactsAreSixLabelledLines) {
  const std::string& text = about_.Text2.Text();
  const size_t addresses = std::strlen(settings::kMailAddress) + std::strlen(settings::kWebAddress);
  // Taking off the two default addresses leaves 134 fixed characters, to which the lengths of the
  // current ones are added.
  EXPECT_EQ(text.size(), 193u - 30u - 29u + addresses);
  const std::vector<std::string> lines = CrLfLines(text);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], std::string("E-Mail: ") + settings::kMailAddress);
  EXPECT_EQ(lines[1], std::string("Web: ") + settings::kWebAddress);
  // A search backwards from position 0 can only match at the very start, so this tests for a
  // prefix.
  EXPECT_EQ(lines[2].rfind("Address: ", 0), 0u) << lines[2];
  EXPECT_EQ(lines[2].back(), ' ') << "the blank before the break";
  EXPECT_EQ(lines[3].find(':'), std::string::npos) << "the country has no label";
  EXPECT_EQ(lines[4].rfind("Phone: ", 0), 0u) << lines[4];
  // The price line names the other game before its colon, and asks the biography's price.
  const size_t colon = lines[5].find(": ");
  ASSERT_NE(colon, std::string::npos) << lines[5];
  // Splits at the first colon and blank, and skips both.
  const std::string label = lines[5].substr(0, colon), price = lines[5].substr(colon + 2);
  EXPECT_NE(label.find("Crypt of Sorrows"), std::string::npos) << label;
  EXPECT_NE(about_.Text1.Text().find("Crypt of Sorrows"), std::string::npos);
  EXPECT_NE(about_.Text1.Text().find(price), std::string::npos) << price;
}

TEST_F(AboutTexts, FramesCaptionedInBlueTextsInTheWindowTextColour) {
  EXPECT_EQ(about_.Frame1.Caption(), std::string("About ") + settings::kAuthorFullName);
  EXPECT_EQ(about_.Frame2.Caption(), "Contacts");
  EXPECT_EQ(about_.Frame1.ForeColor(), forms::RGB(0, 0, 255));
  EXPECT_EQ(about_.Frame2.ForeColor(), forms::RGB(0, 0, 255));
  for (const forms::TextBox* box : {&about_.Text1, &about_.Text2}) {
    // Compares addresses: each box has to sit in its own frame.
    EXPECT_EQ(&box->parent(), box == &about_.Text1 ? &about_.Frame1 : &about_.Frame2) << box->name();
    EXPECT_EQ(box->ForeColor(), forms::syscolor::WindowText) << box->name();
    EXPECT_TRUE(box->Locked()) << box->name();
  }
}

}  // namespace
}  // namespace skelder::testing
