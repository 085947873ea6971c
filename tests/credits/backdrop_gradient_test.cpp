// The roll's backdrop: a box every 5 units from blue 255 at the top down to 0, on whatever
// extents the surface reports, painted once at load on picBackBuffer.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "credits/frmCredits.h"
#include "forms/error.h"
#include "forms/look/classic.h"
#include "forms/runtime.h"
#include "tests/credits/roll_fixture.h"

namespace skelder::credits_test {
namespace {

struct Band {
  float x1, y1, x2, y2;
  int blue;
  float band_blue;  // before its conversion
};

// The window's gradient handed to a recorder instead of a surface.
class Gradient : public ::testing::Test {
 protected:
  std::vector<Band> Bands(float width, float height) {
    std::vector<Band> bands;
    roll_.DrawBackdropBands(width, height, [&](float x1, float y1, float x2, float y2, forms::Color c) {
      EXPECT_EQ(c & 0x00FFFF, 0u) << "red or green in band " << bands.size();
      bands.push_back({x1, y1, x2, y2, static_cast<int>(c >> 16), roll_.BandBlue});
    });
    return bands;
  }

  runtime_test::Desk desk_;
  frmCredits roll_{desk_.runtime};
};

struct Heights {
  float height;
  std::vector<int> blues;  // band k's top is 5k
};

void PrintTo(const Heights& c, std::ostream* os) { *os << "height " << c.height; }

class GradientBands : public Gradient, public ::testing::WithParamInterface<Heights> {};

TEST_P(GradientBands, BandsFiveApartUpToTheHeightBlueHalvesToEven) {
  const Heights& c = GetParam();
  const std::vector<Band> bands = Bands(40, c.height);
  std::vector<int> blues;
  for (const Band& b : bands) blues.push_back(b.blue);
  EXPECT_EQ(blues, c.blues);
  for (size_t k = 0; k < bands.size(); ++k) {
    const float top = 5.0f * k;
    EXPECT_EQ(bands[k].x1, -1) << k;
    EXPECT_EQ(bands[k].x2, 40) << k;
    EXPECT_EQ(bands[k].y1, top - 1) << k;
    EXPECT_EQ(bands[k].y2, top + 5) << k;
  }
}

INSTANTIATE_TEST_SUITE_P(Credits, GradientBands,
                         ::testing::Values(Heights{1, {255}}, Heights{4, {255}}, Heights{5, {255, 0}},
                                           Heights{9, {255, 113}}, Heights{30, {255, 212, 170, 128, 85, 42, 0}},
                                           Heights{30.4f, {255, 212, 170, 128, 85, 42, 0}},
                                           Heights{-1, {}}, Heights{-5, {}}));

TEST_F(Gradient, StoredSurfaceHasEightHundredThirtyTwoBands) {
  const std::vector<Band> bands = Bands(6435, 4155);
  ASSERT_EQ(bands.size(), 832u);
  EXPECT_NEAR(roll_.BlueStep, -0.306859f, 5e-7);
  EXPECT_EQ(bands[0].blue, 255);
  EXPECT_EQ(bands[1].blue, 255);
  EXPECT_EQ(bands[2].blue, 254);
  EXPECT_EQ(bands.back().y1, 4154);
  EXPECT_EQ(bands.back().blue, 0);
  EXPECT_NEAR(bands.back().band_blue, 0.0016f, 0.0005f);
  EXPECT_EQ(roll_.BackdropWidth, 6435);
  EXPECT_EQ(roll_.BackdropHeight, 4155);
}

// The last band's blue, summed in single precision, never falls below what converts to 0.
TEST_F(Gradient, EveryHeightThatRunsEndsOnBlueZero) {
  for (int height = 1; height <= 32764; ++height) {
    float last = 255;
    int last_blue = 255;
    roll_.DrawBackdropBands(1, static_cast<float>(height), [&](float, float, float, float, forms::Color c) {
      last = roll_.BandBlue;
      last_blue = static_cast<int>(c >> 16);
    });
    if (height % 5 == 0) {
      ASSERT_EQ(last_blue, 0) << height;
    }
    ASSERT_GE(last, -0.025f) << height;
  }
}

struct Failing {
  std::string name;
  float width;
  float height;
  int error;
  size_t bands;  // handed over before the error
};

void PrintTo(const Failing& c, std::ostream* os) { *os << c.name; }

class GradientLimits : public Gradient, public ::testing::WithParamInterface<Failing> {};

TEST_P(GradientLimits, RaiseTheRuntimesError) {
  const Failing& c = GetParam();
  size_t handed = 0;
  const forms::RuntimeError e = runtime_test::Raised(
      [&] { roll_.DrawBackdropBands(c.width, c.height, [&](float, float, float, float, forms::Color) { ++handed; }); });
  EXPECT_EQ(e.number(), c.error);
  EXPECT_EQ(handed, c.bands);
}

INSTANTIATE_TEST_SUITE_P(
    Credits, GradientLimits,
    ::testing::Values(Failing{"HeightZero", 40, 0, forms::err::DivisionByZero, 0},
                      Failing{"HeightBelowHalf", 40, 0.4f, forms::err::DivisionByZero, 0},
                      // The box of the band at 32765 reaches past 32767.
                      Failing{"Height32765", 40, 32765, forms::err::Overflow, 6553},
                      Failing{"Height32767", 40, 32767, forms::err::Overflow, 6553},
                      Failing{"HeightBeyond16Bits", 40, 32767.5f, forms::err::Overflow, 0},
                      Failing{"WidthBeyond16Bits", 32768, 40, forms::err::Overflow, 0},
                      Failing{"Height32764Runs", 40, 32764, 0, 6553}),
    [](const auto& info) { return info.param.name; });

// A small window of one borderless picture box in pixels, light grey as picBackBuffer starts.
struct Canvas : forms::Form {
  Canvas(forms::Runtime& rt, int height)
      : Form(rt, {.name = "frmCanvas", .caption = "Canvas", .width = 3000, .height = 3000}),
        picCanvas(*this, {.name = "picCanvas",
                          .width = 20.0 * rt.TwipsPerPixel(),
                          .height = static_cast<double>(height) * rt.TwipsPerPixel(),
                          .border = false,
                          .back_color = forms::RGB(192, 192, 192),
                          .scale_mode = forms::ScaleMode::Pixels}) {}
  forms::PictureBox picCanvas;
};

TEST_F(Gradient, PaintsEachRowInTheLastBandThatCoversIt) {
  Canvas canvas(desk_.runtime, 30);
  roll_.DrawBackdropGradient(canvas.picCanvas);
  // Band k covers rows 5k - 1 to 5k + 5, so row r ends in band (r + 1) / 5.
  const int blues[] = {255, 212, 170, 128, 85, 42, 0};
  const forms::Bitmap& b = canvas.picCanvas.pixels();
  ASSERT_EQ(b.size(), (forms::Size{20, 30}));
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 20; ++x) ASSERT_EQ(b.at(x, y), Colour(0, 0, blues[(y + 1) / 5])) << x << ", " << y;
}

TEST_F(Gradient, SurfaceWithNoRowsRaisesDivisionByZeroAndStaysUnpainted) {
  Canvas canvas(desk_.runtime, 0);
  EXPECT_EQ(runtime_test::Raised([&] { roll_.DrawBackdropGradient(canvas.picCanvas); }).number(),
            forms::err::DivisionByZero);
  EXPECT_EQ(roll_.BackdropHeight, 0);
}

class StoredBackdrop : public ::testing::TestWithParam<int> {};

// picBackBuffer keeps twips: the bands stand a third or so of a pixel apart, and every row ends
// painted, from full blue at the top to black at the bottom.
TEST_P(StoredBackdrop, EveryRowBlueAndFallingNoneLeftGrey) {
  const int tpp = GetParam();
  LoadedRoll loaded("", {{640, 480}, tpp});
  const frmCredits& roll = loaded.roll();
  EXPECT_EQ(roll.BackdropHeight, roll.picBackBuffer.ScaleHeight());
  const forms::Bitmap& b = loaded.Backdrop();
  int previous = 255;
  for (int y = 0; y < b.height(); ++y) {
    const int blue = forms::PixelBlue(b.at(0, y));
    for (int x = 0; x < b.width(); ++x) ASSERT_EQ(b.at(x, y), Colour(0, 0, blue)) << x << ", " << y;
    ASSERT_LE(blue, previous) << "row " << y;
    ASSERT_GE(blue, previous - 2) << "row " << y;
    previous = blue;
  }
  EXPECT_GE(forms::PixelBlue(b.at(0, 0)), 254);
  EXPECT_LE(previous, 1);
}

INSTANTIATE_TEST_SUITE_P(Credits, StoredBackdrop, ::testing::Values(15, 12),
                         [](const auto& info) { return std::to_string(info.param) + "tpp"; });

}  // namespace
}  // namespace skelder::credits_test
