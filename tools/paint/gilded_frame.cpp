#include <algorithm>
#include <cmath>

#include "tools/paint/backdrop.h"
#include "tools/paint/noise.h"

namespace paint::backdrop {

namespace {

constexpr float kPi = 3.14159265f;

// Cross-section of the moulding, t pixels in from the outer edge, s along it.
float Profile(float t, float s) {
  if (t < 2) return 1.5f * t;                                                   // outer fillet
  if (t < 12) return 3 + std::sqrt(std::max(0.0f, 25 - (t - 7) * (t - 7)));     // torus
  if (t < 14) return 3;                                                         // cove
  if (t < 19) {                                                                 // pearls
    const float ds = std::fmod(s + 1000, 5.0f) - 2.5f, dt = t - 16.5f;
    return 3 + std::sqrt(std::max(0.0f, 5.8f - ds * ds - dt * dt));
  }
  if (t < 29) {                                                                 // egg and dart
    const float u = (t - 19) / 10;
    const float ogee = 2 + 4 * (0.5f + 0.5f * std::cos(u * kPi));
    const float ds = std::fmod(s + 1000, 10.0f) - 5, dt = (t - 24) / 4.2f;
    const float egg = 1 - (ds / 3.6f) * (ds / 3.6f) - dt * dt;
    const float dart = std::max(0.0f, 1 - std::fabs(std::fabs(ds) - 5) * 1.2f) * SmoothStep(29, 21, t);
    return ogee + (egg > 0 ? 2.6f * std::sqrt(egg) : 0) + 1.4f * dart;
  }
  const float dt = t - 30.5f;
  return 1 + std::sqrt(std::max(0.0f, 2.25f - dt * dt));                       // sight-edge bead
}

// Rosettes over the four mitred corners.
float Rosette(float dx, float dy) {
  const float r = std::hypot(dx, dy);
  if (r >= 15) return -1;
  const float a = std::atan2(dy, dx);
  const float petals = std::pow(std::fabs(std::cos(4 * a)), 0.6f) * SmoothStep(4, 9, r) * (1 - r / 15);
  const float boss = 3.2f * std::sqrt(std::max(0.0f, 1 - (r / 4.5f) * (r / 4.5f)));
  return 4 + 4.5f * std::sqrt(1 - (r / 15) * (r / 15)) + 3 * petals + boss;
}

float FrameHeight(float x, float y) {
  const float dl = x - kFrame.left, dr = kFrame.right() - x, dt = y - kFrame.top, db = kFrame.bottom() - y;
  const float cx = std::min(dl, dr), cy = std::min(dt, db);
  if (cx < kMoulding && cy < kMoulding) {
    const float rose = Rosette(cx - kMoulding / 2.0f, cy - kMoulding / 2.0f);
    if (rose >= 0) return rose;
  }
  // Mitred: the nearer outer edge decides which run of moulding this is.
  return cy < cx ? Profile(cy, x - kFrame.left) : Profile(cx, y - kFrame.top);
}

}  // namespace

void PaintGildedFrame(Canvas& c) {
  for (int y = kFrame.top; y < kFrame.bottom(); ++y)
    for (int x = kFrame.left; x < kFrame.right(); ++x) {
      if (kInterior.contains(x, y)) {
        c.ref(x, y) = {};
        continue;
      }
      const float px = x + 0.5f, py = y + 0.5f;
      const float hx = (FrameHeight(px + 0.5f, py) - FrameHeight(px - 0.5f, py));
      const float hy = (FrameHeight(px, py + 0.5f) - FrameHeight(px, py - 0.5f));
      float nx = -hx * 0.8f, ny = -hy * 0.8f, nz = 1;
      const float nl = std::sqrt(nx * nx + ny * ny + nz * nz);
      nx /= nl, ny /= nl, nz /= nl;
      // A dim key from the upper left, and the candle off to the upper right.
      const float key = std::max(0.0f, (-0.45f * nx - 0.6f * ny + 0.66f * nz));
      float cx = kFlame.x - px, cy = kFlame.y - py, cz = 90;
      const float cl = std::sqrt(cx * cx + cy * cy + cz * cz);
      cx /= cl, cy /= cl, cz /= cl;
      const float warm = std::max(0.0f, nx * cx + ny * cy + nz * cz) * CandleLight(px, py) * 1.6f;
      float hxv = cx, hyv = cy, hzv = cz + 1;
      const float hl = std::sqrt(hxv * hxv + hyv * hyv + hzv * hzv);
      const float sheen = std::pow(std::max(0.0f, (nx * hxv + ny * hyv + nz * hzv) / hl), 30.0f) * CandleLight(px, py);
      const float key_sheen = std::pow(std::max(0.0f, (-0.22f * nx - 0.3f * ny + 0.93f * nz)), 40.0f);
      const float light = 0.55f * key + warm;
      Color gold = Ramp({{0.0f, Rgb(26, 15, 3)}, {0.35f, Rgb(105, 68, 18)}, {0.7f, Rgb(190, 140, 48)},
                         {1.0f, Rgb(246, 212, 120)}, {1.4f, Rgb(255, 240, 190)}},
                        light);
      // Old gilding: grime settles in the hollows and the gold rubs through on the high spots.
      const float h = FrameHeight(px, py);
      const float grime = SmoothStep(0.4f, 0.8f, Fbm(px / 7.0f, py / 7.0f, 4, 120)) * SmoothStep(8, 2, h);
      gold = gold * (1 - 0.55f * grime);
      gold = gold + Rgb(255, 235, 170) * (0.9f * sheen + 0.35f * key_sheen);
      c.ref(x, y) = gold;
    }
  // The sight edge throws a thin shadow on the inner lip; it never reaches into the black.
  for (int y = kInterior.top - 1; y <= kInterior.bottom(); ++y)
    for (int x = kInterior.left - 1; x <= kInterior.right(); ++x)
      if (!kInterior.contains(x, y)) c.ref(x, y) = c.at(x, y) * 0.55f;
}

}  // namespace paint::backdrop
