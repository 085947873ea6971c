// What one Present costs on a real X server: the full-screen menu and the credits roll's window,
// which the runtime presents every 5 ms. Run under run_under_xvfb.sh.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "forms/hosts/sdl/sdl_host.h"

namespace {

void Present(benchmark::State& state, forms::Rect outer) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) {
    state.SkipWithError("no DISPLAY");
    return;
  }
  forms::SdlHost host;
  forms::WindowSpec spec;
  spec.title_bar = false;
  spec.border = forms::BorderStyle::None;
  spec.outer = spec.client = outer;
  const forms::WindowId id = host.OpenWindow(spec);
  forms::Bitmap image(outer.width, outer.height);
  int frame = 0;
  for (auto _ : state) {
    image.fill({0, frame % outer.height, outer.width, 1}, forms::MakePixel(frame, 255 - frame, 0));
    host.Present(id, image, image.bounds());
    ++frame;
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(outer.width) * outer.height * 4);
}

void BM_PresentFullScreen(benchmark::State& state) { Present(state, {0, 0, 1024, 768}); }
void BM_PresentCreditsWindow(benchmark::State& state) { Present(state, {300, 200, 400, 300}); }

BENCHMARK(BM_PresentFullScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PresentCreditsWindow)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
