// The credits roll's load: every frame measures and prints all of its lines, of which only
// the few crossing the picture are visible.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "forms/hosts/freetype/freetype_fonts.h"

namespace forms {
namespace {

constexpr int kLines = 3000;
constexpr int kWidth = 429;
constexpr int kHeight = 277;
const FontFace kFace{"Arial", 16, true, false};

std::vector<std::string> CreditLines() {
  const char* roles[] = {"Lead programmer", "Level design", "Music and sound",
                         "Testing",         "Artwork",      "Special thanks"};
  const char* names[] = {"Ada Kowalczyk",  "Bram van Dijk", "Chloe Martin", "Dario Rossi",
                         "Eira Lindqvist", "Farid Haddad",  "Gwen O'Neill"};
  std::vector<std::string> lines;
  for (int i = 0; i < kLines; ++i) {
    lines.push_back(std::string(roles[i % 6]) + ": " + names[i % 7] + " " + std::to_string(i));
  }
  return lines;
}

struct Roll {
  FreeTypeFontEngine engine;
  std::vector<std::string> lines = CreditLines();
  Bitmap picture{kWidth, kHeight, MakePixel(0, 0, 160)};
  int line_height = engine.Metrics(kFace).height();

  // The first line's top for a frame: the roll scrolls a pixel per frame and about fifteen
  // lines are on the picture at once.
  int Top(int frame) const {
    return kHeight / 2 - (kLines / 2) * line_height - frame % (line_height * 40);
  }

  void Frame(int frame) {
    int y = Top(frame);
    for (const std::string& line : lines) {
      const int width = engine.TextWidth(kFace, line);
      engine.DrawText(picture, picture.bounds(), (kWidth - width) / 2, y, kFace,
                      MakePixel(255, 255, 255), line);
      y += line_height;
    }
  }
};

void BM_CreditsFrame(benchmark::State& state) {
  Roll roll;
  roll.Frame(0);  // glyphs rendered once, as after the roll's first frame
  int frame = 0;
  for (auto _ : state) {
    roll.Frame(frame++);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kLines);
  state.counters["lines/frame"] = kLines;
  state.counters["visible"] = static_cast<double>(kHeight) / roll.line_height;
}
BENCHMARK(BM_CreditsFrame)->Unit(benchmark::kMicrosecond);

void BM_CreditsMeasureOnly(benchmark::State& state) {
  Roll roll;
  roll.Frame(0);
  for (auto _ : state) {
    int total = 0;
    for (const std::string& line : roll.lines) total += roll.engine.TextWidth(kFace, line);
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_CreditsMeasureOnly)->Unit(benchmark::kMicrosecond);

void BM_CreditsOffPictureDrawOnly(benchmark::State& state) {
  Roll roll;
  roll.Frame(0);
  for (auto _ : state) {
    int y = -(kLines + 1) * roll.line_height;  // every line above the picture
    for (const std::string& line : roll.lines) {
      roll.engine.DrawText(roll.picture, roll.picture.bounds(), 0, y, kFace, 0, line);
      y += roll.line_height;
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_CreditsOffPictureDrawOnly)->Unit(benchmark::kMicrosecond);

// A fresh engine's first frame: the fontconfig lookup and every glyph rendered once.
void BM_CreditsFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    Roll roll;
    roll.Frame(0);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CreditsFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace forms

BENCHMARK_MAIN();
