// What the credits tests share: credits.txt written for a run, the roll loaded on a desk whose
// letters are solid cells (so that a line's colour and place can be read off its pixels), and
// clicks on the roll's controls in a launcher run.
#pragma once

#include <string>

#include "credits/frmCredits.h"
#include "forms/bitmap.h"
#include "forms/color.h"
#include "forms/hosts/headless/headless_host.h"
#include "tests/runtime/harness.h"

namespace skelder::credits_test {

// "Line 1" to "Line `count`", each ended by CR LF.
std::string NumberedLines(int count);

// Writes credits.txt into `folder`, the program's folder.
void WriteCredits(const std::string& folder, const std::string& bytes);

// A credits window loaded from `credits` outside any event loop, its handlers called by the test.
class LoadedRoll {
 public:
  explicit LoadedRoll(const std::string& credits, forms::ScreenInfo screen = {{640, 480}, 15});

  frmCredits& roll() { return *roll_; }
  runtime_test::Desk& desk() { return desk_; }
  bool Loaded() const { return desk_.runtime.IsLoaded<frmCredits>(); }

  // Sets the offset so that line `line` stands at `y` on the next tick, and gives that tick.
  void TickWithLineAt(int line, int y);

  // The middle of the ink of a one-letter line whose cell starts at row `y`, on picOut.
  forms::Pixel InkAt(int y) const;
  // picOut as it shows the last frame.
  const forms::Bitmap& Shown() const { return roll_->picOut.pixels(); }
  const forms::Bitmap& Backdrop() const { return roll_->picBackBuffer.pixels(); }

 private:
  runtime_test::Desk desk_;
  frmCredits* roll_;
};

// The middle column of a one-letter line, on picBuffer and picOut at 15 twips per pixel.
inline constexpr int kInkColumn = 214;

// Queues the platform's request to close the loaded window `form` (its close box).
void CloseWindow(forms::HeadlessHost& host, const std::string& form);

// The pixel a colour of three components paints.
inline forms::Pixel Colour(int red, int green, int blue) { return forms::ToPixel(forms::RGB(red, green, blue)); }

}  // namespace skelder::credits_test
