// The committed assets against what the launcher relies on: sizes, the black button area of
// the backdrop, the one face design, the icon's two files, the sound formats, the credits file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "forms/bitmap.h"

namespace {

using forms::Bitmap;
using forms::Pixel;

// SKELDER_ASSETS_DIR is a macro the build must define as the assets folder, without a trailing
// slash since one is added here.
std::string Asset(const std::string& relative) { return std::string(SKELDER_ASSETS_DIR) + "/" + relative; }

// Returns the whole file, or an empty vector when it cannot be opened, which is why callers assert
// on the size before indexing. The streambuf iterators matter: istream_iterator would skip bytes
// that look like white space.
std::vector<unsigned char> ReadBytes(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Low byte first: 34 12 reads as 0x1234. The shift binds tighter than the |, and at() throws past
// the end instead of reading stray memory, so a truncated file fails its test.
std::uint32_t Le16(const std::vector<unsigned char>& b, size_t at) { return b.at(at) | b.at(at + 1) << 8; }
std::uint32_t Le32(const std::vector<unsigned char>& b, size_t at) { return Le16(b, at) | Le16(b, at + 2) << 16; }
// PNG stores its numbers high byte first: 00 00 02 80 is 640.
std::uint32_t Be32(const std::vector<unsigned char>& b, size_t at) {
  return b.at(at) << 24 | b.at(at + 1) << 16 | b.at(at + 2) << 8 | b.at(at + 3);
}

// ReadPng keeps alpha in the top byte; colour comparisons look at the low 24 bits only.
Pixel Rgb(const Bitmap& b, int x, int y) { return b.at(x, y) & 0xFFFFFF; }
// Exact zero only; a nearly black pixel counts as lit.
bool Black(const Bitmap& b, int x, int y) { return Rgb(b, x, y) == 0; }
// The weights add up to 1000, so the result stays within 0..255. Pure green gives 587 * 255 / 1000
// = 149.
int Luma(Pixel p) { return (299 * forms::PixelRed(p) + 587 * forms::PixelGreen(p) + 114 * forms::PixelBlue(p)) / 1000; }
// Compares the spread between the strongest and weakest channel with the tolerance: 100, 110, 105
// has a spread of 10 and passes at 16.
bool Grey(Pixel p, int tolerance) {
  const int r = forms::PixelRed(p), g = forms::PixelGreen(p), b = forms::PixelBlue(p);
  return std::max({r, g, b}) - std::min({r, g, b}) <= tolerance;
}

// "pictures/button_play.png" -> "button_play": readable names for the table's cases.
std::string Stem(const std::string& file) {
  // Without a slash rfind returns npos, and npos + 1 wraps to 0, so a bare file name is kept
  // whole.
  std::string s = file.substr(file.rfind('/') + 1);
  s = s.substr(0, s.find('.'));
  // GoogleTest accepts only letters, digits and underscores in case names. The cast keeps isalnum
  // defined for characters that are negative as plain char.
  for (char& ch : s)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return s;
}

// Works for any case struct with a `file` member. Names must be unique within a suite, so two rows
// of one table may not share a file stem.
template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  return Stem(info.param.file);
}

struct PictureCase {
  const char* file;
  int width;
  int height;
};

// GoogleTest finds this overload by the argument's type; without it a failing case would be
// printed as raw bytes.
void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.file; }

class PictureFileTest : public ::testing::TestWithParam<PictureCase> {};

TEST_P(PictureFileTest, HasItsSizeAndIs24BitColour) {
  const PictureCase& c = GetParam();
  const std::vector<unsigned char> png = ReadBytes(Asset(c.file));
  // The 8-byte signature and the 25-byte IHDR chunk make 33 bytes, so the fixed offsets below lie
  // inside the file: width at 16, height at 20, bit depth at 24, colour type at 25.
  ASSERT_GT(png.size(), 33u) << c.file;
  EXPECT_EQ(Be32(png, 16), static_cast<std::uint32_t>(c.width)) << c.file;
  EXPECT_EQ(Be32(png, 20), static_cast<std::uint32_t>(c.height)) << c.file;
  EXPECT_EQ(png[24], 8) << c.file << ": bits per channel";
  EXPECT_EQ(png[25], 2) << c.file << ": colour type (RGB, no alpha)";
  // Decoding as well shows that the program's own reader accepts the file and agrees with the
  // header.
  const Bitmap b = forms::ReadPng(Asset(c.file));
  EXPECT_EQ(b.size(), (forms::Size{c.width, c.height})) << c.file;
}

