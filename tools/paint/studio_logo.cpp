#include <cmath>

#include "tools/paint/creatures.h"
#include "tools/paint/effects.h"
#include "tools/paint/noise.h"
#include "tools/paint/pictures.h"
#include "tools/paint/shapes.h"
#include "tools/paint/text.h"

namespace paint {

namespace {

constexpr int kWidth = 202, kHeight = 192;

// Oiled leather: warm in the middle, near black at the edges, with pores and scuffs.
void PaintLeather(Canvas& c) {
  c.ForEach([](int x, int y, Color& p) {
    const float dx = (x - 101) / 120.0f, dy = (y - 86) / 110.0f;
    const float d = std::sqrt(dx * dx + dy * dy);
    const float mottle = Fbm(x / 18.0f, y / 18.0f, 4, 11);
    const float pores = Fbm(x / 2.2f, y / 2.2f, 2, 12);
    const float scuff = Ridged(x / 40.0f, y / 25.0f, 3, 13);
    Color base = Ramp({{0.0f, Rgb(108, 60, 30)}, {0.55f, Rgb(74, 38, 18)}, {1.0f, Rgb(24, 11, 5)}}, d);
    p = base * (0.82f + 0.3f * mottle) * (0.93f + 0.12f * pores) + Rgb(60, 35, 15) * (0.25f * scuff);
  });
}

void PaintBorder(Canvas& c) {
  // A pressed-in double rule, lit from the upper left.
  const Sdf outer = Minus(RoundBox(4, 4, kWidth - 5, kHeight - 6, 6), RoundBox(6, 6, kWidth - 7, kHeight - 8, 5));
  const Sdf inner = Minus(RoundBox(9, 9, kWidth - 10, kHeight - 11, 4), RoundBox(10, 10, kWidth - 11, kHeight - 12, 3));
  const Mask groove = Union(Rasterize(outer, c.bounds()), Rasterize(inner, c.bounds()));
  c.Paint(Shift(groove, 1, 1), Rgb(170, 110, 60), 0.35f);
  c.Paint(groove, Rgb(20, 8, 3), 0.75f);
}

void PaintName(Canvas& c) {
  Font big({Face::SerifBold, 47, false, 0.9f, 1.0f});
  Font small({Face::SerifBold, 15, false, 1.0f, 6.0f});
  const Mask name = Text(big, "VERRIN", 101, 150, Align::Center);
  const Mask studios = Text(small, "STUDIOS", 104, 174, Align::Center);
  PaintShadow(c, name, 2, 3, 3, 0.8f);
  c.Paint(Dilate(name, 1.2f), Rgb(25, 10, 4), 0.9f);
  PaintBevel(c, name, Rgb(236, 234, 228), 2.0f, 0.6f, 0.55f);
  PaintShadow(c, studios, 1, 2, 2, 0.7f);
  c.Paint(studios, Rgb(240, 232, 215));
  // Thin rules either side of the second line.
  for (int side : {-1, 1}) {
    const float x0 = side < 0 ? 22 : 148, x1 = side < 0 ? 54 : 180;
    c.Paint(Rasterize(Capsule({x0, 169}, {x1, 169}, 0.7f, 0.7f), c.bounds()), Rgb(225, 210, 185), 0.9f);
  }
}

}  // namespace

Canvas PaintStudioLogo() {
  Canvas c(kWidth, kHeight);
  PaintLeather(c);
  PaintBorder(c);
  // A dim red light behind the heads so their horns stand out from the leather.
  const Mask halo = Blur(Rasterize(Ellipse({101, 60}, 80, 40), c.bounds()), 18);
  c.Add(halo, Rgb(70, 14, 6));
  HeadStyle st;
  st.horn = Rgb(232, 200, 138);
  st.horn_reach = 0.9f;
  st.horn_curl = 0.5f;
  PaintHornedHead(c, {55, 68}, 1.12f, st);
  PaintHornedHead(c, {147, 68}, 1.12f, st);
  PaintName(c);
  Grain(c, c.bounds(), 0.06f, 14);
  return c;
}

}  // namespace paint
