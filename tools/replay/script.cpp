/*
 * Turns the text of a replay script into a list of steps, one for each line that is neither blank
 * nor a comment. ParseScript reads the command word, lets it choose which operands to read, and
 * uses the helpers to check them and to see that nothing follows. The first bad line throws, so
 * the caller gets the complete list or none of it.
 */
#include "tools/replay/script.h"

#include <cctype>
#include <sstream>

namespace skelder::replay {

namespace {

// The whole word has to be the number: for "12ms" stoll uses 2 of 4 characters, so the answer is
// false. A value too large for long long throws inside and also gives false.
bool ReadNumber(std::istringstream& in, long long& out) {
  std::string word;
  if (!(in >> word)) return false;
  try {
    size_t used = 0;
    out = std::stoll(word, &used);
    return used == word.size();
  } catch (const std::exception&) {
    return false;
  }
}

bool AtEnd(std::istringstream& in) {
  std::string rest;
  return !(in >> rest);
}

// The name becomes part of a file name, so slashes and the folder names "." and ".." are refused.
bool ValidName(const std::string& s) {
  for (char c : s)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.')) return false;
  return !s.empty() && s != "." && s != "..";
}

}  // namespace

std::vector<Step> ParseScript(const std::string& text) {
  std::vector<Step> steps;
  std::istringstream lines(text);
  std::string raw;
  int number = 0;
  while (std::getline(lines, raw)) {
    ++number;
    // getline strips only the '\n', so a script with CRLF line ends still carries a '\r' here.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    std::istringstream in(raw);
    std::string word;
    if (!(in >> word) || word[0] == '#') continue;
    Step s{};
    s.line = number;
    long long a = 0, b = 0;
    bool ok = false;
    if (word == "wait") {
      s.kind = Step::Kind::Wait;
      ok = ReadNumber(in, a) && a >= 0 && AtEnd(in);
      s.ms = a;
    } else if (word == "move" || word == "click") {
      s.kind = word == "move" ? Step::Kind::Move : Step::Kind::Click;
      ok = ReadNumber(in, a) && ReadNumber(in, b) && AtEnd(in);
      s.x = static_cast<int>(a);
      s.y = static_cast<int>(b);
    } else if (word == "key" || word == "close" || word == "shot" || word == "bind-ok") {
      s.kind = word == "key"     ? Step::Kind::Key
               : word == "close" ? Step::Kind::Close
               : word == "shot"  ? Step::Kind::Shot
                                 : Step::Kind::BindOk;
      // The operand is a single word: "close Main Form" fails at AtEnd because "Form" is left
      // over.
      ok = static_cast<bool>(in >> s.text) && AtEnd(in);
      if (ok && s.kind == Step::Kind::Shot) ok = ValidName(s.text);
      if (ok && s.kind == Step::Kind::BindOk) ok = s.text.find(':') != std::string::npos;
    } else {
      throw ScriptError("line " + std::to_string(number) + ": unknown step '" + word + "'");
    }
    if (!ok) throw ScriptError("line " + std::to_string(number) + ": malformed step: " + raw);
    steps.push_back(s);
  }
  return steps;
}

}  // namespace skelder::replay
