/*
 * Paints a fixed set of props onto a canvas at hard-coded pixel positions. Each helper describes
 * its outline with signed distance functions, negative inside, rasterizes them into coverage masks
 * within a small box, and lays down shadow first, then the body, then stains or highlights. Shadow
 * and Metal hold lighting settings that the helpers share. PaintTableProps runs the helpers in
 * turn, so where two props meet, the later one and its shadow land on top.
 */
#include "tools/paint/table_props.h"

#include <cmath>
#include <vector>

#include "tools/paint/effects.h"
#include "tools/paint/noise.h"
#include "tools/paint/shapes.h"

namespace paint {

namespace {

constexpr float kPi = 3.14159265f;
const Color kBlood = Rgb(110, 4, 3);

// Everything on the table lies in the light of one lamp above and a little to the left.
void Shadow(Canvas& c, const Mask& m) { PaintShadow(c, m, 5, 6, 5, 0.75f); }

void Metal(Canvas& c, const Mask& m, Color base, float depth) { PaintBevel(c, m, base, depth, 0.8f, 0.7f); }

// The iris shifts along look and the nerve trails the opposite way, both scaled by r. With r 20
// and look (0.3, -0.2), the iris centre moves 2.7 right and 1.8 up, while the tail ends 11.4 left
// of the ball's centre and 15.6 below it.
void Eyeball(Canvas& c, Vec2 at, float r, Vec2 look, Color iris, std::uint32_t seed) {
  // The torn nerve trails behind it.
  const Vec2 tail = at + Vec2{-look.x, -look.y} * (r * 1.9f) + Vec2{0, r * 0.4f};
  const Sdf nerve = Stroke({at, Lerp(at, tail, 0.6f) + Vec2{0, r * 0.3f}, tail}, {r * 0.3f, r * 0.22f, r * 0.12f});
  // One box serves nerve and ball. A look no longer than 1 puts the tail at most 2.3 radii out,
  // plus 0.12 for its thickness, so 2.6 is enough.
  const forms::Rect box = Grow({static_cast<int>(at.x), static_cast<int>(at.y), 1, 1}, static_cast<int>(r * 2.6f));
  const Mask nm = Rasterize(nerve, box);
  Shadow(c, nm);
  PaintBevel(c, nm, Rgb(150, 50, 45), 2, 0.6f, 0.6f);
  const Mask ball = Rasterize(Circle(at, r), box);
  Shadow(c, ball);
  c.Paint(ball, [&](int x, int y) {
    const float dx = (x + 0.5f - at.x) / r, dy = (y + 0.5f - at.y) / r;
    // Treats the disc as a unit sphere and takes the normal's z. Pixels on the soft rim can have
    // centres just outside the circle, where the clamp keeps the square root from yielding NaN.
    const float nz = std::sqrt(std::max(0.0f, 1 - dx * dx - dy * dy));
    const float light = std::max(0.0f, -0.4f * dx - 0.55f * dy + 0.73f * nz);
    Color white = Mix(Rgb(236, 226, 214), Rgb(214, 150, 140), SmoothStep(0.55f, 1.0f, std::hypot(dx, dy)));
    // Bloodshot: red threads thickening towards the rim.
    const float veins = Ridged((x + 0.5f) / 7.0f, (y + 0.5f) / 7.0f, 3, seed) * SmoothStep(0.3f, 0.9f, std::hypot(dx, dy));
    white = Mix(white, Rgb(170, 20, 16), Clamp01(veins * 1.6f));
    // Iris and pupil where the eye is looking.
    const float ix = dx - look.x * 0.45f, iy = dy - look.y * 0.45f, ir = std::hypot(ix, iy);
    // Noise that changes fast with angle and slowly with radius stretches into spokes.
    const float streaks = 0.75f + 0.35f * ValueNoise(std::atan2(iy, ix) * 6, ir * 3, seed + 1);
    // The edges are given high to low, so the blend is full inside 0.4 radii and gone beyond 0.44.
    // The pupil below works the same way and must come after the iris to cover it.
    Color col = Mix(white, iris * streaks, SmoothStep(0.44f, 0.4f, ir));
    col = Mix(col, Rgb(8, 6, 6), SmoothStep(0.2f, 0.16f, ir));
    // Shading comes before the glint is added, so the highlight keeps its full strength on the
    // dark pupil.
    col = col * (0.3f + 0.85f * light);
    const float glint = std::exp(-(std::pow(dx + 0.32f, 2.0f) + std::pow(dy + 0.38f, 2.0f)) / 0.012f);
    return col + Rgb(255, 255, 255) * (0.8f * glint);
  });
}

void Knife(Canvas& c) {
  const Sdf blade = Polygon({{392, 322}, {408, 306}, {548, 288}, {552, 306}, {430, 322}});
  const Sdf grip = Capsule({556, 297}, {628, 288}, 8, 9);
  const forms::Rect box{380, 270, 260, 70};
  const Mask bm = Rasterize(blade, box), gm = Rasterize(grip, box);
  Shadow(c, Union(bm, gm));
  // The bright edge follows a line falling 0.1 pixel per column from 322 at x 392, which meets the
  // polygon's corner at (552, 306), and fades out over 6 pixels.
  c.Paint(bm, [](int x, int y) {
    // A ground edge along the lower side catches the lamp.
    const float edge = SmoothStep(6, 0, std::fabs(y - (322 - (x - 392) * 0.1f)));
    const float sheen = 0.5f + 0.5f * std::sin(x * 0.05f);
    return Mix(Rgb(96, 100, 110) * (0.8f + 0.4f * sheen), Rgb(235, 238, 245), edge * 0.8f);
  });
  c.Paint(Intersect(bm, Rasterize(Ellipse({440, 312}, 40, 10, -0.12f), box)), kBlood, 0.8f);
  // Noise stretched six times further along x than y reads as wood grain running down the grip.
  PaintBevel(c, gm, [](int x, int y) { return Rgb(70, 36, 18) * (0.7f + 0.5f * Fbm(x / 12.0f, y / 2.0f, 3, 400)); }, 3, 0.6f, 0.7f);
  // The rivets' slope of 0.12 nearly matches the grip's own 9 in 72, so they stay about 4 pixels
  // above its centre line.
  for (float x : {574.0f, 596.0f, 616.0f}) Metal(c, Rasterize(Circle({x, 293 - (x - 556) * 0.12f}, 2.2f), box), Rgb(200, 190, 160), 1);
}

// The inner circle is offset by more than the 10 pixel difference in radii, so it breaks through
// the lower right and opens the ring into a crescent. At the cut, y 420, the blade spans about x
// 43 to 63, which is why the handle starts at x 53.
void Sickle(Canvas& c) {
  // A crescent: the space between two circles, cut to the blade's arc, on a turned handle.
  const Sdf crescent = And(Minus(Circle({96, 392}, 60), Circle({110, 404}, 50)),
                           [](float, float y) { return y - 420; });
  const Sdf handle = Capsule({53, 422}, {100, 472}, 7, 8);  // from the heel, where the cut leaves the blade thick
  const forms::Rect box{20, 320, 220, 160};
  const Mask blade = Rasterize(crescent, box), hm = Rasterize(handle, box);
  Shadow(c, Union(blade, hm));
  Metal(c, blade, Rgb(120, 116, 110), 3);
  // Blurring the circle before clipping it to the blade gives the stain a soft edge on the metal
  // and a hard one at the outline.
  const Mask stain = Intersect(blade, Blur(Rasterize(Circle({58, 372}, 22), box), 8));
  c.Paint(stain, [](int x, int y) { return Rgb(90, 14, 8) * (0.6f + 0.6f * Fbm(x / 5.0f, y / 5.0f, 3, 401)); }, 0.8f);
  PaintBevel(c, hm, [](int x, int y) { return Rgb(96, 60, 30) * (0.7f + 0.5f * Fbm(x / 3.0f, y / 10.0f, 3, 402)); }, 3, 0.6f, 0.7f);
}

void Saw(Canvas& c) {
  std::vector<Vec2> outline{{412, 246}, {600, 226}, {602, 258}, {420, 262}};
  // Teeth along the lower edge, back from the tip to the heel.
  std::vector<Vec2> teeth;
  // Steps of 5 from 420 to 600 give 37 teeth, each a base point and a tip 4 pixels lower. The base
  // line climbs from y 262 to 258.
  for (float x = 420; x <= 600; x += 5) {
    const float y = 262 - (x - 420) * (4.0f / 180);
    teeth.push_back({x, y});
    teeth.push_back({x + 2.5f, y + 4});
  }
  std::vector<Vec2> shape{{412, 246}, {600, 226}, {602, 258}};
  // The first three corners end at the lower right, so the teeth are added right to left. In
  // forward order the outline would cross itself.
  for (auto it = teeth.rbegin(); it != teeth.rend(); ++it) shape.push_back(*it);
  const Sdf blade = Polygon(shape);
  const Sdf grip = Minus(RoundBox(596, 220, 636, 270, 9), RoundBox(606, 232, 626, 256, 5));
  const forms::Rect box{400, 210, 240, 70};
  const Mask bm = Rasterize(blade, box), gm = Rasterize(grip, box);
  Shadow(c, Union(bm, gm));
  Metal(c, bm, Rgb(130, 128, 124), 2);
  c.Paint(Intersect(bm, Rasterize(RoundBox(415, 248, 480, 266, 4), box)), kBlood, 0.55f);
  PaintBevel(c, gm, Rgb(60, 28, 20), 3, 0.6f, 0.7f);
}

void SpikedBall(Canvas& c) {
  const Vec2 at{532, 398};
  Sdf ball = Circle(at, 24);
  // Ten spikes 36 degrees apart. Each starts 18 pixels out, inside the ball's radius of 24, so no
  // gap shows at its root.
  for (int i = 0; i < 10; ++i) {
    const float a = i * 2 * kPi / 10 + 0.2f;
    const Vec2 dir{std::cos(a), std::sin(a)};
    ball = Or(ball, Capsule(at + dir * 18, at + dir * 40, 6, 0.5f));
  }
  const forms::Rect box{480, 345, 110, 110};
  const Mask m = Rasterize(ball, box);
  Shadow(c, m);
  Metal(c, m, Rgb(70, 70, 74), 4);
  c.Paint(Intersect(m, Rasterize(Circle(at + Vec2{8, 10}, 20), box)), Rgb(80, 6, 4), 0.6f);
}

void Stake(Canvas& c) {
  // The radius grows from 0.5 to 6 within the first 16 pixels, which makes the sharpened point;
  // the rest of the shaft barely widens.
  const Sdf stake = Stroke({{246, 438}, {262, 436}, {420, 404}, {436, 400}}, {0.5f, 6, 7, 7.5f});
  const forms::Rect box{230, 385, 220, 70};
  const Mask m = Rasterize(stake, box);
  Shadow(c, m);
  PaintBevel(c, m, [](int x, int y) { return Rgb(150, 110, 66) * (0.7f + 0.5f * Fbm(x / 14.0f, y / 1.8f, 3, 403)); }, 3, 0.6f, 0.7f);
  c.Paint(Intersect(m, Rasterize(Circle({256, 436}, 22), box)), kBlood, 0.85f);
}

void Nails(Canvas& c) {
  const Vec2 nails[][2] = {{{332, 346}, {352, 356}}, {{360, 372}, {384, 366}}, {{392, 344}, {400, 364}},
                           {{304, 380}, {322, 372}}, {{410, 380}, {432, 386}}};
  for (const auto& n : nails) {
    const Sdf nail = Or(Capsule(n[0], n[1], 1.4f, 0.4f), Circle(n[0], 3));
    // The longest nail is about 25 pixels, so growing the box by 34 around the head holds it in
    // any direction.
    const Mask m = Rasterize(nail, Grow({static_cast<int>(n[0].x), static_cast<int>(n[0].y), 1, 1}, 34));
    Shadow(c, m);
    Metal(c, m, Rgb(120, 110, 100), 1);
  }
}

void Spring(Canvas& c) {
  // A coil seen from the side: one tilted ring per turn, front halves drawn over back halves.
  for (int pass = 0; pass < 2; ++pass)
    for (int i = 0; i < 7; ++i) {
      const Vec2 at{52 + i * 9.0f, 262 + i * 3.0f};
      const Sdf ring = Minus(Ellipse(at, 7, 17, 0.25f), Ellipse(at, 4.6f, 14.6f, 0.25f));
      const Sdf half = And(ring, [&](float x, float) { return pass == 0 ? x - at.x : at.x - x; });
      const Mask m = Rasterize(half, Grow({static_cast<int>(at.x), static_cast<int>(at.y), 1, 1}, 22));
      // Only the first pass casts shadows. Shadows from the second would darken the back halves
      // already painted.
      if (pass == 0) Shadow(c, m);
      Metal(c, m, pass == 0 ? Rgb(70, 70, 72) : Rgb(150, 148, 140), 1.2f);
    }
}

void Glass(Canvas& c) {
  // A tumbler half full of something dark; the glass itself only shows at its edges.
  const Sdf cup = Polygon({{318, 236}, {372, 236}, {366, 300}, {324, 300}});
  // Negative is inside, so 262 - y keeps what lies below y 262. The surface ellipse is centred on
  // that same level.
  const Sdf liquid = And(cup, [](float, float y) { return 262 - y; });
  const forms::Rect box{310, 228, 70, 80};
  const Mask cm = Rasterize(cup, box), lm = Rasterize(liquid, box);
  PaintShadow(c, cm, 5, 6, 5, 0.4f);
  c.Paint(cm, Rgb(140, 150, 160), 0.12f);
  c.Paint(lm, [](int x, int) { return Rgb(90, 2, 2) * (0.7f + 0.5f * SmoothStep(322, 360, static_cast<float>(x))); }, 0.92f);
  c.Paint(Rasterize(Ellipse({345, 262}, 24, 3), box), Rgb(150, 20, 14), 0.8f);
  // The cup minus a copy shrunk by 2 pixels leaves a thin band along its outline.
  const Mask rim = Subtract(cm, Rasterize(Offset(cup, -2), box));
  c.Paint(rim, Rgb(200, 210, 220), 0.5f);
  c.Paint(Rasterize(Capsule({326, 244}, {328, 292}, 1.3f, 1), box), Rgb(230, 236, 245), 0.6f);
  c.Paint(Rasterize(Ellipse({345, 236}, 27, 3.5f), box), Rgb(200, 210, 220), 0.35f);
}

}  // namespace

void PaintTableProps(Canvas& c) {
  Spring(c);
  Saw(c);
  Glass(c);
  Eyeball(c, {176, 268}, 20, {0.3f, -0.2f}, Rgb(60, 130, 80), 404);
  Eyeball(c, {262, 273}, 18.5f, {-0.35f, 0.1f}, Rgb(70, 100, 160), 405);
  Knife(c);
  Nails(c);
  Sickle(c);
  Stake(c);
  SpikedBall(c);
}

}  // namespace paint