// The seven button pictures share one size, 102 by 20; the face tests below use fixed pixel
// positions that depend on it.
INSTANTIATE_TEST_SUITE_P(
    Pictures, PictureFileTest,
    ::testing::Values(PictureCase{"pictures/studio_logo.png", 202, 192}, PictureCase{"pictures/title.png", 477, 356},
                      PictureCase{"pictures/menu_backdrop.png", 640, 480},
                      PictureCase{"pictures/button_play.png", 102, 20}, PictureCase{"pictures/button_website.png", 102, 20},
                      PictureCase{"pictures/button_about.png", 102, 20}, PictureCase{"pictures/button_credits.png", 102, 20},
                      PictureCase{"pictures/button_email.png", 102, 20},
                      PictureCase{"pictures/button_requirements.png", 102, 20},
                      PictureCase{"pictures/button_quit.png", 102, 20},
                      PictureCase{"pictures/requirements.png", 640, 480}),
    CaseName<PictureCase>);

// The button area of the backdrop: x 189..505, y 154..364, cut into by the skull from below right.
constexpr int kLeft = 189, kRight = 505, kTop = 154, kBottom = 364;

// Decodes the backdrop once for the whole suite. The tests share that one bitmap, so they get it
// only through a const reference.
class BackdropTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { backdrop_ = new Bitmap(forms::ReadPng(Asset("pictures/menu_backdrop.png"))); }
  static void TearDownTestSuite() {
    delete backdrop_;
    backdrop_ = nullptr;
  }
  const Bitmap& b() const { return *backdrop_; }
  // The last column of the row's black run from the area's left edge.
  int BlackEnds(int y) const {
    // Yields kLeft - 1, that is 188, when the first pixel is already lit, and kRight when the
    // whole row is black.
    for (int x = kLeft; x <= kRight; ++x)
      if (!Black(b(), x, y)) return x - 1;
    return kRight;
  }

 private:
  static Bitmap* backdrop_;
};

Bitmap* BackdropTest::backdrop_ = nullptr;

TEST_F(BackdropTest, AreaIsBlackAcrossItsWholeWidthAboveTheSkull) {
  // Rows 154 to 237; the skull's outline is followed from row 238 on.
  for (int y = kTop; y < 238; ++y) EXPECT_EQ(BlackEnds(y), kRight) << "row " << y;
}

TEST_F(BackdropTest, SkullStopsTheBlackOnTheGivenColumns) {
  const struct {
    int row, last_black;
  } edges[] = {{250, 498}, {300, 440}, {362, 414}};
  // Samples of the outline: in row 300 the black runs through column 440 and column 441 is lit.
  for (const auto& e : edges) {
    EXPECT_EQ(BlackEnds(e.row), e.last_black) << "row " << e.row;
    EXPECT_FALSE(Black(b(), e.last_black + 1, e.row)) << "row " << e.row;
  }
}

TEST_F(BackdropTest, SkullEdgeIsOneSmoothCurveWithNoBlackBehindIt) {
  // Starting from the full width holds row 238 to the same step limit as the rest: its black must
  // end between 501 and 505.
  int previous = kRight;
  for (int y = 238; y <= kBottom; ++y) {
    const int end = BlackEnds(y);
    EXPECT_LE(end, previous) << "row " << y << ": the skull only widens downwards";
    EXPECT_LE(previous - end, 4) << "row " << y << ": a step in the outline";
    // Everything right of the edge must be lit. The assertion stops at the first hole instead of
    // reporting every pixel behind it.
    for (int x = end + 1; x <= kRight; ++x) ASSERT_FALSE(Black(b(), x, y)) << "hole in the skull at " << x << ", " << y;
    previous = end;
  }
}

TEST_F(BackdropTest, EveryButtonCoversOnlyPureBlack) {
  const struct {
    const char* name;
    // The menu's control positions divided by 15, extended by the picture size: left 2880 gives
    // 192, and 102 columns end at 293; top 2520 gives 168, and 20 rows end at 187.
    int left, top, right, bottom;  // inclusive
  } buttons[] = {{"Image1", 192, 168, 293, 187}, {"Image2", 384, 168, 485, 187}, {"Image3", 192, 232, 293, 251},
                 {"Image4", 192, 200, 293, 219}, {"Image5", 384, 200, 485, 219}, {"Image6", 384, 232, 485, 251},
                 {"Image7", 288, 280, 389, 299}};
  for (const auto& button : buttons) {
    // Counting first gives one failure per button, with the number of lit pixels, rather than one
    // per pixel.
    int lit = 0;
    for (int y = button.top; y <= button.bottom; ++y)
      for (int x = button.left; x <= button.right; ++x) lit += !Black(b(), x, y);
    EXPECT_EQ(lit, 0) << button.name;
  }
}

