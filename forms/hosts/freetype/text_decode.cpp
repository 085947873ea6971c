/*
 * Decodes one character that starts with a byte of 0x80 or above, the case NextCodePoint hands
 * over. The lead byte sets the sequence length and the range of the second byte; a sequence that
 * fails falls back to a single Windows-1252 character.
 */
#include "forms/hosts/freetype/text_decode.h"

#include <array>

namespace forms {
namespace {

// 0x80-0x9F; the five bytes Windows leaves undefined keep their own value, as
// MultiByteToWideChar does.
constexpr std::array<char32_t, 32> kWindows1252 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

bool Continuation(unsigned char b) { return (b & 0xC0) == 0x80; }

}  // namespace

char32_t DecodeMultiByte(std::string_view text, size_t& pos) {
  const auto at = [&](size_t i) { return static_cast<unsigned char>(text[pos + i]); };
  const unsigned char lead = at(0);
  const size_t left = text.size() - pos;

  int length = 0;
  unsigned char low = 0x80;  // bounds of the second byte rule out overlong forms and surrogates
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  }

  // The length test comes before at(1), so a sequence cut off by the end of the text is never read
  // past it.
  bool valid = length > 0 && left >= static_cast<size_t>(length) && at(1) >= low && at(1) <= high;
  for (int i = 2; valid && i < length; ++i) valid = Continuation(at(i));
  if (!valid) {
    // Only the lead byte is consumed, so the bytes after it are decoded afresh.
    ++pos;
    return lead < 0xA0 ? kWindows1252[lead - 0x80] : lead;
  }

  // The mask keeps the lead's payload bits: for E2 82 AC it is 0x0F, leaving 2, and the two
  // following bytes make it 0x82 and then 0x20AC.
  char32_t code = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) code = (code << 6) | (at(i) & 0x3F);
  pos += length;
  return code;
}

}  // namespace forms
