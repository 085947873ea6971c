/*
 * Pins down the runtime's number rules: rounding of halves, range limits, whole and fractional
 * division, and the packing of colours. Whole-number cases are tables of named steps that all run
 * through one test, which catches the error a step raises and compares either its number or the
 * value. Fractional division and colours have tests of their own. No desk or form is needed, as
 * the functions depend on their arguments alone.
 */
#include "forms/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "forms/color.h"
#include "forms/error.h"
#include "tests/runtime/harness.h"

namespace runtime_test {
namespace {

// A whole-number step and what it gives: a value, or the error it raises.
struct WholeCase {
  // Makes a failing case print its name; the step itself has no readable form.
  friend void PrintTo(const WholeCase& c, std::ostream* os) { *os << c.name; }
  std::string name;
  // Held as a function so that it runs inside Raised; computed while the table is built, an error
  // would escape the test.
  std::function<std::int64_t()> step;
  std::int64_t value;
  int error;  // 0: gives `value`
};

class WholeNumberTest : public ::testing::TestWithParam<WholeCase> {};

TEST_P(WholeNumberTest, GivesTheValueOrRaises) {
  const WholeCase& c = GetParam();
  std::int64_t got = 0;
  // The step stores its result through the reference, since Raised hands back only the error, with
  // number 0 when there was none.
  const forms::RuntimeError e = Raised([&] { got = c.step(); });
  EXPECT_EQ(e.number(), c.error) << e.description();
  // After an expected error there is no result to compare.
  if (c.error == 0) {
    EXPECT_EQ(got, c.value);
  }
}

// Gives and Raises fill the field that does not apply with 0, so a table row states only what
// matters to it.
WholeCase Gives(std::string name, std::function<std::int64_t()> step, std::int64_t value) {
  return {std::move(name), std::move(step), value, 0};
}
WholeCase Raises(std::string name, std::function<std::int64_t()> step, int error) {
  return {std::move(name), std::move(step), 0, error};
}

using forms::err::DivisionByZero;
using forms::err::Overflow;

// A half goes to the even neighbour: 0.5 gives 0, while 1.5 and 2.5 both give 2. Sign makes no
// difference, so -2.5 gives -2, and 2.6 is no half and goes to 3. The float inputs hold their
// halves exactly, so they are true ties.
INSTANTIATE_TEST_SUITE_P(HalfToEven, WholeNumberTest,
                         ::testing::Values(Gives(
                                               "CInt_0_5", [] { return forms::CInt(0.5); }, 0),
                                           Gives(
                                               "CInt_1_5", [] { return forms::CInt(1.5); }, 2),
                                           Gives(
                                               "CInt_2_5", [] { return forms::CInt(2.5); }, 2),
                                           Gives(
                                               "CInt_minus_0_5", [] { return forms::CInt(-0.5); }, 0),
                                           Gives(
                                               "CInt_minus_1_5", [] { return forms::CInt(-1.5); }, -2),
                                           Gives(
                                               "CInt_2_6", [] { return forms::CInt(2.6); }, 3),
                                           Gives(
                                               "CLng_2370_5", [] { return forms::CLng(2370.5f); }, 2370),
                                           Gives(
                                               "CLng_2371_5", [] { return forms::CLng(2371.5f); }, 2372),
                                           Gives(
                                               "CLng_minus_2_5", [] { return forms::CLng(-2.5); }, -2)),
                         [](const auto& info) { return info.param.name; });

// The range is checked after rounding. 32767.4 becomes 32767 and fits, but 32767.5 goes to the
// even 32768 and overflows. At the low end -32768.5 goes to the even -32768 and fits, while
// -32768.6 becomes -32769 and does not. CLng follows the same pattern at the 32-bit limits. NaN
// and infinity have no whole value and raise the same error.
INSTANTIATE_TEST_SUITE_P(
    Limits, WholeNumberTest,
    ::testing::Values(Gives(
                          "CInt_32767_4", [] { return forms::CInt(32767.4); }, 32767),
                      Raises(
                          "CInt_32767_5", [] { return forms::CInt(32767.5); }, Overflow),
                      Gives(
                          "CInt_minus_32768_5", [] { return forms::CInt(-32768.5); }, -32768),
                      Raises(
                          "CInt_minus_32768_6", [] { return forms::CInt(-32768.6); }, Overflow),
                      Raises(
                          "CInt_40000", [] { return forms::CInt(40000); }, Overflow),
                      Raises(
                          "CInt_NaN", [] { return forms::CInt(std::nan("")); }, Overflow),
                      Gives(
                          "CLng_2147483647_4", [] { return forms::CLng(2147483647.4); }, 2147483647),
                      Raises(
                          "CLng_2147483647_5", [] { return forms::CLng(2147483647.5); }, Overflow),
                      Gives(
                          "CLng_minus_2147483648_5", [] { return forms::CLng(-2147483648.5); },
                          std::numeric_limits<std::int32_t>::min()),
                      Raises(
                          "CLng_minus_2147483648_6", [] { return forms::CLng(-2147483648.6); }, Overflow),
                      Raises(
                          "CLng_infinity", [] { return forms::CLng(INFINITY); }, Overflow),
                      Gives(
                          "Int16_32767", [] { return forms::Int16(32767); }, 32767),
                      Raises(
                          "Int16_32768", [] { return forms::Int16(32768); }, Overflow),
                      Gives(
                          "Int16_minus_32768", [] { return forms::Int16(-32768); }, -32768),
                      Raises(
                          "Int16_minus_32769", [] { return forms::Int16(-32769); }, Overflow),
                      Raises(
                          "Int32_2147483648", [] { return forms::Int32(2147483648LL); }, Overflow),
                      Raises(
                          "Int32_minus_2147483649", [] { return forms::Int32(-2147483649LL); }, Overflow)),
    [](const auto& info) { return info.param.name; });

// The quotient is cut towards zero, not rounded down: -401 by 2 is -200.5 and gives -200, and -1
// by 2 gives 0. A zero divisor raises even for 0 by 0. The lowest 32-bit number by -1 would be
// 2147483648, one above the highest, and C++ leaves that plain division undefined, so it has to be
// caught first.
INSTANTIATE_TEST_SUITE_P(
    Division, WholeNumberTest,
    ::testing::Values(Gives(
                          "Minus401By2", [] { return forms::IntDiv(-401, 2); }, -200),
                      Gives(
                          "401By2", [] { return forms::IntDiv(401, 2); }, 200),
                      Gives(
                          "7ByMinus2", [] { return forms::IntDiv(7, -2); }, -3),
                      Gives(
                          "Minus1By2", [] { return forms::IntDiv(-1, 2); }, 0),
                      Raises(
                          "ByZero", [] { return forms::IntDiv(5, 0); }, DivisionByZero),
                      Raises(
                          "ZeroByZero", [] { return forms::IntDiv(0, 0); }, DivisionByZero),
                      Raises(
                          "LowestByMinus1",
                          [] { return forms::IntDiv(std::numeric_limits<std::int32_t>::min(), -1); },
                          Overflow)),
    [](const auto& info) { return info.param.name; });

TEST(DivideTest, RaisesRatherThanGivingAnInfinity) {
  EXPECT_FLOAT_EQ(forms::Divide(7.0f, 2.0f), 3.5f);
  EXPECT_EQ(Raised([] { forms::Divide(7.0f, 0.0f); }).number(), DivisionByZero);
  EXPECT_EQ(Raised([] { forms::Divide(-7.0f, 0.0f); }).number(), DivisionByZero);
  // Zero by zero is an overflow here, unlike in IntDiv, where it counts as division by zero.
  EXPECT_EQ(Raised([] { forms::Divide(0.0f, 0.0f); }).number(), Overflow);
}

struct ColourCase {
  int red, green, blue;
  forms::Color colour;
};

class RgbTest : public ::testing::TestWithParam<ColourCase> {};

// Red 1, green 2 and blue 3 make 0x030201: blue is shifted by 16 bits, green by 8 and red not at
// all.
TEST_P(RgbTest, PutsRedInTheLowByteAndTakesAbove255As255) {
  const ColourCase& c = GetParam();
  EXPECT_EQ(forms::RGB(c.red, c.green, c.blue), c.colour);
}

// Too large a component is held at 255 rather than cut to its low byte: 256 would otherwise turn
// into 0, and 1000 into 232.
INSTANTIATE_TEST_SUITE_P(Colours, RgbTest,
                         ::testing::Values(ColourCase{255, 0, 0, 0x0000FF}, ColourCase{0, 255, 0, 0x00FF00},
                                           ColourCase{0, 0, 255, 0xFF0000}, ColourCase{1, 2, 3, 0x030201},
                                           ColourCase{256, 0, 0, 0x0000FF}, ColourCase{0, 1000, 0, 0x00FF00},
                                           ColourCase{300, 300, 300, 0xFFFFFF}));

TEST(RgbTest, ANegativeComponentIsAnInvalidCall) {
  // -256 is there because its low byte is zero; code that masked before checking the sign would
  // let it through as 0. Only the first triple names its type; the others take it over.
  for (auto [r, g, b] : {std::tuple{-1, 0, 0}, {0, -1, 0}, {0, 0, -256}}) {
    EXPECT_EQ(Raised([&] { forms::RGB(r, g, b); }).number(), forms::err::InvalidCall) << r << g << b;
  }
}

TEST(RgbTest, PaintsThePixelItNames) {
  // Three different values expose a swap of red and blue, and comparing with MakePixel keeps the
  // test free of the pixel's own byte order.
  EXPECT_EQ(forms::ToPixel(forms::RGB(10, 20, 30)), forms::MakePixel(10, 20, 30));
}

}  // namespace
}  // namespace runtime_test