TEST_F(BackdropTest, FrameBoundsTheAreaOnEverySide) {
  // Checks the pixels just outside the area, which pins kLeft, kRight, kTop and kBottom as its
  // true edges.
  for (int y = kTop; y <= kBottom; ++y) {
    EXPECT_FALSE(Black(b(), kLeft - 1, y)) << "left, row " << y;
    EXPECT_FALSE(Black(b(), kRight + 1, y)) << "right, row " << y;
  }
  for (int x = kLeft; x <= kRight; ++x) {
    EXPECT_FALSE(Black(b(), x, kTop - 1)) << "top, column " << x;
    EXPECT_FALSE(Black(b(), x, kBottom + 1)) << "bottom, column " << x;
  }
}

// The requirements page: text at fixed rows over a dark scene.
class RequirementsPageTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { page_ = new Bitmap(forms::ReadPng(Asset("pictures/requirements.png"))); }
  static void TearDownTestSuite() {
    delete page_;
    page_ = nullptr;
  }
  const Bitmap& b() const { return *page_; }

  // Starts inside out, with left beyond right, so the first accepted pixel sets all four sides. If
  // nothing is accepted, count stays 0 and the sides keep values no pixel of a 640 by 480 page can
  // have, so an exact row check fails.
  struct Box {
    int left = 1000, top = 1000, right = -1, bottom = -1;
    int count = 0;
  };
  // Where, within the rows given, the pixels that `pick` accepts lie.
  template <class Pick>
  Box Find(int from_row, int to_row, Pick pick) const {
    Box box;
    // Both row limits are inclusive and every column is searched.
    for (int y = from_row; y <= to_row; ++y)
      for (int x = 0; x < b().width(); ++x)
        if (pick(Rgb(b(), x, y))) {
          box.left = std::min(box.left, x), box.right = std::max(box.right, x);
          box.top = std::min(box.top, y), box.bottom = std::max(box.bottom, y);
          ++box.count;
        }
    return box;
  }
  // The ranges are wide enough to take in smoothed edges, yet no pixel can be both yellow and one
  // of the other two: yellow needs green above 150, magenta below 100, red below 80.
  static bool Yellow(Pixel p) { return forms::PixelRed(p) > 180 && forms::PixelGreen(p) > 150 && forms::PixelBlue(p) < 100; }
  static bool Magenta(Pixel p) { return forms::PixelRed(p) > 150 && forms::PixelBlue(p) > 120 && forms::PixelGreen(p) < 100; }
  static bool Red(Pixel p) { return forms::PixelRed(p) > 170 && forms::PixelGreen(p) < 80 && forms::PixelBlue(p) < 80; }
  // Text ink, down to the faint smoothed tips of descenders; the wall behind stays far darker.
  static bool White(Pixel p) { return Grey(p, 40) && std::min({forms::PixelRed(p), forms::PixelGreen(p), forms::PixelBlue(p)}) >= 90; }

 private:
  static Bitmap* page_;
};

Bitmap* RequirementsPageTest::page_ = nullptr;

TEST_F(RequirementsPageTest, HeadingIsMagentaEdgedInYellowOnItsRowsAndColumns) {
  // Rows 0 to 49 end just above the first white line at row 51.
  const Box magenta = Find(0, 49, Magenta), edge = Find(0, 49, Yellow);
  EXPECT_GT(magenta.count, 500);
  EXPECT_GT(edge.count, 100);
  // The outline is measured with both colours together, since the yellow edge may reach further
  // than the magenta fill.
  const Box all = Find(0, 49, [](Pixel p) { return Magenta(p) || Yellow(p); });
  EXPECT_EQ(all.top, 10);
  EXPECT_EQ(all.bottom, 39);
  EXPECT_GE(all.left, 38);
  EXPECT_LE(all.left, 40);
  EXPECT_LE(all.right, 514);
  EXPECT_GE(all.right, 512);
}

