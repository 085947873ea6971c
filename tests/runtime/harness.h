// A headless desk for runtime tests: a screen, a virtual clock, a script of input and the
// record of what the runtime did, read back as lines.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "forms/error.h"
#include "forms/font.h"
#include "forms/form.h"
#include "forms/hosts/headless/headless_host.h"
#include "forms/runtime.h"

namespace runtime_test {

inline constexpr const char* kTitle = "Skelder 3D";

// Every letter sits in a fixed cell; its ink leaves the cell's first column and first row bare,
// so a test can tell the cell's top-left from the ink and the ink from the background.
class CellFonts : public forms::FontEngine {
 public:
  static constexpr int kAdvance = 6;
  static constexpr int kAscent = 9;
  static constexpr int kDescent = 3;
  static constexpr int kHeight = kAscent + kDescent;
  // The ink of the letter at `index` in a text whose cell starts at (x, y).
  static forms::Rect Ink(int x, int y, int index) { return {x + index * kAdvance + 1, y + 1, 4, 9}; }

  forms::TextMetrics Metrics(const forms::FontFace&) override { return {kAscent, kDescent}; }
  int TextWidth(const forms::FontFace&, std::string_view text) override;
  void DrawText(forms::Bitmap& target, const forms::Rect& clip, int x, int y, const forms::FontFace& face,
                forms::Pixel colour, std::string_view text) override;
};

struct RecordedLine {
  std::int64_t time_ms;
  std::string text;
};

class Desk {
  // Declared first so that they outlive the runtime, which may record while it winds down.
  std::filesystem::path folder_;
  std::vector<RecordedLine> record_;

 public:
  explicit Desk(forms::ScreenInfo screen = {{640, 480}, 15},
                std::unique_ptr<forms::FontEngine> fonts = std::make_unique<CellFonts>());
  ~Desk();

  forms::HeadlessHost host;
  forms::Runtime runtime;

  // The folder the program runs from, made empty for this desk and removed with it.
  const std::filesystem::path& folder() const { return folder_; }
  // Writes `bytes` to `relative` under folder(), making its folders.
  std::filesystem::path WriteFile(const std::string& relative, const std::string& bytes) const;

  // --- the record ---
  const std::vector<RecordedLine>& record() const { return record_; }
  // Every line but the window placements, which most scenarios do not look at.
  std::vector<std::string> Lines() const;
  std::vector<std::string> LinesStartingWith(std::string_view prefix) const;
  int Count(std::string_view line) const;
  // Where `line` first stands in the record; -1 when it never does.
  int IndexOf(std::string_view line) const;

  // --- the script; names are resolved when the step is reached ---
  void Wait(std::int64_t ms) { host.QueueWait(ms); }
  void Key(const std::string& name) { host.QueueKey(name); }
  void KeyCharTo(const std::string& form, std::uint32_t ch);
  void Close(const std::string& form);
  // Moves to the middle of the named control, presses and releases the left button there.
  void Click(const std::string& form, const std::string& control);
  void At(std::function<void()> action) { host.QueueAction(std::move(action)); }

  // The host's window of a loaded form, 0 when it is not shown.
  forms::WindowId WindowOf(const std::string& form) const;
};

// A window that notes what its handlers did in the runtime's record, as "NAME: WHAT".
class NotingForm : public forms::Form {
 public:
  using Form::Form;
  void Note(const std::string& what) { runtime().Record(name() + ": " + what); }
};

// The error `step` raises; number 0 when it raises none.
template <class Step>
forms::RuntimeError Raised(Step&& step) {
  try {
    step();
  } catch (const forms::RuntimeError& e) {
    return e;
  }
  return {0, "nothing raised"};
}

// Queues a left click in the middle of `control` of the window `form`, both found by name when
// the step is reached.
void QueueControlClick(forms::HeadlessHost& host, const std::string& form, const std::string& control);

// The control of `form` called `name`, or nullptr.
forms::Control* ControlNamed(const forms::Form& form, const std::string& name);

}  // namespace runtime_test
