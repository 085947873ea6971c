#include <cmath>

#include "tools/paint/effects.h"
#include "tools/paint/icons.h"
#include "tools/paint/shapes.h"

namespace paint {

namespace {

constexpr int kBig = 128;  // painted at this size, then reduced

// The flag's cloth ripples: every point is lifted by a wave running along it.
float Wave(float x) { return 9 * std::sin((x - 80) / 44 * 3.14159f * 1.2f); }

Sdf FlagQuarter(float x0, float y0, float x1, float y1) {
  return [=](float x, float y) {
    const float yy = y - Wave(x);
    return RoundBox(x0, y0, x1, y1, 2)(x, yy);
  };
}

Canvas PaintBig(Mask& silhouette) {
  Canvas c(kBig, kBig);
  // The monitor: a light grey case round a dark blue screen, on a short stand.
  const Sdf casing = RoundBox(4, 34, 76, 96, 6);
  const Sdf stand = Or(RoundBox(30, 94, 50, 106, 1), RoundBox(14, 104, 66, 116, 4));
  const Sdf screen = RoundBox(13, 42, 67, 86, 3);
  // The flag, streaming from its own pole beside the monitor.
  const Sdf pole = RoundBox(80, 8, 86, 120, 2);
  const Sdf red = FlagQuarter(86, 14, 104, 38), green = FlagQuarter(106, 14, 124, 38);
  const Sdf blue = FlagQuarter(86, 40, 104, 64), yellow = FlagQuarter(106, 40, 124, 64);
  const Sdf flag = Or(Or(red, green), Or(blue, yellow));
  const Sdf all = Or(Or(casing, stand), Or(pole, flag));
  silhouette = Rasterize(Offset(all, 4), c.bounds());

  c.Paint(silhouette, Rgb(0, 0, 0));
  c.Paint(Rasterize(Or(casing, stand), c.bounds()), Rgb(192, 192, 192));
  c.Paint(Rasterize(Capsule({10, 38}, {72, 38}, 2, 2), c.bounds()), Rgb(255, 255, 255));
  c.Paint(Rasterize(Capsule({72, 40}, {72, 92}, 2, 2), c.bounds()), Rgb(128, 128, 128));
  c.Paint(Rasterize(screen, c.bounds()), Rgb(0, 0, 128));
  c.Paint(Rasterize(Capsule({22, 50}, {36, 50}, 2.5f, 2.5f), c.bounds()), Rgb(0, 128, 128));
  c.Paint(Rasterize(pole, c.bounds()), Rgb(128, 128, 128));
  c.Paint(Rasterize(red, c.bounds()), Rgb(255, 0, 0));
  c.Paint(Rasterize(green, c.bounds()), Rgb(0, 255, 0));
  c.Paint(Rasterize(blue, c.bounds()), Rgb(0, 0, 255));
  c.Paint(Rasterize(yellow, c.bounds()), Rgb(255, 255, 0));
  return c;
}

// Sixteen-colour icons have no smoothing: each pixel takes the colour under its centre.
IndexedIcon Reduce(const Canvas& big, const Mask& silhouette, int size) {
  const int k = kBig / size;
  Canvas small(size, size);
  Mask opaque({0, 0, size, size});
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      small.ref(x, y) = big.at(x * k + k / 2, y * k + k / 2);
      opaque.ref(x, y) = silhouette.at(x * k + k / 2, y * k + k / 2);
    }
  return ToPalette(small, opaque, VgaPalette());
}

}  // namespace

std::vector<IndexedIcon> PaintSystemIcons() {
  Mask silhouette;
  const Canvas big = PaintBig(silhouette);
  return {Reduce(big, silhouette, 16), Reduce(big, silhouette, 32)};
}

}  // namespace paint