TEST_F(RequirementsPageTest, EachRequirementLineIsWhiteOnItsOwnRows) {
  const struct {
    int top, bottom;
  } lines[] = {{51, 60},   {66, 78},   {81, 93},   {96, 108},  {111, 123}, {126, 138},
               {141, 153}, {156, 165}, {171, 183}, {186, 198}, {201, 210}};
  // Row 44 lies below the heading, which ends at 39, so the first gap checked is rows 45 to 50.
  int previous_bottom = 44;
  for (const auto& line : lines) {
    // Checks the gap, then the line. For the line at 66..78 after one ending at 60, rows 61 to 65
    // must hold no white.
    EXPECT_EQ(Find(previous_bottom + 1, line.top - 1, White).count, 0) << "white between lines above row " << line.top;
    // Looks one row further on both sides, so ink that spills over changes top or bottom and fails
    // the exact comparison.
    const Box ink = Find(line.top - 1, line.bottom + 1, White);
    EXPECT_EQ(ink.top, line.top);
    EXPECT_EQ(ink.bottom, line.bottom);
    EXPECT_GE(ink.left, 7) << "row " << line.top;
    EXPECT_LE(ink.left, 9) << "row " << line.top;
    previous_bottom = line.bottom;
  }
  // The last gap, rows 211 to 218, reaches down to the row above the warning.
  EXPECT_EQ(Find(previous_bottom + 1, 218, White).count, 0);
}

TEST_F(RequirementsPageTest, WarningIsRedEdgedInYellowOnItsRowsAndColumns) {
  // The search leaves five rows of margin above and below the expected 219..229, so a shifted
  // warning is still found and reported with its real position.
  EXPECT_GT(Find(214, 234, Red).count, 200);
  EXPECT_GT(Find(214, 234, Yellow).count, 100);
  const Box all = Find(214, 234, [](Pixel p) { return Red(p) || Yellow(p); });
  EXPECT_EQ(all.top, 219);
  EXPECT_EQ(all.bottom, 229);
  EXPECT_GE(all.left, 1);
  EXPECT_LE(all.left, 3);
  EXPECT_LE(all.right, 532);
  EXPECT_GE(all.right, 530);
}

struct FaceCase {
  const char* file;
  const char* label;
};

void PrintTo(const FaceCase& c, std::ostream* os) { *os << c.file; }

class FaceTest : public ::testing::TestWithParam<FaceCase> {
 protected:
  void SetUp() override { face_ = forms::ReadPng(Asset(std::string("pictures/") + GetParam().file)); }
  // The label's colour or a darker blue of its smoothed edge.
  static bool LabelBlue(Pixel p) {
    // Integer form of "green at most 0.6 of blue, plus 2". The full colour 0, 128, 255 passes, as
    // 1280 <= 1550. Black fails because blue must be above 0, so callers skip black first.
    const int r = forms::PixelRed(p), g = forms::PixelGreen(p), b = forms::PixelBlue(p);
    return b > 0 && r <= 8 && g * 10 <= b * 6 + 20;
  }
  Bitmap face_;
};

// The inner field of a face, 90 by 14 pixels with both ends included.
constexpr int kFieldLeft = 8, kFieldRight = 97, kFieldTop = 3, kFieldBottom = 16;

TEST_P(FaceTest, FieldHoldsOnlyBlackAndTheBlueLabelInItsRows) {
  // The ink limits begin reversed, so the first label pixel sets both.
  int ink_left = 1000, ink_right = -1, full = 0;
  bool top_row = false, bottom_row = false;
  for (int y = kFieldTop; y <= kFieldBottom; ++y)
    for (int x = kFieldLeft; x <= kFieldRight; ++x) {
      const Pixel p = Rgb(face_, x, y);
      if (p == 0) continue;
      ASSERT_TRUE(LabelBlue(p)) << "not label blue at " << x << ", " << y << ": " << std::hex << p;
      EXPECT_GE(y, 5) << "label above row 5 at column " << x;
      EXPECT_LE(y, 15) << "label below the descender row at column " << x;
      ink_left = std::min(ink_left, x), ink_right = std::max(ink_right, x);
      // Only the unsmoothed colour counts as solid ink; it must occur in rows 5 and 13, the top
      // and bottom of the capitals.
      if (p == forms::MakePixel(0, 128, 255)) {
        ++full;
        top_row |= y == 5;
        bottom_row |= y == 13;
      }
    }
  EXPECT_GT(full, 30) << "the label's own blue is missing";
  EXPECT_TRUE(top_row && bottom_row) << "capitals should run solid from row 5 to row 13";
  // The text is not read from the picture; its length only bounds the width, at 4.5 to 8 pixels
  // per character. "PLAY Game" has 9 characters, so its ink must be 40 to 72 columns wide.
  const int length = static_cast<int>(std::string(GetParam().label).size());
  const int width = ink_right - ink_left + 1;
  EXPECT_GE(width, length * 9 / 2) << GetParam().label;
  EXPECT_LE(width, length * 8) << GetParam().label;
  // The field's centre is 52.5, so the middle of the ink may lie from 49.5 to 55.5.
  EXPECT_NEAR((ink_left + ink_right) / 2.0, (kFieldLeft + kFieldRight) / 2.0, 3.0) << "label off centre";
}

