// The launcher run on the headless host from a script, with what it recorded kept for the test.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/pictures.h"
#include "forms/bitmap.h"
#include "forms/hosts/headless/headless_host.h"

namespace skelder::testing {

// A fresh folder laid out as an installed launcher: the three sound cues and the engine's
// folder. Its name holds a blank, as "Program Files" does.
class AppFolder {
 public:
  AppFolder();
  ~AppFolder();
  AppFolder(const AppFolder&) = delete;
  AppFolder& operator=(const AppFolder&) = delete;

  const std::string& path() const { return path_; }
  void Remove(const std::string& relative) const;

 private:
  std::string path_;
};

struct Event {
  std::int64_t time;
  std::string line;
};

class LauncherRun {
 public:
  explicit LauncherRun(forms::ScreenInfo screen = {{640, 480}, 15});
  ~LauncherRun();

  forms::HeadlessHost& host() { return host_; }
  const AppFolder& app() const { return app_; }
  const std::string& folder() const { return app_.path(); }

  void Wait(std::int64_t ms) { host_.QueueWait(ms); }
  void Key(const std::string& name) { host_.QueueKey(name); }
  void Click(int x, int y) { host_.QueueClick(x, y); }
  void At(std::function<void()> action) { host_.QueueAction(std::move(action)); }
  // A line "mark NAME" in the record, so that a test can look at what one step did.
  void Mark(const std::string& name);

  int Run();

  const std::vector<Event>& events() const { return events_; }
  // Every line as "TIME LINE".
  std::vector<std::string> Timed() const;
  // The windows' comings and goings and the end, as "TIME LINE".
  std::vector<std::string> Timeline() const;
  // The lines after mark `from` up to mark `to` (or the end), those starting with one of
  // `prefixes` (all when empty).
  std::vector<std::string> Between(const std::string& from, const std::string& to,
                                   const std::vector<std::string>& prefixes = {}) const;
  int Count(const std::string& line) const;
  // Index of the first line equal to `line`, -1 when none.
  int IndexOf(const std::string& line) const;

 private:
  AppFolder app_;
  forms::HeadlessHost host_;
  std::vector<Event> events_;
};

// A text as the record quotes it: in double quotes, backslashes and quotes escaped.
std::string Recorded(std::string_view text);

// The record's line for a sound cue of `folder` ("\sound\Click.wav").
std::string SoundLine(const std::string& folder, std::string_view cue, bool found = true);

// The menu's buttons: stored left and top in twips and the face each shows.
struct Button {
  const char* name;
  int left_twips;
  int top_twips;
  const forms::Picture* face;
};
inline constexpr Button kButtons[] = {
    {"Image1", 2880, 2520, &assets::kButtonPlay},    {"Image2", 5760, 2520, &assets::kButtonWebSite},
    {"Image3", 2880, 3480, &assets::kButtonAbout},   {"Image4", 2880, 3000, &assets::kButtonCredits},
    {"Image5", 5760, 3000, &assets::kButtonEmail},   {"Image6", 5760, 3480, &assets::kButtonRequirements},
    {"Image7", 4320, 4200, &assets::kButtonQuit},
};
// The face's pixels in the menu's client area: the twips taken at `twips_per_pixel`, 102 by 20.
forms::Rect FaceRect(const Button& b, int twips_per_pixel);
const Button& ButtonNamed(std::string_view name);

// Empty when every pixel of `area` in `image` has the colour `expected` gives for it; otherwise the
// first that is not and how many differ.
std::string Differences(const forms::Bitmap& image, const forms::Rect& area,
                        const std::function<forms::Pixel(int x, int y)>& expected);

// Saves `shot` under $LAUNCHER_TEST_SHOTS when it is set, for a person to look at.
void KeepShot(const forms::Bitmap& shot, const std::string& name);

}  // namespace skelder::testing
