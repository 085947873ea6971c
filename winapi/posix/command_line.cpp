/*
 * Splits a command line in one pass, building each argument from runs of backslashes, quotes and
 * plain characters.
 */
#include "winapi/posix/command_line.h"

namespace forms {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::vector<std::string> SplitParameters(std::string_view line) {
  std::vector<std::string> arguments;
  size_t i = 0;
  bool in_quotes = false;
  for (;;) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    if (i == line.size()) break;
    std::string argument;
    for (;;) {
      size_t slashes = 0;
      while (i < line.size() && line[i] == '\\') ++slashes, ++i;
      bool literal = true;
      if (i < line.size() && line[i] == '"') {
        // An odd count makes the quote literal: three backslashes and a quote give one backslash
        // and a quote.
        if (slashes % 2 == 0) {
          if (in_quotes && i + 1 < line.size() && line[i + 1] == '"') {
            // Steps over the first quote of the pair; the second is then added as a literal.
            ++i;
          } else {
            literal = false;
            in_quotes = !in_quotes;
          }
        }
        slashes /= 2;
      }
      argument.append(slashes, '\\');
      // The end of the line also closes an open quote.
      if (i == line.size() || (!in_quotes && IsBlank(line[i]))) break;
      if (literal) argument += line[i];
      ++i;
    }
    arguments.push_back(std::move(argument));
  }
  return arguments;
}

}  // namespace forms