TEST_P(FaceTest, RimIsMetallicGrey) {
  // Covers the three rows above and the three below the field. The columns stop short of both
  // ends, so the corners are not judged here.
  for (int x = 12; x <= 95; ++x)
    for (int y : {0, 1, 2, 17, 18, 19}) {
      const Pixel p = Rgb(face_, x, y);
      EXPECT_TRUE(Grey(p, 16) && Luma(p) >= 35) << "rim at " << x << ", " << y << ": " << std::hex << p;
    }
  for (int y = kFieldTop; y <= kFieldBottom; ++y)
    for (int x = kFieldRight + 1; x <= 100; ++x) {
      const Pixel p = Rgb(face_, x, y);
      EXPECT_TRUE(Grey(p, 16) && Luma(p) >= 35) << "right rim at " << x << ", " << y;
    }
}

TEST_P(FaceTest, CapFadesFromNearWhiteToDarkGrey) {
  // Column 4 lies left of the field, whose first column is 8; rows 3 and 16 are the field's first
  // and last.
  const Pixel top = Rgb(face_, 4, 3), bottom = Rgb(face_, 4, 16);
  EXPECT_GE(Luma(top), 190);
  EXPECT_TRUE(Grey(bottom, 16));
  EXPECT_GE(Luma(bottom), 20);
  EXPECT_LE(Luma(bottom), 130);
  // Brightness falls steadily down the cap's middle column.
  for (int y = 3; y < 16; ++y) EXPECT_GE(Luma(Rgb(face_, 4, y)) + 4, Luma(Rgb(face_, 4, y + 1))) << "row " << y;
}

// Feeds both the parameterised suite and the pairwise comparison below, so a new face added here
// is covered by both.
const FaceCase kFaces[] = {{"button_play.png", "PLAY Game"},          {"button_website.png", "Web-Site"},
                           {"button_about.png", "About Dan"},         {"button_credits.png", "Game Credit's"},
                           {"button_email.png", "Email Dan"},         {"button_requirements.png", "Requirement's"},
                           {"button_quit.png", "Quit - Exit"}};

INSTANTIATE_TEST_SUITE_P(Faces, FaceTest, ::testing::ValuesIn(kFaces), CaseName<FaceCase>);

// Compares each pair once, 21 pairs for seven faces, to catch one picture stored under two names.
TEST(FacesTest, EachFaceCarriesItsOwnLabel) {
  std::vector<Bitmap> faces;
  for (const FaceCase& f : kFaces) faces.push_back(forms::ReadPng(Asset(std::string("pictures/") + f.file)));
  for (size_t i = 0; i < faces.size(); ++i)
    for (size_t j = i + 1; j < faces.size(); ++j)
      EXPECT_NE(faces[i], faces[j]) << kFaces[i].file << " and " << kFaces[j].file;
}

class IconTest : public ::testing::Test {
 protected:
  void SetUp() override { png_ = forms::ReadPng(Asset("icons/skelder.png")); }
  // Alpha sits in the top byte; partly transparent pixels do not count.
  static bool Opaque(Pixel p) { return (p >> 24) == 0xFF; }
  Bitmap png_;
};

TEST_F(IconTest, PngIsRgbaWithTransparentAndOpaquePixels) {
  const std::vector<unsigned char> bytes = ReadBytes(Asset("icons/skelder.png"));
  ASSERT_GT(bytes.size(), 33u);
  EXPECT_EQ(bytes[25], 6) << "colour type (RGBA)";
  ASSERT_EQ(png_.size(), (forms::Size{32, 32}));
  int clear = 0, solid = 0;
  // Anything above zero alpha counts as solid. The minimum of 256 is a quarter of the 32 by 32
  // pixels.
  for (Pixel p : png_.pixels()) ((p >> 24) == 0 ? clear : solid)++;
  EXPECT_GT(clear, 32);
  EXPECT_GT(solid, 256);
}

