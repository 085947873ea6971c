// Reading texts: UTF-8 where it is well formed, Windows-1252 byte by byte where it is not,
// since most of the launcher's files were written as 8-bit text.
#pragma once

#include <cstddef>
#include <string_view>

namespace forms {

char32_t DecodeMultiByte(std::string_view text, size_t& pos);

// The code point starting at text[pos] (pos < text.size()); moves pos past it.
inline char32_t NextCodePoint(std::string_view text, size_t& pos) {
  const auto byte = static_cast<unsigned char>(text[pos]);
  if (byte < 0x80) {
    ++pos;
    return byte;
  }
  return DecodeMultiByte(text, pos);
}

}  // namespace forms
