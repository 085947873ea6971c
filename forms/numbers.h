// Whole numbers as the program's arithmetic has them: conversions round half to even and raise
// Overflow outside the target's range; whole-number division truncates.
#pragma once

#include <cstdint>

namespace forms {

double RoundHalfEven(double value);

std::int16_t CInt(double value);   // 16-bit
std::int32_t CLng(double value);   // 32-bit

// Results of 16- and 32-bit arithmetic, checked for Overflow.
std::int16_t Int16(std::int64_t value);
std::int32_t Int32(std::int64_t value);

// Whole-number division, truncating toward zero; Division by zero raised.
std::int32_t IntDiv(std::int32_t dividend, std::int32_t divisor);

// A single-precision division, raising Division by zero (and Overflow for 0 / 0) as the program's
// arithmetic does rather than giving an infinity.
float Divide(float dividend, float divisor);

}  // namespace forms