TEST_F(IconTest, PngShowsGreyAndBlueHalvesAndOneRedEye) {
  // Channel totals of the opaque pixels in each half, in the order red, green, blue.
  long left[3] = {0, 0, 0}, right[3] = {0, 0, 0};
  int red_left = 0, red_right = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const Pixel p = png_.at(x, y);
      if (!Opaque(p)) continue;
      long* side = x < 16 ? left : right;
      side[0] += forms::PixelRed(p), side[1] += forms::PixelGreen(p), side[2] += forms::PixelBlue(p);
      if (forms::PixelRed(p) > 200 && forms::PixelGreen(p) < 110 && forms::PixelBlue(p) < 110) ++(x < 16 ? red_left : red_right);
    }
  // In grey the red and blue totals nearly agree: with a blue total of 8000 they must differ by
  // less than 1000.
  EXPECT_LT(std::abs(left[0] - left[2]), left[2] / 8) << "left half should be grey";
  EXPECT_GT(right[2], right[1] * 3 / 2) << "right half should be blue";
  // Compares totals, not averages, so the number of opaque pixels in each half matters as well as
  // their shade.
  EXPECT_LT(right[2], left[2]) << "the blue half is the dark one";
  EXPECT_GT(red_right, 3) << "the glowing eye";
  EXPECT_EQ(red_left, 0) << "only one eye glows";
}

struct IcoImageCase {
  const char* file;  // the png the runtime loads
  const char* ico;
  unsigned images;   // in the .ico
  unsigned entry;    // which of them this png is
  unsigned size;
  unsigned bits;
};

void PrintTo(const IcoImageCase& c, std::ostream* os) { *os << c.file; }

class IcoImageTest : public ::testing::TestWithParam<IcoImageCase> {
 protected:
  void SetUp() override {
    ico_ = ReadBytes(Asset(GetParam().ico));
    png_ = forms::ReadPng(Asset(GetParam().file));
    // An .ico opens with a 6-byte header followed by 16 bytes per image, so entry 1 starts at byte
    // 22. A fatal failure here in SetUp keeps the test body from running on a short file.
    ASSERT_GE(ico_.size(), 6 + 16 * GetParam().images);
    entry_ = 6 + 16 * GetParam().entry;
  }
  // The last four bytes of a directory entry give the position of its image data in the file.
  std::uint32_t Offset() const { return Le32(ico_, entry_ + 12); }
  std::vector<unsigned char> ico_;
  Bitmap png_;
  size_t entry_ = 0;
};

TEST_P(IcoImageTest, DirectoryAndHeaderDescribeAPaletteImageWithMask) {
  const IcoImageCase& c = GetParam();
  EXPECT_EQ(Le16(ico_, 0), 0u);
  EXPECT_EQ(Le16(ico_, 2), 1u) << "icon, not cursor";
  ASSERT_EQ(Le16(ico_, 4), c.images);
  EXPECT_EQ(ico_[entry_], c.size);
  EXPECT_EQ(ico_[entry_ + 1], c.size);
  // The count is a single byte and cannot hold 256, so 8-bit images store 0; 4-bit images store
  // 16.
  EXPECT_EQ(ico_[entry_ + 2], c.bits >= 8 ? 0u : 1u << c.bits) << "colour count";
  EXPECT_EQ(Le16(ico_, entry_ + 6), c.bits);
  const std::uint32_t bytes = Le32(ico_, entry_ + 8), at = Offset();
  ASSERT_LE(at + bytes, ico_.size());
  EXPECT_EQ(Le32(ico_, at), 40u) << "BITMAPINFOHEADER";
  EXPECT_EQ(Le32(ico_, at + 4), c.size);
  // An icon's bitmap header counts the colour rows and the mask rows together, hence twice the
  // visible height.
  EXPECT_EQ(Le32(ico_, at + 8), 2 * c.size) << "colour rows and mask rows";
  EXPECT_EQ(Le16(ico_, at + 14), c.bits);
  EXPECT_EQ(Le32(ico_, at + 16), 0u) << "uncompressed";
  // Header, palette, colour rows and mask rows, each row padded to four bytes.
  const std::uint32_t xor_row = (c.size * c.bits + 31) / 32 * 4, and_row = (c.size + 31) / 32 * 4;
  // For 32 by 32 at 4 bits: colour rows take 16 bytes and mask rows 4, so 40 + 64 + 20 * 32 = 744.
  EXPECT_EQ(bytes, 40 + 4 * (1u << c.bits) + (xor_row + and_row) * c.size);
}

