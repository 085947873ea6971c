#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/paint/backdrop.h"
#include "tools/paint/noise.h"

namespace paint::backdrop {

namespace {

constexpr Vec2 kCentre{565, 396};
constexpr float kPi = 3.14159265f;

struct Knot {
  float angle, radius;
};

// The outline as radius against angle around the skull's middle. The three points on its
// upper left are where the black of the button area has to stop in rows 250, 300 and 362.
std::vector<Knot> Outline() {
  const Vec2 points[] = {
      {565, 234},    {612, 240},    {662, 268},    {706, 330},    {724, 400},     {708, 478},
      {662, 540},    {565, 572},    {470, 545},    {428, 478},    {408, 412},     {415.45f, 362.5f},
      {441.45f, 300.5f}, {499.45f, 250.5f}, {530, 237.2f},
  };
  std::vector<Knot> k;
  for (Vec2 p : points) k.push_back({std::atan2(p.y - kCentre.y, p.x - kCentre.x), Length(p - kCentre)});
  std::sort(k.begin(), k.end(), [](Knot a, Knot b) { return a.angle < b.angle; });
  return k;
}

const std::vector<Knot>& Knots() {
  static const std::vector<Knot> k = Outline();
  return k;
}

// Cubic Hermite through the knots, closed around the circle.
float OutlineRadius(float angle) {
  const std::vector<Knot>& k = Knots();
  const int n = static_cast<int>(k.size());
  auto at = [&](int i) {
    const int w = ((i % n) + n) % n;
    const float turns = static_cast<float>((i - w) / n);
    return Knot{k[w].angle + turns * 2 * kPi, k[w].radius};
  };
  int i = 0;
  while (i < n && k[i].angle <= angle) ++i;
  const Knot a = at(i - 1), b = at(i), before = at(i - 2), after = at(i + 1);
  const float h = b.angle - a.angle, t = (angle - a.angle) / h;
  const float ma = (b.radius - before.radius) / (b.angle - before.angle) * h;
  const float mb = (after.radius - a.radius) / (after.angle - a.angle) * h;
  const float t2 = t * t, t3 = t2 * t;
  return (2 * t3 - 3 * t2 + 1) * a.radius + (t3 - 2 * t2 + t) * ma + (-2 * t3 + 3 * t2) * b.radius +
         (t3 - t2) * mb;
}

// Pixels outside the outline (negative inside), measured along the ray from the middle.
float OutlineDistance(float x, float y) {
  return Length(Vec2{x, y} - kCentre) - OutlineRadius(std::atan2(y - kCentre.y, x - kCentre.x));
}

// Where the skull begins in a row of the button area: the outline's crossing, found by halving.
float EdgeInRow(float y) {
  float out = kInterior.left - 20.0f, in = kInterior.right() + 40.0f;
  if (OutlineDistance(in, y) > 0) return 1e9f;
  for (int i = 0; i < 40; ++i) {
    const float mid = (out + in) / 2;
    (OutlineDistance(mid, y) > 0 ? out : in) = mid;
  }
  return (out + in) / 2;
}

struct Socket {
  Vec2 centre;
  float rx, ry, tilt;
};
const Socket kSockets[] = {{{502, 434}, 38, 30, 0.22f}, {{630, 434}, 38, 30, -0.22f}};

// Orbits are squarish, with the upper outer corner drawn out: a rounded box melted into an ellipse.
Sdf SocketShape(const Socket& s) {
  const float dir = s.tilt > 0 ? -1.0f : 1.0f;
  const Sdf round = Ellipse(s.centre, s.rx, s.ry, s.tilt);
  const Sdf corner = Ellipse(s.centre + Vec2{dir * s.rx * 0.35f, -s.ry * 0.25f}, s.rx * 0.8f, s.ry * 0.75f, s.tilt);
  return SmoothOr(round, corner, 6);
}

float SocketDepth(float x, float y) {
  float depth = 0;
  for (const Socket& s : kSockets) depth = std::max(depth, SmoothStep(6, -8, SocketShape(s)(x, y)));
  return depth;
}

float NoseDepth(float x, float y) {
  // An upturned heart: two lobes meeting in a point at the top.
  const Sdf nose = SmoothOr(Ellipse({557, 484}, 11, 20, 0.32f), Ellipse({575, 484}, 11, 20, -0.32f), 2);
  return SmoothStep(4, -5, nose(x, y));
}

// Relief on top of the round of the skull: brow ridges, hollow temples, sockets, the nose.
float Features(float x, float y) {
  float brow = 0;
  for (const Socket& s : kSockets) {
    const float d = Ellipse(s.centre + Vec2{0, -4}, s.rx + 8, s.ry + 9, s.tilt)(x, y);
    brow += 7 * std::exp(-std::pow(d / 6, 2.0f)) * SmoothStep(s.centre.y + 5, s.centre.y - 25, y);
  }
  const float temple = 10 * std::exp(-std::pow(std::hypot((x - 432) / 26, (y - 400) / 40), 2.0f));
  const float cheek = 6 * std::exp(-std::pow(std::hypot((x - 470) / 22, (y - 478) / 12), 2.0f));
  return brow - temple + cheek - 40 * SocketDepth(x, y) - 30 * NoseDepth(x, y);
}

// The coronal suture: a zigzag seam over the crown.
float Suture(float x, float y) {
  const float base = 300 + 0.0035f * (x - 565) * (x - 565);
  const float zig = 2.4f * std::sin(x * 0.45f) + 1.2f * std::sin(x * 1.1f + 1) + 4 * (Fbm(x / 12, 1, 3, 130) - 0.5f);
  return 1 - SmoothStep(0.4f, 1.5f, std::fabs(y - base - zig));
}

}  // namespace

float SkullCoverage(int x, int y) {
  if (kInterior.contains(x, y)) {
    // Exact horizontal coverage so the black stops on the very column it must.
    return Clamp01(x + 1 - EdgeInRow(y + 0.5f));
  }
  return Clamp01(0.5f - OutlineDistance(x + 0.5f, y + 0.5f));
}

void PaintSkull(Canvas& c) {
  const forms::Rect box{400, 225, kWidth - 400, kHeight - 225};
  for (int y = box.top; y < box.bottom(); ++y)
    for (int x = box.left; x < box.right(); ++x) {
      const float cover = SkullCoverage(x, y);
      if (cover <= 0) continue;
      const float px = x + 0.5f, py = y + 0.5f;
      // A sphere's normal from the outline, bent by the relief.
      const float reach = OutlineRadius(std::atan2(py - kCentre.y, px - kCentre.x));
      float nx = (px - kCentre.x) / reach * 0.92f, ny = (py - kCentre.y) / reach * 0.92f;
      float nz = std::sqrt(std::max(0.02f, 1 - nx * nx - ny * ny));
      const float hx = Features(px + 0.75f, py) - Features(px - 0.75f, py);
      const float hy = Features(px, py + 0.75f) - Features(px, py - 0.75f);
      nx -= hx / 1.5f * nz * 0.6f, ny -= hy / 1.5f * nz * 0.6f;
      const float nl = std::sqrt(nx * nx + ny * ny + nz * nz);
      nx /= nl, ny /= nl, nz /= nl;
      // The candle stands on the crown: light from straight above, falling off down the face.
      float lx = kFlame.x - px, ly = kFlame.y - py, lz = 120;
      const float ll = std::sqrt(lx * lx + ly * ly + lz * lz);
      lx /= ll, ly /= ll, lz /= ll;
      const float diffuse = std::max(0.0f, nx * lx + ny * ly + nz * lz);
      const float fall = CandleLight(px, py);
      const float socket = SocketDepth(px, py), nose = NoseDepth(px, py);
      const float stains = Fbm(px / 16, py / 16, 5, 131);
      Color bone = Mix(Rgb(226, 210, 172), Rgb(160, 128, 84), 0.7f * SmoothStep(0.45f, 0.9f, stains));
      bone = bone * (0.9f + 0.2f * Fbm(px / 2.5f, py / 2.5f, 2, 132));
      // Dirt gathers towards the rim of the outline.
      bone = bone * (0.55f + 0.45f * SmoothStep(0, 25, -OutlineDistance(px, py)));
      const float hollow = 1 - 0.96f * std::max(socket, nose);
      // A faint cold fill from the left keeps the face readable below the candle's reach.
      const float fill = std::max(0.0f, -0.6f * nx - 0.3f * ny + 0.74f * nz);
      const Color light = Color{0.07f, 0.075f, 0.09f} + Color{0.16f, 0.18f, 0.24f} * fill +
                          Color{1.0f, 0.78f, 0.5f} * (1.9f * diffuse * fall);
      // The candle's foot shuts the light out of the bone right around it.
      const float foot = std::hypot(std::max({kCandleLeft - px, px - kCandleRight, 0.0f}), (py - 238) * 1.6f);
      const float occlusion = 1 - 0.6f * std::exp(-(foot / 9) * (foot / 9));
      Color col = bone * light * hollow * occlusion;
      const float gloss = std::pow(std::max(0.0f, nx * lx * 0.5f + ny * ly * 0.5f + nz * (lz + 1) * 0.5f), 24.0f);
      col = col + Rgb(255, 220, 160) * (0.25f * gloss * fall);
      col = Mix(col, col * 0.35f, 0.8f * Suture(px, py));
      col = Mix(col, col * 0.3f, 0.7f * Ridged(px / 70, py / 50, 4, 133) * SmoothStep(470, 420, px));
      // Never pure black where it stands in the button area: the edge column must read as skull.
      col = {std::max(col.r, 0.05f), std::max(col.g, 0.04f), std::max(col.b, 0.03f)};
      c.Blend(x, y, col, cover);
    }
}

}  // namespace paint::backdrop
