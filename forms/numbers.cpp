/*
 * Converts and divides numbers, raising a runtime error where plain C++ would overflow or divide
 * by zero. Floating-point input is rounded before its range is checked, while integer results
 * arrive in 64 bits and are checked before narrowing.
 */
#include "forms/numbers.h"

#include <cmath>
#include <limits>

#include "forms/error.h"

namespace forms {

double RoundHalfEven(double value) { return std::nearbyint(value); }  // default mode: to even

namespace {

template <class T>
T Convert(double value) {
  // NaN compares false with both limits, so the range test would let it through.
  if (std::isnan(value)) Raise(err::Overflow);
  const double r = RoundHalfEven(value);
  // Testing the rounded value matters at the edge: for 16 bits 32767.4 becomes 32767 and passes,
  // while 32767.5 becomes 32768 and raises.
  if (r < std::numeric_limits<T>::min() || r > std::numeric_limits<T>::max()) Raise(err::Overflow);
  return static_cast<T>(r);
}

template <class T>
T Check(std::int64_t value) {
  if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max())
    Raise(err::Overflow);
  return static_cast<T>(value);
}

}  // namespace

std::int16_t CInt(double value) { return Convert<std::int16_t>(value); }
std::int32_t CLng(double value) { return Convert<std::int32_t>(value); }
std::int16_t Int16(std::int64_t value) { return Check<std::int16_t>(value); }
std::int32_t Int32(std::int64_t value) { return Check<std::int32_t>(value); }

std::int32_t IntDiv(std::int32_t dividend, std::int32_t divisor) {
  if (divisor == 0) Raise(err::DivisionByZero);
  // Widened because the lowest 32-bit value divided by -1 gives 2147483648, which Int32 then
  // reports as Overflow.
  return Int32(static_cast<std::int64_t>(dividend) / divisor);
}

float Divide(float dividend, float divisor) {
  if (divisor == 0.0f) Raise(dividend == 0.0f ? err::Overflow : err::DivisionByZero);
  return dividend / divisor;
}

}  // namespace forms
