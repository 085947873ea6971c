/*
 * Paints one of two staged horror photographs and lays it, on a paper card, into a larger picture.
 * PaintGorePhoto gives the scene a canvas of its own, so PaintVictim and PaintHand can use fixed
 * coordinates from 0, 0, then tints the finished scene and draws it over the card. Scenes are
 * built mask by mask with later paint covering earlier, so the order of the Paint calls matters.
 * Noise and drops use fixed seeds.
 */
#include <cmath>

#include "tools/paint/backdrop.h"
#include "tools/paint/effects.h"
#include "tools/paint/noise.h"

namespace paint::backdrop {

namespace {

const Color kBlood = Rgb(120, 4, 4);

// Multiplying two random numbers crowds the drops towards the centre. A drop's size shrinks with
// distance: at half the spread the factor is 1.3 - 0.5 = 0.8. spread must not be zero, as it
// divides d. An extra draw from rng would change every later drop.
void Splatter(Canvas& c, Vec2 centre, float spread, int drops, std::uint32_t seed) {
  Rng rng(seed);
  for (int i = 0; i < drops; ++i) {
    const float a = rng.Range(0, 6.283f), d = spread * rng.Unit() * rng.Unit();
    const Vec2 p = centre + Vec2{std::cos(a) * d, std::sin(a) * d * 0.7f};
    const float r = rng.Range(0.4f, 2.2f) * (1.3f - d / spread);
    // The largest drop has a radius of 2.2 * 1.3 = 2.86, so a small box around it is enough to
    // rasterize.
    c.Paint(Rasterize(Circle(p, r), Grow({static_cast<int>(p.x), static_cast<int>(p.y), 1, 1}, 4)),
            kBlood * rng.Range(0.6f, 1.1f));
  }
}

// A face out of the dark, lit by a flash from the left, bleeding from the eyes.
void PaintVictim(Canvas& c) {
  c.ForEach([](int x, int y, Color& p) { p = Rgb(30, 12, 10) * (0.5f + 0.8f * Fbm(x / 20.0f, y / 20.0f, 3, 180)); });
  const Sdf head = SmoothOr(Ellipse({50, 30}, 17, 23), Capsule({50, 40}, {50, 62}, 12, 16), 5);
  const Mask m = Rasterize(head, c.bounds());
  // The blurred silhouette serves as a height map: it slopes at the rim, which gives Lambert a
  // rounded form to light.
  const Mask height = Blur(m, 7);
  c.Paint(m, [&](int x, int y) {
    const float l = Lambert(height, x, y, 20, -0.9f, -0.3f, 0.5f);
    return Rgb(200, 186, 168) * (0.12f + 0.95f * l);
  });
  for (float ex : {43.0f, 57.0f}) {
    c.Paint(Blur(Rasterize(Ellipse({ex, 27}, 4.2f, 3.2f), c.bounds()), 1.2f), Rgb(20, 6, 6));
    c.Paint(Rasterize(Or(Capsule({ex, 29}, {ex + 0.5f, 52}, 1.1f, 0.7f), Circle({ex + 0.5f, 52}, 1.2f)), c.bounds()),
            kBlood);
  }
  c.Paint(Blur(Rasterize(Ellipse({50, 43}, 5, 6.5f), c.bounds()), 1), Rgb(25, 4, 4));
  c.Paint(Rasterize(Capsule({48, 48}, {47, 60}, 2.2f, 1.5f), c.bounds()), kBlood);
  Splatter(c, {100, 26}, 40, 70, 181);
  Splatter(c, {20, 50}, 18, 20, 182);
}

// A hand on a tiled floor, in a pool of its owner's blood.
void PaintHand(Canvas& c) {
  c.ForEach([](int x, int y, Color& p) {
    const bool joint = (x % 22) < 1 || (y % 22) < 1;
    p = Mix(Rgb(110, 112, 100), Rgb(60, 60, 52), Fbm(x / 9.0f, y / 9.0f, 3, 183)) * (joint ? 0.45f : 1.0f);
  });
  Mask pool(c.bounds());
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) {
      const float dx = (x - 70) / 58.0f, dy = (y - 32) / 26.0f;
      const float edge = std::sqrt(dx * dx + dy * dy) - 0.55f * Fbm(x / 14.0f, y / 14.0f, 3, 184);
      // A steep ramp gives the pool a narrow soft edge: 0.62 yields 0, 0.60 yields 0.6, and
      // anything below about 0.587 is full.
      pool.ref(x, y) = Clamp01((0.62f - edge) * 30);
    }
  c.Paint(pool, [&](int x, int y) {
    const float shine = std::pow(Clamp01(1 - std::fabs(Fbm(x / 10.0f, y / 4.0f, 2, 185) - 0.55f) * 9), 3.0f);
    return Rgb(70, 2, 2) * (0.8f + 0.4f * Fbm(x / 6.0f, y / 6.0f, 2, 186)) + Rgb(255, 200, 190) * (0.35f * shine);
  });
  Sdf hand = Ellipse({64, 34}, 13, 10, 0.3f);
  const Vec2 fingers[][2] = {{{72, 25}, {88, 17}}, {{76, 31}, {94, 27}}, {{76, 37}, {93, 38}}, {{73, 42}, {87, 47}}, {{56, 28}, {52, 16}}};
  for (const auto& f : fingers) hand = SmoothOr(hand, Capsule(f[0], f[1], 3.2f, 2.4f), 2);
  hand = SmoothOr(hand, Capsule({52, 38}, {34, 44}, 8, 7.5f), 3);  // the wrist, cut short
  const Mask hm = Rasterize(hand, c.bounds());
  const Mask height = Blur(hm, 4);
  c.Paint(hm, [&](int x, int y) {
    const float l = Lambert(height, x, y, 10, -0.7f, -0.7f, 0.6f);
    return Rgb(196, 176, 160) * (0.2f + 0.9f * l);
  });
  // The cut end is centred on the wrist capsule's end and painted after the skin, which would
  // otherwise cover it.
  c.Paint(Rasterize(Ellipse({34, 44}, 3, 7.5f, 0.3f), c.bounds()), Rgb(140, 10, 8));
  Splatter(c, {110, 14}, 30, 50, 187);
}

}  // namespace

// Zero picks the face and any other value the hand. area must be more than 6 pixels wide and high,
// or no photo is left inside the borders.
void PaintGorePhoto(Canvas& c, const forms::Rect& area, int which) {
  const int border = 3;
  Canvas photo(area.width - 2 * border, area.height - 2 * border);
  which == 0 ? PaintVictim(photo) : PaintHand(photo);
  // Cheap flash film: warm cast, burnt corners, grain.
  photo.ForEach([](int, int, Color& p) { p = Color{p.r * 1.08f, p.g * 0.92f, p.b * 0.85f}; });
  Vignette(photo, photo.bounds(), 0.7f);
  Grain(photo, photo.bounds(), 0.18f, 188 + which);

  const Mask card = Rasterize(RoundBox(area.left, area.top, area.right(), area.bottom(), 1), Grow(area, 2));
  PaintShadow(c, card, 3, 3, 3, 0.8f);
  c.Paint(card, [](int x, int y) { return Rgb(200, 188, 160) * (0.8f + 0.2f * Fbm(x / 5.0f, y / 5.0f, 2, 189)); });
  // The card fills the whole area, so the photo goes on last and leaves a 3-pixel paper frame.
  c.Draw(photo, area.left + border, area.top + border);
}

}  // namespace paint::backdrop