TEST_P(IcoImageTest, PngShowsTheSamePixelsAndMask) {
  const IcoImageCase& c = GetParam();
  ASSERT_EQ(png_.size(), (forms::Size{static_cast<int>(c.size), static_cast<int>(c.size)}));
  const std::uint32_t xor_row = (c.size * c.bits + 31) / 32 * 4, and_row = (c.size + 31) / 32 * 4;
  // The parts follow one another: a 40-byte header, four bytes per palette colour, the colour
  // rows, then the mask rows.
  const size_t palette = Offset() + 40, colours = palette + 4 * (1u << c.bits),
               mask = colours + xor_row * c.size;
  ASSERT_LE(mask + and_row * c.size, ico_.size());
  for (unsigned y = 0; y < c.size; ++y)
    for (unsigned x = 0; x < c.size; ++x) {
      const unsigned row = c.size - 1 - y;  // DIB rows run bottom-up
      // One bit per pixel, leftmost pixel in the highest bit: x = 10 is bit 0x20 of the row's
      // second byte. A set bit means transparent.
      const bool transparent = ico_[mask + row * and_row + x / 8] & (0x80 >> (x % 8));
      const Pixel p = png_.at(static_cast<int>(x), static_cast<int>(y));
      ASSERT_EQ(transparent, (p >> 24) == 0) << x << ", " << y;
      ASSERT_TRUE((p >> 24) == 0 || (p >> 24) == 0xFF) << "a 1-bit mask has no partial alpha";
      // The colour stored beneath a transparent pixel is never shown, so it is not compared.
      if (transparent) continue;
      const unsigned char packed = ico_[colours + row * xor_row + x * c.bits / 8];
      // At 4 bits a byte holds two pixels, the left one in the high half: x = 5 is the low half of
      // byte 2.
      const unsigned index = c.bits == 8 ? packed : (x % 2 ? packed & 0x0F : packed >> 4);
      const size_t e = palette + 4 * index;
      // Palette entries are stored blue, green, red and a spare byte, so red is read from e + 2.
      ASSERT_EQ(forms::MakePixel(ico_[e + 2], ico_[e + 1], ico_[e]), p & 0xFFFFFF) << x << ", " << y;
    }
}

// Two rows share system.ico, one per image in it; cases are therefore named after the PNG, which
// differs.
INSTANTIATE_TEST_SUITE_P(Icons, IcoImageTest,
                         ::testing::Values(IcoImageCase{"icons/skelder.png", "icons/skelder.ico", 1, 0, 32, 8},
                                           IcoImageCase{"icons/system16.png", "icons/system.ico", 2, 0, 16, 4},
                                           IcoImageCase{"icons/system32.png", "icons/system.ico", 2, 1, 32, 4}),
                         CaseName<IcoImageCase>);

struct SystemIconCase {
  const char* file;
};

void PrintTo(const SystemIconCase& c, std::ostream* os) { *os << c.file; }

class SystemIconTest : public ::testing::TestWithParam<SystemIconCase> {};

TEST_P(SystemIconTest, ShowsAGreyMonitorAndAFourColourFlagInSixteenColours) {
  const Bitmap icon = forms::ReadPng(Asset(GetParam().file));
  const Pixel vga[] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
                       0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
  int clear = 0, red = 0, green = 0, blue = 0, yellow = 0, silver = 0;
  for (Pixel p : icon.pixels()) {
    if ((p >> 24) == 0) {
      ++clear;
      continue;
    }
    // The alpha byte has to go before the comparisons, as the table holds bare colours.
    p &= 0xFFFFFF;
    EXPECT_NE(std::find(std::begin(vga), std::end(vga), p), std::end(vga)) << std::hex << p << " is not a VGA colour";
    // Each comparison adds 0 or 1. Only the exact bright shades count, so dark red or dark green
    // adds nothing.
    red += p == 0xFF0000, green += p == 0x00FF00, blue += p == 0x0000FF, yellow += p == 0xFFFF00, silver += p == 0xC0C0C0;
  }
  EXPECT_GT(clear, 0);
  EXPECT_GT(red, 1);
  EXPECT_GT(green, 1);
  EXPECT_GT(blue, 1);
  EXPECT_GT(yellow, 1);
  EXPECT_GT(silver, 4) << "the monitor's case";
}

INSTANTIATE_TEST_SUITE_P(SystemIcons, SystemIconTest,
                         ::testing::Values(SystemIconCase{"icons/system16.png"}, SystemIconCase{"icons/system32.png"}),
                         CaseName<SystemIconCase>);

struct SoundCase {
  const char* file;
  double shortest, longest;  // seconds
};

void PrintTo(const SoundCase& c, std::ostream* os) { *os << c.file; }

class SoundTest : public ::testing::TestWithParam<SoundCase> {};

