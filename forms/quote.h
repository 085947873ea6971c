// Texts in the record of what happened: double-quoted, with quotes, backslashes and line ends
// escaped so that one event stays on one line.
#pragma once

#include <string>
#include <string_view>

namespace forms {

inline std::string Quote(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
  return out + "\"";
}

}  // namespace forms
