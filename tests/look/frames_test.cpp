// Window frames and title bars: geometry, hit testing and the pixels of the non-client area.
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "forms/look/classic.h"
#include "forms/look/text_fit.h"
#include "tests/look/box_font.h"

namespace forms::look {
namespace {

using testing::BoxFont;

// Fills each test bitmap before drawing, so a pixel that still holds it was not touched. The
// checks work only while the drawing code never paints this colour itself.
constexpr Pixel kSentinel = MakePixel(1, 2, 3);
// The values, in order, are the fixed frame, the sizing frame, the normal caption and the tool
// window caption, in pixels. A fixed dialog's client area therefore starts at y 3 + 18 = 21 and a
// sizable tool window's at 4 + 15 = 19.
constexpr FrameMetrics kMetrics{3, 4, 18, 15};

// Sets only the border, title bar and caption; the rest keeps the FrameLook defaults. Several
// tests rely on those defaults showing the close box and the minimise and maximise pair, so
// changing them shifts the expected hits and text limits below.
FrameLook Look(BorderStyle border, bool title_bar = true) {
  FrameLook look;
  look.border = border;
  look.title_bar = title_bar;
  look.caption = "About";
  return look;
}

// --- Dialog font -----------------------------------------------------------------------------

TEST(DialogFontTest, ElevenPixelsAtNinetySixDpiScaledByTwipsPerPixel) {
  struct Case { int tpp; bool bold; double pixels; };
  // The size is 11 * 15 / tpp: 165 / 12 = 13.75 and 165 / 20 = 8.25. A tpp of 0 cannot be divided
  // by and gives the same 11 pixels as 15 does.
  for (const Case& c : std::vector<Case>{{15, false, 11.0}, {12, true, 13.75}, {20, false, 8.25},
                                         {0, false, 11.0}}) {
    const FontFace face = DialogFont(c.tpp, c.bold);
    EXPECT_EQ(face.name, "MS Sans Serif");
    EXPECT_DOUBLE_EQ(face.pixel_size, c.pixels) << "tpp " << c.tpp;
    EXPECT_EQ(face.bold, c.bold);
    EXPECT_FALSE(face.italic);
  }
}

// --- Client rect, and what is drawn around it ------------------------------------------------

struct ClientCase {
  std::string name;
  FrameLook look;
  Size outer;
  Rect client;
};
// GoogleTest finds this through argument-dependent lookup and prints the case name in a failure;
// without it the struct would be dumped as raw bytes.
void PrintTo(const ClientCase& c, std::ostream* os) { *os << c.name; }

// Each client size is the outer size less the frame on both sides and the caption once. For
// FixedDialog that is 200 - 2 * 3 = 194 wide and 150 - 2 * 3 - 18 = 126 high. In the last case 5 -
// 6 is negative, so the size stops at 0 while the origin stays at (3, 21), outside the window
// itself.
std::vector<ClientCase> ClientCases() {
  return {
      {"None", Look(BorderStyle::None), {200, 150}, {0, 0, 200, 150}},
      {"FixedSingle", Look(BorderStyle::FixedSingle), {200, 150}, {3, 21, 194, 126}},
      {"FixedDialog", Look(BorderStyle::FixedDialog), {200, 150}, {3, 21, 194, 126}},
      {"FixedDialogNoTitle", Look(BorderStyle::FixedDialog, false), {200, 150}, {3, 3, 194, 144}},
      {"FixedToolWindow", Look(BorderStyle::FixedToolWindow), {200, 150}, {3, 18, 194, 129}},
      {"Sizable", Look(BorderStyle::Sizable), {200, 150}, {4, 22, 192, 124}},
      {"SizableNoTitle", Look(BorderStyle::Sizable, false), {200, 150}, {4, 4, 192, 142}},
      {"SizableToolWindow", Look(BorderStyle::SizableToolWindow), {200, 150}, {4, 19, 192, 127}},
      {"SmallerThanItsFrame", Look(BorderStyle::FixedDialog), {5, 10}, {3, 21, 0, 0}},
  };
}

// Both tests below run for each entry of ClientCases, so a new border style needs one new row
// there to have its geometry and its painting checked together.
class ClientRectTest : public ::testing::TestWithParam<ClientCase> {
 protected:
  BoxFont fonts_;
};

TEST_P(ClientRectTest, AgreesWithFrameThicknessAndCaptionHeight) {
  const ClientCase& c = GetParam();
  const Rect client = ClientRect(c.outer, c.look, kMetrics);
  EXPECT_EQ(client, c.client);
  const int frame = FrameThickness(c.look, kMetrics);
  // The origin must equal the frame thickness even where the client size has collapsed to zero, so
  // the three functions have to change together.
  EXPECT_EQ(client.left, frame);
  EXPECT_EQ(client.top, frame + CaptionHeight(c.look, kMetrics));
}

// Checks each pixel of the window against the expected client rect. Two cases are the extremes:
// with no border the client fills the window and nothing may be drawn, while the 5 x 10 window has
// its client origin at row 21, so all of its pixels must be painted.
TEST_P(ClientRectTest, NonClientIsFullyPaintedAndTheClientLeftAlone) {
  const ClientCase& c = GetParam();
  Bitmap image(c.outer.width, c.outer.height, kSentinel);
  DrawNonClient(image, c.look, kMetrics, fonts_, 15);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      // The unbraced else pairs with this if because GoogleTest's assertion macros expand to a
      // statement that already contains its own else.
      if (c.client.contains(x, y)) EXPECT_EQ(image.at(x, y), kSentinel) << "client at " << x << "," << y;
      else EXPECT_NE(image.at(x, y), kSentinel) << "unpainted at " << x << "," << y;
    }
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Classic, ClientRectTest, ::testing::ValuesIn(ClientCases()),
                         [](const auto& info) { return info.param.name; });

// --- Hit testing -----------------------------------------------------------------------------

TEST(HitNonClientTest, OnlyTheCloseBoxIsItsOwnPart) {
  // 200 x 100 fixed dialog: title bar rows 3..20, close box x 180..194, y 5..17.
  FrameLook no_title = Look(BorderStyle::FixedDialog, false);
  FrameLook no_box = Look(BorderStyle::FixedDialog);
  // With the close box gone, the point that hits it on the plain dialog falls through to the
  // caption.
  no_box.close_box = false;
  struct Case { FrameLook look; int x, y; NonClientHit want; };
  const FrameLook dialog = Look(BorderStyle::FixedDialog);
  const FrameLook tool = Look(BorderStyle::FixedToolWindow);  // close box x 183..194, y 5..14
  const FrameLook sizable = Look(BorderStyle::Sizable);       // close box x 179..193, y 6..18
  // The close box corners (180, 5) and (194, 17) are inside it, and one pixel to either side is
  // caption again. The point (170, 10) lies on the maximise box, yet counts as caption. Client
  // pixels run from (3, 21) to (196, 96), since 200 - 3 - 1 = 196 and 100 - 3 - 1 = 96.
  // Coordinates equal to the width or height are already outside.
  const std::vector<Case> cases = {
      {dialog, 187, 11, NonClientHit::CloseBox}, {dialog, 180, 5, NonClientHit::CloseBox},
      {dialog, 194, 17, NonClientHit::CloseBox}, {dialog, 179, 11, NonClientHit::Caption},
      {dialog, 195, 11, NonClientHit::Caption},  {dialog, 187, 4, NonClientHit::Caption},
      {dialog, 187, 18, NonClientHit::Caption},  {dialog, 187, 20, NonClientHit::Caption},
      {dialog, 170, 10, NonClientHit::Caption},  {dialog, 1, 50, NonClientHit::Frame},
      {dialog, 2, 10, NonClientHit::Frame},      {dialog, 199, 99, NonClientHit::Frame},
      {dialog, 3, 21, NonClientHit::Client},     {dialog, 196, 96, NonClientHit::Client},
      {dialog, -1, 0, NonClientHit::Outside},    {dialog, 200, 50, NonClientHit::Outside},
      {dialog, 50, 100, NonClientHit::Outside},
      {no_title, 187, 11, NonClientHit::Client}, {no_box, 187, 11, NonClientHit::Caption},
      {tool, 188, 9, NonClientHit::CloseBox},    {tool, 182, 9, NonClientHit::Caption},
      {tool, 188, 15, NonClientHit::Caption},    {sizable, 179, 6, NonClientHit::CloseBox},
      {sizable, 194, 6, NonClientHit::Caption},  {sizable, 3, 50, NonClientHit::Frame},
      {Look(BorderStyle::None), 0, 0, NonClientHit::Client},
      {Look(BorderStyle::None), 199, 99, NonClientHit::Client},
  };
  for (const Case& c : cases)
    EXPECT_EQ(HitNonClient({200, 100}, c.look, kMetrics, c.x, c.y), c.want)
        << "border " << static_cast<int>(c.look.border) << " at " << c.x << "," << c.y;
}

// --- Pixels of a fixed dialog's frame and title bar ------------------------------------------

class NonClientTest : public ::testing::Test {
 protected:
  // Paints a 200 x 100 window and returns the bitmap. The text calls pile up in the shared fonts_,
  // so a test that draws more than once has to clear them before reading calls[0].
  Bitmap Draw(const FrameLook& look, int tpp = 15) {
    Bitmap image(200, 100, kSentinel);
    DrawNonClient(image, look, kMetrics, fonts_, tpp);
    return image;
  }
  BoxFont fonts_;
};

TEST_F(NonClientTest, WindowEdgeFaceRingGradientAndBottomLine) {
  struct Case { bool active; Pixel from, to, text; };
  for (const Case& c : {Case{true, kActiveCaption, kActiveCaptionEnd, kCaptionText},
                        Case{false, kInactiveCaption, kInactiveCaptionEnd, kInactiveCaptionText}}) {
    FrameLook look = Look(BorderStyle::FixedDialog);
    look.active = c.active;
    // Both passes share one font recorder; without this the second pass would find two calls and
    // fail the count below.
    fonts_.calls.clear();
    const Bitmap image = Draw(look);
    struct Probe { int x, y; Pixel want; };
    // From the outside in, the probes cross a light and dark edge, a highlight and shadow edge and
    // a ring of face colour. The bottom and right edges own the shared corners, as (199, 0) and
    // (0, 99) show. The gradient fills rows 3 to 19 and reaches its exact end colours at x 3 and x
    // 196; row 20, the last of the 18 caption rows, is plain face.
    const std::vector<Probe> probes = {
        {0, 0, kButtonLight},   {50, 0, kButtonLight},  {0, 50, kButtonLight},  {1, 1, kButtonHighlight},
        {199, 99, kDarkShadow}, {199, 0, kDarkShadow},  {0, 99, kDarkShadow},   {198, 98, kButtonShadow},
        {198, 1, kButtonShadow}, {2, 2, kButtonFace},   {2, 50, kButtonFace},   {197, 50, kButtonFace},
        {3, 3, c.from},         {3, 19, c.from},        {196, 3, c.to},         {196, 19, c.to},
        {100, 20, kButtonFace}, {3, 20, kButtonFace},
    };
    for (const Probe& p : probes)
      EXPECT_EQ(image.at(p.x, p.y), p.want) << (c.active ? "active" : "inactive") << " at " << p.x << "," << p.y;
    ASSERT_EQ(fonts_.calls.size(), 1u);
    EXPECT_EQ(fonts_.calls[0].colour, c.text);
    EXPECT_EQ(fonts_.calls[0].text, "About");
  }
}

TEST_F(NonClientTest, CloseBoxIsARaisedButtonWithAnX) {
  const Bitmap image = Draw(Look(BorderStyle::FixedDialog));
  // Box x 180..194, y 5..17; the X spans x 184..190, y 8..13.
  EXPECT_EQ(image.at(180, 5), kButtonHighlight);
  // A button has its highlight on the outer edge and the light colour inside it, the reverse of
  // the window edge, where light is outermost.
  EXPECT_EQ(image.at(194, 17), kDarkShadow);
  EXPECT_EQ(image.at(181, 6), kButtonLight);
  EXPECT_EQ(image.at(193, 16), kButtonShadow);
  // The arms are two pixels wide, so the top row inks x 184, 185, 189 and 190. The second loop
  // probes the gaps between the arms and the pixels just outside the X.
  for (Point p : {Point{184, 8}, Point{185, 8}, Point{189, 8}, Point{190, 8}, Point{187, 11},
                  Point{184, 13}, Point{190, 13}})
    EXPECT_EQ(image.at(p.x, p.y), kButtonText) << p.x << "," << p.y;
  for (Point p : {Point{187, 8}, Point{184, 10}, Point{183, 8}, Point{191, 13}})
    EXPECT_EQ(image.at(p.x, p.y), kButtonFace) << p.x << "," << p.y;
}

TEST_F(NonClientTest, MinimiseAndMaximiseComeAsAPairWithTheForbiddenOneGrey) {
  // Minimise box x 148..162 (its bar at x 152..156, y 13..14); maximise x 163..177 (glyph frame
  // at x 166..173, y 7..14; the restore glyph's front box at x 166..170, y 10..14).
  struct Case { std::string name; bool min, max, maximized; Pixel min_bar, max_corner, restore_front; };
  // Three spots tell the glyphs apart. The bar corners give the minimise colour, and (166, 7) is a
  // corner of the maximise frame. The point (168, 10) is empty inside that frame but lies on the
  // top edge of the restore glyph's front box, so a maximised window swaps the colours of the last
  // two.
  const std::vector<Case> cases = {
      {"Both", true, true, false, kButtonText, kButtonText, kButtonFace},
      {"MinOnly", true, false, false, kButtonText, kGrayText, kButtonFace},
      {"MaxOnly", false, true, false, kGrayText, kButtonText, kButtonFace},
      {"Maximized", true, true, true, kButtonText, kButtonFace, kButtonText},
  };
  for (const Case& c : cases) {
    FrameLook look = Look(BorderStyle::FixedDialog);
    look.min_box = c.min;
    look.max_box = c.max;
    look.maximized = c.maximized;
    const Bitmap image = Draw(look);
    // The minimise button's top left edge must be there in all four cases, also in MaxOnly, where
    // its glyph is grey.
    EXPECT_EQ(image.at(148, 5), kButtonHighlight) << c.name;
    EXPECT_EQ(image.at(152, 13), c.min_bar) << c.name;
    EXPECT_EQ(image.at(156, 14), c.min_bar) << c.name;
    EXPECT_EQ(image.at(166, 7), c.max_corner) << c.name;
    EXPECT_EQ(image.at(168, 10), c.restore_front) << c.name;
  }
  // The grey glyph sits on its own highlight copy one pixel down-right.
  FrameLook look = Look(BorderStyle::FixedDialog);
  look.min_box = false;
  // The bar's last pixel is (156, 14), so its highlight copy ends at (157, 15).
  EXPECT_EQ(Draw(look).at(157, 15), kButtonHighlight);

  // The minimise box is already off in this look, so now both are off and the pair disappears
  // instead of turning grey.
  look.max_box = false;
  const Bitmap neither = Draw(look);
  EXPECT_NE(neither.at(148, 5), kButtonHighlight);
  EXPECT_NE(neither.at(152, 13), kGrayText);
  EXPECT_EQ(neither.at(180, 5), kButtonHighlight) << "the close box stays";
}

TEST_F(NonClientTest, CaptionTextSitsAfterTheIconInTheBoldDialogFont) {
  // MakePixel leaves the top byte at zero, and the icon drawing reads that byte as alpha, so an
  // opaque icon needs it set explicitly.
  Bitmap icon(32, 32, 0xFF000000u | MakePixel(255, 0, 0));
  struct Case { std::string name; BorderStyle border; bool with_icon; bool close_box; int x, y; };
  // The icon ends at x 20 and the text starts at 24; without one it starts at 6, three pixels into
  // the title bar. Turning the close box off hides the icon as well, and a tool window shows none
  // even when it is given one.
  const std::vector<Case> cases = {
      {"Icon", BorderStyle::FixedDialog, true, true, 24, 5},
      {"NoIcon", BorderStyle::FixedDialog, false, true, 6, 5},
      {"NoControlBox", BorderStyle::FixedDialog, true, false, 6, 5},
      {"ToolWindowIgnoresIcon", BorderStyle::FixedToolWindow, true, true, 6, 4},
  };
  for (const Case& c : cases) {
    FrameLook look = Look(c.border);
    look.icon = c.with_icon ? &icon : nullptr;
    look.close_box = c.close_box;
    look.min_box = look.max_box = false;
    fonts_.calls.clear();
    // Twelve twips per pixel differs from the helper's default of 15, so the font comparison below
    // also proves that the scale reaches the caption font.
    const Bitmap image = Draw(look, 12);
    ASSERT_EQ(fonts_.calls.size(), 1u) << c.name;
    EXPECT_EQ(fonts_.calls[0].x, c.x) << c.name;
    EXPECT_EQ(fonts_.calls[0].y, c.y) << c.name;
    EXPECT_EQ(fonts_.calls[0].face, DialogFont(12, true)) << c.name;
    // Compares two truths: the pixel inside the icon area is red exactly when the text was
    // expected to make room for an icon.
    EXPECT_EQ(image.at(10, 8) == MakePixel(255, 0, 0), c.x == 24) << c.name << ": icon shown";
  }
}

TEST_F(NonClientTest, LongCaptionIsCutWithEllipsisBeforeTheBoxes) {
  // Text from x 24 to the minimise box's left minus 2 (146): 122 pixels, 20 cells of 6.
  Bitmap icon(32, 32, 0xFF000000u);
  FrameLook look = Look(BorderStyle::FixedDialog);
  look.icon = &icon;
  look.caption = "About The Author of This Long Window";
  Draw(look);
  ASSERT_EQ(fonts_.calls.size(), 1u);
  // Of the 20 cells three go to the dots, which leaves 17 letters. The 17th is the space after
  // "Author", and it is kept.
  EXPECT_EQ(fonts_.calls[0].text, "About The Author ...");

  // Without minimise and maximise the close box is the limit (x 180 - 2): 154 pixels, 25 cells.
  look.min_box = look.max_box = false;
  fonts_.calls.clear();
  Draw(look);
  ASSERT_EQ(fonts_.calls.size(), 1u);
  // Here 25 - 3 = 22 letters remain, so the cut falls inside "This".
  EXPECT_EQ(fonts_.calls[0].text, "About The Author of Th...");
}

TEST_F(NonClientTest, IconIsScaledToSixteenPixelsAndBlendedByItsAlpha) {
  // Left half opaque red, right half transparent; a second icon of opaque black and clear pixels
  // in a checkerboard, which averages to half black.
  Bitmap halves(32, 32, MakePixel(0, 255, 0));
  // The transparent half keeps its green colour under zero alpha, so any blending that ignored
  // alpha would show up as green in the title bar.
  halves.fill({0, 0, 16, 32}, 0xFF000000u | MakePixel(255, 0, 0));
  Bitmap checker(32, 32, 0);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      if ((x + y) % 2 == 0) checker.set(x, y, 0xFF000000u);

  FrameLook look = Look(BorderStyle::FixedDialog);
  // Without an icon the caption would start at x 6, over the very pixels compared here, so the
  // text is removed to make the plain picture a true background.
  look.caption.clear();
  const Bitmap plain = Draw(look);
  look.icon = &halves;
  const Bitmap with_halves = Draw(look);
  look.icon = &checker;
  const Bitmap with_checker = Draw(look);

  // The icon covers x 5..20, y 3..18.
  for (int y = 3; y < 19; ++y) {
    // Each drawn pixel covers a 2 x 2 block of the 32 pixel icon. The colour change at source
    // column 16 falls between blocks, at 5 + 16 / 2 = 13, so no column is a mixture.
    EXPECT_EQ(with_halves.at(5, y), MakePixel(255, 0, 0)) << y;
    EXPECT_EQ(with_halves.at(12, y), MakePixel(255, 0, 0)) << y;
    EXPECT_EQ(with_halves.at(13, y), plain.at(13, y)) << y;
    EXPECT_EQ(with_halves.at(20, y), plain.at(20, y)) << y;
  }
  EXPECT_EQ(with_halves.at(4, 10), plain.at(4, 10));
  for (Point p : {Point{5, 3}, Point{12, 10}, Point{20, 18}}) {
    const Pixel under = plain.at(p.x, p.y);
    // Two of the four source pixels in each block are opaque black, so every colour channel drops
    // to half of the gradient below; the tolerance of 1 allows for rounding.
    EXPECT_NEAR(PixelBlue(with_checker.at(p.x, p.y)), PixelBlue(under) / 2.0, 1.0) << p.x << "," << p.y;
    EXPECT_NEAR(PixelRed(with_checker.at(p.x, p.y)), PixelRed(under) / 2.0, 1.0) << p.x << "," << p.y;
  }
  EXPECT_EQ(with_checker.at(21, 10), plain.at(21, 10));
}

// --- Ellipsis --------------------------------------------------------------------------------

TEST(FitWithEllipsisTest, LongestWholeLetterPrefixThatFitsWithTheDots) {
  struct Case { std::string text; int width; std::string want; };
  // Each letter or dot takes 6 pixels. At 29 the dots use 18 and the 11 left hold one letter; at
  // 23 the 5 left hold none, and below 18 even the dots are dropped. The umlauts take two bytes
  // each in UTF-8, so these rows fail if letters are measured or cut by bytes.
  const std::vector<Case> cases = {
      {"Close", 30, "Close"}, {"Close", 29, "C..."},  {"Close", 24, "C..."},   {"Close", 23, "..."},
      {"Close", 18, "..."},   {"Close", 17, ""},      {"Close", -5, ""},       {"", 0, ""},
      {"ÄÖÜäöü", 30, "ÄÖ..."}, {"ÄÖÜäöü", 36, "ÄÖÜäöü"},
  };
  BoxFont fonts;
  for (const Case& c : cases)
    EXPECT_EQ(FitWithEllipsis(fonts, {}, c.text, c.width), c.want) << c.text << " in " << c.width;
}

}  // namespace
}  // namespace forms::look
