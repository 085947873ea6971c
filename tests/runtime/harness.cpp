/*
 * Runs a forms program without a screen and lets tests read back what it did. A Desk joins a
 * headless host to a runtime and collects each line the runtime records, which the query methods
 * then filter, count or locate. Input goes the other way: the key, close and click helpers queue
 * functions on the host, and these look up their form by name only when they are called. A script
 * can therefore be written before the form it addresses exists.
 */
#include "tests/runtime/harness.h"

#include <unistd.h>

#include <atomic>
#include <fstream>

namespace runtime_test {

namespace fs = std::filesystem;

// Counts bytes, so a letter that takes two bytes in UTF-8 is two cells wide here.
int CellFonts::TextWidth(const forms::FontFace&, std::string_view text) {
  return kAdvance * static_cast<int>(text.size());
}

void CellFonts::DrawText(forms::Bitmap& target, const forms::Rect& clip, int x, int y, const forms::FontFace&,
                         forms::Pixel colour, std::string_view text) {
  // Inks one cell per byte and leaves spaces blank, so tests can predict exactly which pixels hold
  // text.
  for (int i = 0; i < static_cast<int>(text.size()); ++i)
    if (text[i] != ' ') target.fill(Ink(x, y, i), colour, clip);
}

namespace {

fs::path FreshFolder() {
  static std::atomic<int> serial{0};
  // The process id separates test programs running side by side, and the serial separates desks
  // within one program. Clearing the folder first removes leftovers from an earlier process with
  // the same id.
  const fs::path folder = fs::temp_directory_path() /
                          ("runtime_test_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

}  // namespace

Desk::Desk(forms::ScreenInfo screen, std::unique_ptr<forms::FontEngine> fonts)
    : host(screen, FreshFolder().string(), std::move(fonts)), runtime(host, {kTitle, nullptr}) {
  folder_ = host.ExecutableFolder();
  // The recorder keeps a pointer to this Desk, so the object must stay at its address while the
  // runtime can still record.
  runtime.AddRecorder([this](std::int64_t t, const std::string& line) { record_.push_back({t, line}); });
}

Desk::~Desk() {
  std::error_code ignored;
  // The overload with an error code is used because the throwing one could end the program from
  // inside a destructor.
  fs::remove_all(folder_, ignored);
}

fs::path Desk::WriteFile(const std::string& relative, const std::string& bytes) const {
  const fs::path path = folder_ / relative;
  fs::create_directories(path.parent_path());
  // The temporary stream closes at the end of this statement, so the file is complete when the
  // path is returned.
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

std::vector<std::string> Desk::Lines() const {
  std::vector<std::string> out;
  for (const RecordedLine& l : record_)
    if (l.text.rfind("window ", 0) != 0) out.push_back(l.text);
  return out;
}

std::vector<std::string> Desk::LinesStartingWith(std::string_view prefix) const {
  std::vector<std::string> out;
  for (const RecordedLine& l : record_)
    if (l.text.rfind(prefix, 0) == 0) out.push_back(l.text);
  return out;
}

int Desk::Count(std::string_view line) const {
  int n = 0;
  for (const RecordedLine& l : record_) n += l.text == line;
  return n;
}

// The index counts window lines too, so it is good for comparing order but does not index the
// result of Lines. A missing line gives -1.
int Desk::IndexOf(std::string_view line) const {
  for (size_t i = 0; i < record_.size(); ++i)
    if (record_[i].text == line) return static_cast<int>(i);
  return -1;
}

forms::WindowId Desk::WindowOf(const std::string& form) const {
  const forms::Form* f = runtime.FormNamed(form);
  // Zero stands for both a form that is not loaded and one without a window.
  return f ? f->window() : 0;
}

void Desk::KeyCharTo(const std::string& form, std::uint32_t ch) {
  // The form name is copied into the function because the caller's string may be gone when the
  // host calls it.
  host.QueueInput([this, form, ch](forms::InputEvent& e) {
    e = {};
    e.kind = forms::InputEvent::Kind::KeyChar;
    e.window = WindowOf(form);
    e.ch = ch;
    return e.window != 0;
  });
}

void Desk::Close(const std::string& form) {
  host.QueueInput([this, form](forms::InputEvent& e) {
    e = {};
    e.kind = forms::InputEvent::Kind::Close;
    e.window = WindowOf(form);
    return e.window != 0;
  });
}

void Desk::Click(const std::string& form, const std::string& control) { QueueControlClick(host, form, control); }

void QueueControlClick(forms::HeadlessHost& host, const std::string& form, const std::string& control) {
  using Kind = forms::InputEvent::Kind;
  // A click is three separate inputs, and each finds the control again, so a form that moves or
  // closes midway is noticed.
  for (Kind kind : {Kind::MouseMove, Kind::MouseDown, Kind::MouseUp}) {
    host.QueueInput([form, control, kind](forms::InputEvent& e) {
      const forms::Form* f = forms::Runtime::Current().FormNamed(form);
      const forms::Control* c = f ? ControlNamed(*f, control) : nullptr;
      // A control is found only through a form, so once c is set f can be used without its own
      // check.
      if (!c || !f->window()) return false;
      const forms::Rect r = c->ClientRect();
      e = {};
      e.kind = kind;
      e.window = f->window();
      e.x = r.left + r.width / 2;
      e.y = r.top + r.height / 2;
      e.button = kind == Kind::MouseMove ? 0 : forms::kLeftButton;
      // This is the set of buttons held after the event: the left one on the press and none on the
      // release, although the release still names it in button.
      e.buttons = kind == Kind::MouseDown ? forms::kLeftButton : 0;
      return true;
    });
  }
}

forms::Control* ControlNamed(const forms::Form& form, const std::string& name) {
  // With duplicate names the first control in the form's order wins.
  for (forms::Control* c : form.AllControls())
    if (c->name() == name) return c;
  return nullptr;
}

}  // namespace runtime_test