TEST_P(SoundTest, IsSmallMono16BitPcmOfItsLength) {
  const SoundCase& c = GetParam();
  const std::vector<unsigned char> w = ReadBytes(Asset(std::string("sound/") + c.file));
  // The plain header is 44 bytes: 12 for RIFF and WAVE, 24 for the format chunk and 8 for the data
  // chunk's header. The fixed offsets below need exactly this layout, without further chunks in
  // between.
  ASSERT_GE(w.size(), 44u) << c.file;
  // At 44100 bytes a second this cap allows about 3.48 seconds, so for Verrin.wav it takes effect
  // before the 4.0 second limit.
  EXPECT_LT(w.size(), 150u * 1024) << c.file;
  ASSERT_EQ(std::string(w.begin(), w.begin() + 4), "RIFF");
  ASSERT_EQ(std::string(w.begin() + 8, w.begin() + 16), "WAVEfmt ");
  // The RIFF size leaves out the first eight bytes, the tag and the size field itself.
  EXPECT_EQ(Le32(w, 4), w.size() - 8);
  EXPECT_EQ(Le16(w, 20), 1u) << "PCM";
  EXPECT_EQ(Le16(w, 22), 1u) << "mono";
  EXPECT_EQ(Le32(w, 24), 22050u);
  EXPECT_EQ(Le32(w, 28), 44100u) << "byte rate";
  EXPECT_EQ(Le16(w, 32), 2u) << "block align";
  EXPECT_EQ(Le16(w, 34), 16u) << "bits per sample";
  ASSERT_EQ(std::string(w.begin() + 36, w.begin() + 40), "data");
  const std::uint32_t data = Le32(w, 40);
  // The samples must run to the very end of the file, so a trailing chunk fails too.
  ASSERT_EQ(44 + data, w.size());
  // Two bytes per sample: 88200 data bytes are 44100 samples, or 2 seconds.
  const double seconds = data / 2 / 22050.0;
  EXPECT_GE(seconds, c.shortest) << c.file;
  EXPECT_LE(seconds, c.longest) << c.file;

  int peak = 0;
  // The cast restores the sign, so FF FF becomes -1. abs works on int, where even -32768 has a
  // positive counterpart.
  for (size_t i = 44; i + 1 < w.size(); i += 2) peak = std::max(peak, std::abs(static_cast<std::int16_t>(Le16(w, i))));
  // The loudest sample must exceed 8191, a quarter of full scale.
  EXPECT_GT(peak, 32767 / 4) << c.file << " is next to silent";
  // The final sample must stay below 655, so playback ends close to silence.
  const int last = std::abs(static_cast<std::int16_t>(Le16(w, w.size() - 2)));
  EXPECT_LT(last, 32767 / 50) << c.file << " stops on a step, which clicks";
}

INSTANTIATE_TEST_SUITE_P(Sounds, SoundTest,
                         ::testing::Values(SoundCase{"Verrin.wav", 2.2, 4.0}, SoundCase{"violent.wav", 1.5, 2.5},
                                           SoundCase{"Click.wav", 0.04, 0.12}),
                         CaseName<SoundCase>);

TEST(CreditsTest, LinesEndInCrLfOnly) {
  const std::vector<unsigned char> text = ReadBytes(Asset("credits.txt"));
  ASSERT_FALSE(text.empty());
  int lines = 0;
  // Each CR needs an LF after it and each LF a CR before it. All other bytes must be printable
  // ASCII, 0x20 to 0x7E, so a tab fails as well.
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') {
      ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << "bare LF at byte " << i;
      ++lines;
    }
    if (text[i] == '\r') {
      ASSERT_TRUE(i + 1 < text.size() && text[i + 1] == '\n') << "bare CR at byte " << i;
    } else if (text[i] != '\n') {
      ASSERT_TRUE(text[i] >= 0x20 && text[i] < 0x7F) << "byte " << i;
    }
  }
  EXPECT_EQ(text.back(), '\n') << "the last line ends too";
  EXPECT_GE(lines, 40);
  EXPECT_LE(lines, 80);
}

TEST(CreditsTest, NamesTheGameItsAuthorAndStudioInBlocks) {
  std::ifstream f(Asset("credits.txt"), std::ios::binary);
  std::vector<std::string> lines;
  // getline removes the LF and the substr cuts at the CR. Without a CR, find returns npos and the
  // line is kept whole.
  for (std::string line; std::getline(f, line);) lines.push_back(line.substr(0, line.find('\r')));
  // Matches complete lines, so a heading with extra spaces or words around it is not found.
  auto has = [&](const std::string& s) { return std::find(lines.begin(), lines.end(), s) != lines.end(); };
  for (const char* s : {"SKELDER 3D", "Programming", "Story", "Music & Sound", "Special Thanks", "Daniel Ashcroft",
                        "Verrin Studios"})
    EXPECT_TRUE(has(s)) << s;
  EXPECT_GE(std::count(lines.begin(), lines.end(), std::string()), 5) << "blocks are set apart by empty lines";
  EXPECT_FALSE(lines.front().empty());
}

}  // namespace
