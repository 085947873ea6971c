// One tick of the credits roll with the most lines credits.txt may hold, on the headless host
// with the FreeType fonts. The timer asks for a tick every 5 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "credits/frmCredits.h"
#include "forms/hosts/freetype/freetype_fonts.h"
#include "forms/hosts/headless/headless_host.h"
#include "forms/runtime.h"

namespace skelder {
namespace {

constexpr int kLines = 3000;

std::string Credits() {
  const char* roles[] = {"Lead programmer", "Level design", "Music and sound", "Testing", "Artwork", "Special thanks"};
  const char* names[] = {"Ada Kowalczyk", "Bram van Dijk", "Chloe Martin", "Dario Rossi",
                         "Eira Lindqvist", "Farid Haddad", "Gwen O'Neill"};
  std::string text;
  for (int i = 0; i < kLines; ++i) text += std::string(roles[i % 6]) + ": " + names[i % 7] + "\r\n";
  return text;
}

struct Folder {
  Folder() {
    std::filesystem::create_directories(path);
    std::ofstream(path / "credits.txt", std::ios::binary) << Credits();
  }
  ~Folder() { std::filesystem::remove_all(path); }
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("bench_credits_" + std::to_string(::getpid()));
};

// The roll mid-way: lines above, on and below the surface, as most ticks of a long roll find it.
void BM_CreditsTick(benchmark::State& state) {
  Folder folder;
  forms::HeadlessHost host({{640, 480}, 15}, folder.path.string(), forms::MakeFreeTypeFontEngine());
  forms::Runtime runtime(host, {"Skelder 3D", nullptr});
  // Shown, so that each tick's refresh also paints the window and hands it to the host.
  runtime.Show<frmCredits>();
  frmCredits& roll = *runtime.Instance<frmCredits>();
  const std::int32_t middle = 277 - 18 * (kLines / 2);
  roll.ScrollOffset = middle;
  roll.ReDrawTimer_Timer();  // glyphs rendered once, as after the roll's first frame
  for (auto _ : state) {
    if (roll.ScrollOffset < middle - 18 * 200) roll.ScrollOffset = middle;
    roll.ReDrawTimer_Timer();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kLines);
  state.counters["lines"] = roll.LineCount;
}
BENCHMARK(BM_CreditsTick)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace skelder

BENCHMARK_MAIN();
