/*
 * Checks what drawing on a picture box does to its pixels: filled boxes, printed text, scale
 * units, copies between device contexts and the moment a drawing reaches the window. The tests
 * load the same window of three picture boxes into a fresh Desk, draw through the public calls and
 * compare the surface's pixels with a result worked out independently. Expected areas are sets of
 * points, so a missing pixel and a stray one both fail. Most numbers rest on 15 twips per pixel,
 * and the tests about resolution also use 12.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>

#include "forms/color.h"
#include "forms/look/classic.h"
#include "tests/runtime/harness.h"
#include "winapi/winapi.h"

namespace runtime_test {
namespace {

// The back colour of picSmall and the colour drawn on it. They must differ, because the tests tell
// drawn pixels from untouched ones by colour alone.
constexpr forms::Color kBack = forms::RGB(0, 0, 255);
constexpr forms::Color kInk = forms::RGB(255, 0, 0);

// One window of picture boxes: 20 x 20 and 40 x 40 pixel ones without border, and a
// 6495 x 4215 twips one with the default sunken edge.
struct Drawing : forms::Form {
  static inline const forms::FormDesc kDesc{.name = "frmDrawing",
                                            .caption = "",
                                            .border = forms::BorderStyle::FixedDialog,
                                            .control_box = false,
                                            .min_button = false,
                                            .max_button = false,
                                            .width = 9000,
                                            .height = 6000};
  // picSmall and picSource are sized through TwipsPerPixel(), so they stay 20 and 40 pixels wide
  // at 12 twips per pixel as well as at 15. picBig has a fixed size in twips, so its pixel size
  // changes with the resolution, which is what ScaleExtentTest measures.
  explicit Drawing(forms::Runtime& rt)
      : Form(rt, kDesc),
        picSmall(*this, {.name = "picSmall",
                         .left = 150,
                         .top = 150,
                         .width = 20.0 * rt.TwipsPerPixel(),
                         .height = 20.0 * rt.TwipsPerPixel(),
                         .border = false,
                         .back_color = kBack}),
        picBig(*this, {.name = "picBig", .left = 600, .top = 600, .width = 6495, .height = 4215}),
        picSource(*this, {.name = "picSource",
                          .left = 1500,
                          .top = 150,
                          .width = 40.0 * rt.TwipsPerPixel(),
                          .height = 40.0 * rt.TwipsPerPixel(),
                          .border = false}) {}
  forms::PictureBox picSmall;
  forms::PictureBox picBig;
  forms::PictureBox picSource;  // 40 x 40, larger than picSmall
};

// The pixels of `surface` that hold `colour`, as a set of points.
std::set<std::pair<int, int>> PixelsOf(const forms::Surface& surface, forms::Pixel colour) {
  std::set<std::pair<int, int>> out;
  const forms::Bitmap& b = surface.pixels();
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x)
      if (b.at(x, y) == colour) out.insert({x, y});
  return out;
}
// right() and bottom() lie one past the last pixel, so {2, 3, 4, 5} gives x 2 to 5 and y 3 to 7,
// and an empty rectangle gives an empty set.
std::set<std::pair<int, int>> PixelsIn(forms::Rect r) {
  std::set<std::pair<int, int>> out;
  for (int y = r.top; y < r.bottom(); ++y)
    for (int x = r.left; x < r.right(); ++x) out.insert({x, y});
  return out;
}

struct BoxCase {
  // GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure
  // instead of its raw bytes.
  friend void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }
  std::string name;
  forms::ScaleMode mode;
  float x1, y1, x2, y2;
  forms::Rect covered;  // pixels of the 20 x 20 surface, clipped
};

class FilledBoxTest : public ::testing::TestWithParam<BoxCase> {};

TEST_P(FilledBoxTest, ColoursEveryPixelBetweenTheCornersBothIncluded) {
  const BoxCase& c = GetParam();
  Desk desk;
  Drawing& w = desk.runtime.Load<Drawing>();
  // The mode is set before drawing because FilledBox() reads its corners in the current scale
  // unit.
  w.picSmall.set_scale_mode(c.mode);
  w.picSmall.FilledBox(c.x1, c.y1, c.x2, c.y2, kInk);
  EXPECT_EQ(PixelsOf(w.picSmall, forms::ToPixel(kInk)), PixelsIn(c.covered.intersect({0, 0, 20, 20})));
  // Drawing past an edge must clip and leave the surface at its size.
  EXPECT_EQ(w.picSmall.pixels().size(), (forms::Size{20, 20}));
}

using forms::ScaleMode;
// Both corners are included, so 2 to 5 is four pixels wide. In the Twips case 30 / 15 = 2 and 75 /
// 15 = 5 give the same box as Pixels. NegativeCorners keeps pixels 0 to 3 of -10 to 3, and
// JustPastTheLastPixel starts at column 20, one beyond the last, so it colours nothing.
INSTANTIATE_TEST_SUITE_P(
    Boxes, FilledBoxTest,
    ::testing::Values(BoxCase{"Pixels", ScaleMode::Pixels, 2, 3, 5, 7, {2, 3, 4, 5}},
                      BoxCase{"CornersSwapped", ScaleMode::Pixels, 5, 7, 2, 3, {2, 3, 4, 5}},
                      BoxCase{"OnePixel", ScaleMode::Pixels, 4, 4, 4, 4, {4, 4, 1, 1}},
                      BoxCase{"Twips", ScaleMode::Twips, 30, 45, 75, 105, {2, 3, 4, 5}},
                      BoxCase{"NegativeCorners", ScaleMode::Pixels, -10, -10, 3, 3, {0, 0, 4, 4}},
                      BoxCase{"PastTheFarEdge", ScaleMode::Pixels, 15, 15, 1000, 1000, {15, 15, 5, 5}},
                      BoxCase{"TheLastPixel", ScaleMode::Pixels, 19, 19, 19, 19, {19, 19, 1, 1}},
                      BoxCase{"JustPastTheLastPixel", ScaleMode::Pixels, 20, 0, 25, 19, {}},
                      BoxCase{"WhollyOutside", ScaleMode::Pixels, -50, -50, -1, -1, {}},
                      BoxCase{
                          "FarBeyondEveryEdge", ScaleMode::Twips, -1e6f, -1e6f, 1e6f, 1e6f, {0, 0, 20, 20}}),
    [](const auto& info) { return info.param.name; });

struct ExtentCase {
  int twips_per_pixel;
  int inner_width, inner_height;  // pixels inside the 2-pixel edge
};

class ScaleExtentTest : public ::testing::TestWithParam<ExtentCase> {};

// The sunken edge takes 2 pixels on each side. At 15 twips per pixel the width is 6495 / 15 = 433,
// less 4 is 429; at 12 it is 541.25, cut to 541, less 4 is 537. In twips the scale width is the
// inner pixels multiplied back, 537 * 12 = 6444, and so not simply the outer width less the edge.
TEST_P(ScaleExtentTest, AreTheInnerAreaInsideTheSunkenEdge) {
  const ExtentCase& c = GetParam();
  Desk desk({{640, 480}, c.twips_per_pixel});
  forms::PictureBox& pic = desk.runtime.Load<Drawing>().picBig;
  EXPECT_EQ(pic.pixels().size(), (forms::Size{c.inner_width, c.inner_height}));
  EXPECT_FLOAT_EQ(pic.ScaleWidth(), static_cast<float>(c.inner_width * c.twips_per_pixel));
  EXPECT_FLOAT_EQ(pic.ScaleHeight(), static_cast<float>(c.inner_height * c.twips_per_pixel));
  pic.set_scale_mode(forms::ScaleMode::Pixels);
  EXPECT_FLOAT_EQ(pic.ScaleWidth(), static_cast<float>(c.inner_width));
  EXPECT_FLOAT_EQ(pic.ScaleHeight(), static_cast<float>(c.inner_height));
}

INSTANTIATE_TEST_SUITE_P(Dpi, ScaleExtentTest,
                         ::testing::Values(ExtentCase{15, 429, 277}, ExtentCase{12, 537, 347}));

// Literal results for the default desk, not derived from a table: 6495 - 4 * 15 = 6435 and 4215 -
// 4 * 15 = 4155.
TEST(ScaleExtentTest, At15TwipsPerPixelThePictureBoxIs6435By4155Twips) {
  Desk desk;
  forms::PictureBox& pic = desk.runtime.Load<Drawing>().picBig;
  EXPECT_FLOAT_EQ(pic.ScaleWidth(), 6435);
  EXPECT_FLOAT_EQ(pic.ScaleHeight(), 4155);
}

struct PrintCase {
  friend void PrintTo(const PrintCase& c, std::ostream* os) { *os << c.name; }
  std::string name;
  forms::ScaleMode mode;
  float x, y;  // the current position in the surface's unit: pixel (5, 4) either way
  // One line of 12 pixels below y, in the same unit as y: 4 + 12 = 16 pixels, or 60 + 180 = 240
  // twips.
  float next_y;
};

class PrintTest : public ::testing::TestWithParam<PrintCase> {};

TEST_P(PrintTest, PutsTheCellAtTheCurrentPositionAndDrawsLettersOnly) {
  const PrintCase& c = GetParam();
  Desk desk;
  forms::PictureBox& pic = desk.runtime.Load<Drawing>().picSmall;
  pic.set_scale_mode(c.mode);
  pic.set_ForeColor(kInk);
  pic.set_CurrentX(c.x);
  pic.set_CurrentY(c.y);
  pic.Print("ab");

  // The expected ink is the union of the ink rectangles of the two letters, in pixels whatever the
  // scale mode. Together with the count of back-coloured pixels below, this rules out a third
  // colour and a filled background behind the letters.
  std::set<std::pair<int, int>> ink = PixelsIn(CellFonts::Ink(5, 4, 0));
  ink.merge(PixelsIn(CellFonts::Ink(5, 4, 1)));
  EXPECT_EQ(PixelsOf(pic, forms::ToPixel(kInk)), ink);
  // Everything else, the rest of each letter's cell included, still holds the back colour.
  EXPECT_EQ(PixelsOf(pic, forms::ToPixel(kBack)).size(), 20u * 20u - ink.size());
  // Print() ends the line: the next text starts at the left edge, not at the x where this one
  // began.
  EXPECT_FLOAT_EQ(pic.CurrentX(), 0);
  EXPECT_FLOAT_EQ(pic.CurrentY(), c.next_y);
}

INSTANTIATE_TEST_SUITE_P(Modes, PrintTest,
                         ::testing::Values(PrintCase{"Pixels", forms::ScaleMode::Pixels, 5, 4, 4 + 12},
                                           PrintCase{"Twips", forms::ScaleMode::Twips, 75, 60, 60 + 12 * 15}),
                         [](const auto& info) { return info.param.name; });

// Three letters are three advances wide, and in twips that is multiplied by the resolution.
// Running at 12 as well as 15 shows that the factor comes from the desk and is not fixed; in pixel
// mode it drops out.
TEST(SurfaceTest, TextWidthIsInScaleUnits) {
  for (int tpp : {15, 12}) {
    Desk desk({{640, 480}, tpp});
    forms::PictureBox& pic = desk.runtime.Load<Drawing>().picSmall;
    EXPECT_FLOAT_EQ(pic.TextWidth("abc"), 3.0f * CellFonts::kAdvance * tpp) << tpp;
    EXPECT_FLOAT_EQ(pic.TextHeight("abc"), 1.0f * CellFonts::kHeight * tpp) << tpp;
    pic.set_scale_mode(forms::ScaleMode::Pixels);
    EXPECT_FLOAT_EQ(pic.TextWidth("abc"), 3.0f * CellFonts::kAdvance) << tpp;
  }
}

TEST(SurfaceTest, EverySurfaceHasADeviceContextOfItsOwn) {
  Desk desk;
  Drawing& w = desk.runtime.Load<Drawing>();
  // The set merges equal handles, so three entries mean three different ones.
  const std::set<std::intptr_t> handles{w.picSmall.hDC(), w.picBig.hDC(), w.picSource.hDC()};
  EXPECT_EQ(handles.size(), 3u);
  EXPECT_EQ(handles.count(0), 0u);
  // The casts give the list one element type, and the loop checks that SurfaceFor() leads from a
  // handle back to the very surface it came from.
  for (forms::Surface* s :
       {static_cast<forms::Surface*>(&w.picSmall), static_cast<forms::Surface*>(&w.picBig)})
    EXPECT_EQ(desk.runtime.SurfaceFor(s->hDC()), s);
}

// A copy from the 40 x 40 source, each of whose pixels is unlike every other, to the 20 x 20
// destination; what lands where is worked out pixel by pixel from the clipping to both.
struct BlitCase {
  friend void PrintTo(const BlitCase& c, std::ostream* os) { *os << c.name; }
  std::string name;
  int x, y, width, height, source_x, source_y;
};

// Coordinates below 40 fit in a channel, so the colour tells exactly which source pixel arrived.
// The blue of 7 keeps it apart from kBack, whose blue is 255.
forms::Pixel SourcePixel(int x, int y) { return forms::MakePixel(x, y, 7); }

class BitBltTest : public ::testing::TestWithParam<BlitCase> {};

TEST_P(BitBltTest, CopiesByDeviceContextClippedToBothSurfaces) {
  const BlitCase& c = GetParam();
  Desk desk;
  Drawing& w = desk.runtime.Load<Drawing>();
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) w.picSource.pixels().set(x, y, SourcePixel(x, y));
  EXPECT_EQ(winapi::BitBlt(w.picSmall.hDC(), c.x, c.y, c.width, c.height, w.picSource.hDC(), c.source_x,
                           c.source_y, winapi::SRCCOPY),
            1);
  int copied = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) {
      // (u, v) is the offset within the copied rectangle, and adding it to the source origin gives
      // the pixel expected here. For NegativeDestination, pixel (0, 0) has u = 5 and v = 7 and
      // must hold source pixel (5, 7). The source is tested at its far edges alone, since no case
      // has a negative source origin; one that did would need sx >= 0 and sy >= 0 as well.
      const int u = x - c.x, v = y - c.y, sx = c.source_x + u, sy = c.source_y + v;
      const bool inside = u >= 0 && u < c.width && v >= 0 && v < c.height && sx < 40 && sy < 40;
      copied += inside;
      EXPECT_EQ(w.picSmall.pixels().at(x, y), inside ? SourcePixel(sx, sy) : forms::ToPixel(kBack))
          << "at " << x << "," << y;
    }
  // Guards the table: a case that copies nothing would pass the loop on back colour alone.
  EXPECT_GT(copied, 0);
}

INSTANTIATE_TEST_SUITE_P(Copies, BitBltTest,
                         ::testing::Values(BlitCase{"SourceLargerThanDestination", 0, 0, 40, 40, 0, 0},
                                           BlitCase{"Offset", 3, 4, 5, 6, 7, 8},
                                           BlitCase{"NegativeDestination", -5, -7, 20, 20, 0, 0},
                                           BlitCase{"WidthFarLargerThanBoth", 3, 4, 100000, 100000, 10, 10},
                                           BlitCase{"PastTheSourceEdge", 0, 0, 20, 20, 30, 35},
                                           BlitCase{"PastTheDestinationEdge", 15, 16, 20, 20, 0, 0}),
                         [](const auto& info) { return info.param.name; });

TEST(BitBltTest, ABogusDeviceContextCopiesNothing) {
  Desk desk;
  Drawing& w = desk.runtime.Load<Drawing>();
  w.picSource.Cls();
  // The source is filled with a colour the destination lacks, so that a copy made by mistake would
  // show.
  w.picSource.FilledBox(0, 0, 40 * 15, 40 * 15, kInk);
  const forms::Bitmap before = w.picSmall.pixels();
  // The test needs this number to belong to no surface. If handles were given out one apart, it
  // could be picBig's.
  const std::intptr_t bogus = w.picSource.hDC() + 1;
  EXPECT_EQ(winapi::BitBlt(w.picSmall.hDC(), 0, 0, 20, 20, bogus, 0, 0, winapi::SRCCOPY), 0);
  EXPECT_EQ(winapi::BitBlt(bogus, 0, 0, 20, 20, w.picSource.hDC(), 0, 0, winapi::SRCCOPY), 0);
  EXPECT_EQ(winapi::BitBlt(0, 0, 0, 20, 20, w.picSource.hDC(), 0, 0, winapi::SRCCOPY), 0);
  EXPECT_TRUE(w.picSmall.pixels() == before);
}

// Draws on its picture box at the first tick and refreshes it, looking at what the host shows
// before and after the refresh; no turn of the event loop lies between them.
struct RefreshingDrawing : Drawing {
  explicit RefreshingDrawing(forms::Runtime& rt)
      : Drawing(rt), tmrDraw(*this, {.name = "tmrDraw", .interval = 10}) {
    // The handler captures this, which holds because the timer is a member of the form.
    tmrDraw.OnTimer = [this] { Draw(); };
  }
  void Draw() {
    forms::HeadlessHost& host = HeadlessHostOf();
    // ClientInImage() moves the rectangle from client coordinates to those of the window's image.
    // picSmall has no border, so its pixel (2, 3) lies at just that offset.
    const forms::Rect at = picSmall.ClientRect().offset(ClientInImage().left, ClientInImage().top);
    picSmall.set_scale_mode(forms::ScaleMode::Pixels);
    picSmall.FilledBox(2, 3, 2, 3, kInk);
    before = host.WindowImage(window()).at(at.left + 2, at.top + 3);
    picSmall.Refresh();
    after = host.WindowImage(window()).at(at.left + 2, at.top + 3);
    // Comes last, as the form is done with once unloaded. It also ends the run, which the test
    // starts without queueing a Close.
    runtime().Unload(*this);
  }
  // The cast is unchecked, so this form may run only under a runtime whose host is a HeadlessHost.
  forms::HeadlessHost& HeadlessHostOf() { return static_cast<forms::HeadlessHost&>(runtime().host()); }
  forms::Timer tmrDraw;
  // Static, so the test can read them after Run() has returned and the form has been unloaded.
  static inline forms::Pixel before = 0, after = 0;
};

TEST(SurfaceTest, RefreshPresentsTheWindowAtOnce) {
  Desk desk;
  // Queued before Run() and longer than the timer's interval of 10, so the tick falls within the
  // wait.
  desk.Wait(100);
  EXPECT_EQ(desk.runtime.Run<RefreshingDrawing>(), 0);
  EXPECT_EQ(RefreshingDrawing::before, forms::ToPixel(kBack));
  EXPECT_EQ(RefreshingDrawing::after, forms::ToPixel(kInk));
}

}  // namespace
}  // namespace runtime_test
