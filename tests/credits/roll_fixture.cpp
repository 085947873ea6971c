/*
 * Writes credits.txt, loads the roll on a desk and drives it tick by tick without an event loop.
 * The file has to be in place before the load, which reads it; after that a test sets the offset,
 * gives a tick and reads pixels off picOut.
 */
#include "tests/credits/roll_fixture.h"

#include <filesystem>
#include <fstream>

#include "forms/runtime.h"

namespace skelder::credits_test {

std::string NumberedLines(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += "Line " + std::to_string(i) + "\r\n";
  return text;
}

void WriteCredits(const std::string& folder, const std::string& bytes) {
  std::ofstream(std::filesystem::path(folder) / "credits.txt", std::ios::binary | std::ios::trunc) << bytes;
}

LoadedRoll::LoadedRoll(const std::string& credits, forms::ScreenInfo screen) : desk_(screen) {
  desk_.WriteFile("credits.txt", credits);
  roll_ = &desk_.runtime.Load<frmCredits>();
}

void LoadedRoll::TickWithLineAt(int line, int y) {
  roll_->ScrollOffset = y - 18 * line;
  roll_->ReDrawTimer_Timer();
}

forms::Pixel LoadedRoll::InkAt(int y) const {
  // A solid cell's ink covers rows y + 1 to y + 9.
  return Shown().at(kInkColumn, y + 5);
}

void CloseWindow(forms::HeadlessHost& host, const std::string& form) {
  // The form is looked up when the host takes the input, not when it is queued, so the name is
  // captured by value.
  host.QueueInput([form](forms::InputEvent& e) {
    const forms::Form* f = forms::Runtime::Current().FormNamed(form);
    if (!f || !f->window()) return false;
    e = {};
    e.kind = forms::InputEvent::Kind::Close;
    e.window = f->window();
    return true;
  });
}

}  // namespace skelder::credits_test
