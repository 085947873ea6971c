/*
 * Runs the launcher against a headless host and turns what it did into text that tests can
 * compare. A test first queues waits, input and actions, then calls Run, which plays them and
 * appends each reported line with its time to one event list. The query methods only read that
 * list, so they are useful after Run. The free functions build expected lines, button rectangles
 * and pixel comparisons to hold against the results.
 */
#include "tests/launcher/harness.h"

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "app/launcher.h"
#include "forms/hosts/freetype/freetype_fonts.h"
#include "winapi/winapi.h"

namespace skelder::testing {

namespace fs = std::filesystem;

AppFolder::AppFolder() {
  // mkdtemp overwrites the six X's in place, so the path must sit in a writable string and end
  // with them.
  std::string pattern = (fs::temp_directory_path() / "skelder app XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  path_ = pattern;
  fs::create_directories(fs::path(path_) / "sound");
  fs::create_directories(fs::path(path_) / "data");
  // The launcher only hands the paths on; any bytes do.
  for (const char* name : {"Verrin.wav", "violent.wav", "Click.wav"})
    std::ofstream(fs::path(path_) / "sound" / name, std::ios::binary) << "RIFF" << name;
}

AppFolder::~AppFolder() {
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing, which inside a destructor would
  // end the whole test program.
  fs::remove_all(path_, ec);
}

void AppFolder::Remove(const std::string& relative) const { fs::remove(fs::path(path_) / relative); }

// The host takes the folder's path, so app_ has to stay declared before host_.
LauncherRun::LauncherRun(forms::ScreenInfo screen) : host_(screen, app_.path(), forms::MakeFreeTypeFontEngine()) {
  winapi::ResetBindings();
}

// Bindings are process-wide: a failure one test asked for must not reach the next.
LauncherRun::~LauncherRun() {
  winapi::SetBindingFails("shell32.dll", "ShellExecuteA", false);
  winapi::SetBindingFails("winmm.dll", "sndPlaySoundA", false);
  winapi::ResetBindings();
}

void LauncherRun::Mark(const std::string& name) {
  // The mark is queued like any other step and gets its time when the script reaches it, not when
  // Mark is called. The name is copied into the action because the caller's string may be gone by
  // then.
  At([this, name] { events_.push_back({host_.Now(), "mark " + name}); });
}

int LauncherRun::Run() {
  // Marks and launcher lines go into the same list, so their order there is the order in which
  // they happened.
  return RunLauncher(host_, [this](std::int64_t t, const std::string& line) { events_.push_back({t, line}); });
}

std::vector<std::string> LauncherRun::Timed() const {
  std::vector<std::string> out;
  for (const Event& e : events_) out.push_back(std::to_string(e.time) + " " + e.line);
  return out;
}

std::vector<std::string> LauncherRun::Timeline() const {
  std::vector<std::string> out;
  for (const Event& e : events_)
    if (e.line.rfind("load ", 0) == 0 || e.line.rfind("show ", 0) == 0 || e.line.rfind("unload ", 0) == 0 ||
        e.line == "end")
      out.push_back(std::to_string(e.time) + " " + e.line);
  return out;
}

// Returns the lines without their times. The result is empty when `from` was never marked, and
// runs to the end of the record when `to` is empty or never marked. `from` is tested first, so
// giving the same name twice does not close the range.
std::vector<std::string> LauncherRun::Between(const std::string& from, const std::string& to,
                                              const std::vector<std::string>& prefixes) const {
  std::vector<std::string> out;
  bool inside = false;
  for (const Event& e : events_) {
    if (e.line == "mark " + from) {
      inside = true;
      continue;
    }
    if (!inside) continue;
    if (!to.empty() && e.line == "mark " + to) break;
    // Marks inside the range are left out even when no prefixes are given.
    if (e.line.rfind("mark ", 0) == 0) continue;
    bool wanted = prefixes.empty();
    for (const std::string& p : prefixes) wanted = wanted || e.line.rfind(p, 0) == 0;
    if (wanted) out.push_back(e.line);
  }
  return out;
}

int LauncherRun::Count(const std::string& line) const {
  int n = 0;
  for (const Event& e : events_) n += e.line == line;
  return n;
}

int LauncherRun::IndexOf(const std::string& line) const {
  for (size_t i = 0; i < events_.size(); ++i)
    if (events_[i].line == line) return static_cast<int>(i);
  return -1;
}

std::string Recorded(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    // Each backslash doubles, so \sound\Click.wav is recorded as "\\sound\\Click.wav", quotes
    // included.
    if (c == '\\' || c == '"') out += '\\';
    out += c;
  }
  return out + "\"";
}

std::string SoundLine(const std::string& folder, std::string_view cue, bool found) {
  // The cue brings its own leading backslash, so folder and cue are joined with nothing between
  // them.
  return "sound " + Recorded(folder + std::string(cue)) + (found ? " default=no" : " default=yes");
}

forms::Rect FaceRect(const Button& b, int twips_per_pixel) {
  // Only the position depends on the scale; the size stays in pixels. Image1 at 2880, 2520 twips
  // lands at 192, 168 with 15 twips per pixel and at 240, 210 with 12.
  return {b.left_twips / twips_per_pixel, b.top_twips / twips_per_pixel, 102, 20};
}

const Button& ButtonNamed(std::string_view name) {
  for (const Button& b : kButtons)
    if (name == b.name) return b;
  // An unknown name throws, as there is no button to return a reference to.
  throw std::invalid_argument("no button " + std::string(name));
}

std::string Differences(const forms::Bitmap& image, const forms::Rect& area,
                        const std::function<forms::Pixel(int x, int y)>& expected) {
  // This keeps the pixel reads below inside the image, and makes a screenshot that was never taken
  // fail with a message.
  if (area.intersect(image.bounds()) != area) return "the area lies beyond the image";
  long differing = 0;
  std::string first;
  for (int y = area.top; y < area.bottom(); ++y)
    for (int x = area.left; x < area.right(); ++x) {
      // Colour alone: decoded pictures carry an opaque alpha byte that fills do not.
      const forms::Pixel want = expected(x, y) & 0xFFFFFF, got = image.at(x, y) & 0xFFFFFF;
      if (want == got) continue;
      // Only the first mismatch, going row by row from the top, is put into words; the count goes
      // on for the rest.
      if (differing++ == 0) {
        char text[96];
        std::snprintf(text, sizeof text, "(%d, %d) is %06X, expected %06X", x, y, got, want);
        first = text;
      }
    }
  return differing == 0 ? "" : first + "; " + std::to_string(differing) + " pixels differ";
}

void KeepShot(const forms::Bitmap& shot, const std::string& name) {
  const char* dir = std::getenv("LAUNCHER_TEST_SHOTS");
  // An empty variable counts as unset, and an empty shot writes no file.
  if (!dir || !*dir || shot.empty()) return;
  fs::create_directories(dir);
  forms::WritePng(shot, (fs::path(dir) / (name + ".png")).string());
}

}  // namespace skelder::testing
