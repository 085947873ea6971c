// A font engine with fixed cells: every letter a solid box, every call remembered.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "forms/font.h"

namespace forms::look::testing {

class BoxFont : public FontEngine {
 public:
  // With these a caption's size can be worked out by hand: "Box" is 3 x 6 = 18 wide and 12 high.
  static constexpr int kAdvance = 6;
  static constexpr int kAscent = 9;
  static constexpr int kDescent = 3;
  static constexpr int kHeight = kAscent + kDescent;

  struct Call {
    int x = 0;
    int y = 0;
    Pixel colour = 0;
    std::string text;
    FontFace face;
  };
  // In drawing order and not cleared between draws.
  std::vector<Call> calls;

  // Counts UTF-8 characters by skipping continuation bytes (10xxxxxx), so a two-byte letter counts
  // once.
  static int Letters(std::string_view text) {
    int n = 0;
    for (char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
  }

  TextMetrics Metrics(const FontFace&) override { return {kAscent, kDescent}; }
  int TextWidth(const FontFace&, std::string_view text) override { return kAdvance * Letters(text); }
  void DrawText(Bitmap& target, const Rect& clip, int x, int y, const FontFace& face, Pixel colour,
                std::string_view text) override {
    // Recorded before clipping, so text that is cut away entirely still counts as a call.
    calls.push_back({x, y, colour, std::string(text), face});
    // Each box is 5 wide in a cell of 6, leaving a blank column between letters; y is the top of
    // the cell.
    for (int i = 0; i < Letters(text); ++i) target.fill({x + i * kAdvance, y, kAdvance - 1, kHeight}, colour, clip);
  }
};

}  // namespace forms::look::testing
