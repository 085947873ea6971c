// Replay scripts: one step a line.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace skelder::replay {

struct Step {
  enum class Kind { Wait, Key, Move, Click, Close, Shot, BindOk } kind;
  std::int64_t ms = 0;
  int x = 0;
  int y = 0;
  std::string text;  // key name, window, shot name, library:routine
  int line = 0;
};

class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws ScriptError naming the line of the first malformed step.
std::vector<Step> ParseScript(const std::string& text);

}  // namespace skelder::replay
