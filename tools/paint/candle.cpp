#include <algorithm>
#include <cmath>

#include "tools/paint/backdrop.h"
#include "tools/paint/effects.h"
#include "tools/paint/noise.h"

namespace paint::backdrop {

namespace {

// The pillar stands on the crown; its left side is the frame's inner edge continued.
constexpr float kLeft = kCandleLeft, kRight = kCandleRight, kTop = 112, kBase = 256;
constexpr float kMid = (kLeft + kRight) / 2, kHalf = (kRight - kLeft) / 2;

struct Drip {
  float x, length, radius;
};
// Runs of wax down the front, from the melted rim.
constexpr Drip kDrips[] = {{514, 34, 2.6f}, {523, 70, 3.2f}, {537, 22, 2.4f}, {546, 52, 3.0f}, {555, 88, 2.2f}};

Sdf Body() {
  // The foot goes down behind the crown, which is painted over it.
  Sdf body = RoundBox(kLeft, kTop, kRight, kBase, 2);
  // A drip bulging from the right side keeps the silhouette from looking turned.
  body = SmoothOr(body, Stroke({{kRight - 1, kTop + 10}, {kRight + 2, kTop + 40}, {kRight + 1, kTop + 66}}, {2, 3, 2.5f}), 3);
  return body;
}

float WaxHeight(float x, float y) {
  const float u = std::clamp((x - kMid) / kHalf, -1.0f, 1.0f);
  float h = 20 * std::sqrt(1 - u * u);
  for (const Drip& d : kDrips) {
    const float r = d.radius * (1 - 0.3f * Clamp01((y - kTop) / d.length));
    const float along = std::clamp(y, kTop, kTop + d.length);
    const float dist = std::hypot(x - d.x, y - along);
    h += 3 * SmoothStep(r + 1, 0, dist);
  }
  return h;
}

}  // namespace

void PaintCandle(Canvas& c) {
  const Sdf body = Body();
  const forms::Rect box{static_cast<int>(kLeft), static_cast<int>(kTop) - 6, 100, static_cast<int>(kBase - kTop) + 20};
  const Mask m = Rasterize(body, box);
  c.Paint(m, [&](int x, int y) {
    const float px = x + 0.5f, py = y + 0.5f;
    const float hx = WaxHeight(px + 0.5f, py) - WaxHeight(px - 0.5f, py);
    const float hy = WaxHeight(px, py + 0.5f) - WaxHeight(px, py - 0.5f);
    float nx = -hx, ny = -hy, nz = 1;
    const float nl = std::sqrt(nx * nx + ny * ny + nz * nz);
    nx /= nl, ny /= nl, nz /= nl;
    float lx = kFlame.x - px, ly = kFlame.y - py, lz = 30;
    const float ll = std::sqrt(lx * lx + ly * ly + lz * lz);
    const float diffuse = std::max(0.0f, (nx * lx + ny * ly + nz * lz) / ll);
    // Light soaks into wax: the top glows from within and the glow fades down the pillar.
    const float glow = std::exp(-(py - kTop) / 60);
    const Color wax = Rgb(238, 222, 186) * (0.9f + 0.15f * Fbm(px / 4, py / 9, 3, 140));
    const Color light = Color{0.18f, 0.18f, 0.2f} + Color{1.0f, 0.8f, 0.55f} * (0.6f * diffuse + 0.4f * CandleLight(px, py));
    Color col = wax * light + Rgb(255, 140, 40) * (0.5f * glow);
    col = col * (0.75f + 0.25f * std::sqrt(std::max(0.0f, 1 - std::pow((px - kMid) / kHalf, 2.0f))));
    return col;
  });
  // The melted hollow at the top, seen from a little above.
  const Mask pool = Rasterize(Ellipse({kMid, kTop + 3}, kHalf - 3, 4), box);
  c.Paint(pool, [](int x, int) { return Mix(Rgb(255, 196, 110), Rgb(200, 120, 50), std::fabs(x - kMid) / kHalf); });
  // The wick, burnt black where it leaves the wax.
  c.Paint(Rasterize(Stroke({{kMid, kTop + 3}, {kMid + 0.5f, kTop - 4}, {kMid + 2, kTop - 8}}, {1.1f, 1, 0.8f}), box),
          Rgb(24, 14, 8));
}

void PaintFlame(Canvas& c) {
  // Warm light over the whole room, then the flame itself, brightest at the core.
  c.ForEach([](int x, int y, Color& p) {
    const float l = CandleLight(x + 0.5f, y + 0.5f);
    p = p + Rgb(255, 140, 40) * (0.16f * l * l);
  });
  const Vec2 base{kMid + 1, kTop - 12};
  const Sdf outer = Stroke({base + Vec2{0, 4}, base + Vec2{0, -4}, base + Vec2{-1, -20}, base + Vec2{-3, -40}},
                           {6.5f, 6.5f, 3.8f, 0.3f});
  const Sdf inner = Stroke({base + Vec2{0, 3}, base + Vec2{0, -3}, base + Vec2{-0.5f, -14}, base + Vec2{-1.5f, -26}},
                           {3.6f, 3.8f, 2.2f, 0.3f});
  const forms::Rect box{static_cast<int>(base.x) - 40, static_cast<int>(base.y) - 80, 80, 110};
  c.Add(Blur(Rasterize(outer, box), 10), Rgb(255, 120, 30) * 0.7f);
  const Mask o = Rasterize(outer, box);
  c.Paint(o, [&](int, int y) { return Ramp({{base.y - 40, Rgb(255, 120, 20)}, {base.y - 8, Rgb(255, 190, 70)}, {base.y + 6, Rgb(150, 60, 20)}}, y + 0.5f); });
  c.Paint(Blur(Rasterize(inner, box), 1.2f), Rgb(255, 248, 215));
  c.Paint(Rasterize(Circle(base + Vec2{0, 6}, 2.6f), box), Rgb(60, 80, 190), 0.7f);
}

}  // namespace paint::backdrop
