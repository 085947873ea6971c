/*
 * Composes the title picture in layers. PaintScene builds window, figure and fog on a canvas of
 * its own and fades it into the card through a soft oval mask; the heading, the warning and a
 * final layer of grain follow. Shapes are distance functions turned into masks, and later layers
 * cover or brighten earlier ones, so the order of calls matters. The figure's position comes from
 * kFigureX and kFigureY, which its blade and the blood below the fist also use.
 */
#include <cmath>

#include "app/settings.h"
#include "tools/paint/effects.h"
#include "tools/paint/noise.h"
#include "tools/paint/pictures.h"
#include "tools/paint/shapes.h"
#include "tools/paint/text.h"

namespace paint {

namespace {

constexpr int kWidth = 477, kHeight = 356;
constexpr float kCx = 238;  // the window and the figure stand on the middle line

// A pointed gothic arch: two arcs of radius 1.3 half-widths meeting over straight sides.
Sdf Arch(float cx, float spring, float half_width, float bottom) {
  // Each circle is shifted so that its far side touches the opposite wall. For a half width of 74,
  // r is 96.2 and shift 22.2, so the overlap spans exactly 74 either side at the spring line and
  // peaks about 94 pixels above it.
  const float r = 1.3f * half_width, shift = r - half_width;
  Sdf top = And(And(Circle({cx + shift, spring}, r), Circle({cx - shift, spring}, r)),
                [=](float, float y) { return y - spring; });
  // The box starts one pixel above the spring line, so no seam shows where arch and walls join.
  return Or(top, RoundBox(cx - half_width, spring - 1, cx + half_width, bottom, 0));
}

void PaintWindow(Canvas& c) {
  const Sdf opening = Arch(kCx, 214, 74, 314);
  const Mask glass = Rasterize(opening, c.bounds());
  // Cold light spilling from the window onto the wall around it.
  c.Add(Blur(glass, 40), Rgb(30, 42, 70));
  c.Paint(glass, [](int x, int y) {
    const float clouds = Fbm(x / 34.0f, y / 16.0f, 5, 21);
    const float sky = SmoothStep(110, 314, static_cast<float>(y));
    Color col = Mix(Rgb(112, 132, 170), Rgb(40, 52, 86), sky);
    col = col * (0.65f + 0.6f * clouds);
    const float moon = std::hypot(x - 200.0f, y - 168.0f);
    // The moon's disc is at full strength within 3.4 pixels and gone at 20.4; the exponential adds
    // a wider, weaker halo.
    col = col + Rgb(235, 240, 255) * Clamp01(1.2f - moon / 17) + Rgb(90, 110, 150) * std::exp(-moon / 30);
    return col;
  });
  // Lead bars and stone tracery against the sky.
  Sdf bars = RoundBox(kCx - 74, 246, kCx + 74, 251, 1);
  // The uprights begin at y 130, above where the arch crosses them at about 138, so they run into
  // the frame.
  for (float x : {kCx - 37, kCx + 37}) bars = Or(bars, RoundBox(x - 2.5f, 130, x + 2.5f, 314, 1));
  // Growing the opening by 7 and removing the opening itself leaves a stone frame just outside the
  // glass.
  bars = Or(bars, Minus(Offset(opening, 7), opening));
  const Mask stone = Rasterize(bars, c.bounds());
  c.Paint(stone, [](int x, int y) { return Rgb(22, 24, 30) * (0.7f + 0.6f * Fbm(x / 3.0f, y / 3.0f, 3, 22)); });

  // Someone did not make it out: blood flung across the lower panes.
  Rng rng(30);
  Mask splash(c.bounds());
  for (int i = 0; i < 46; ++i) {
    // Multiplying two random numbers favours small results, so drops crowd near the centre and
    // thin out towards 56 pixels.
    const float a = rng.Range(-3.1f, 3.1f), d = 6 + 50 * rng.Unit() * rng.Unit();
    const Vec2 p{kCx + 52 + std::cos(a) * d * 0.9f, 268 - std::sin(a) * d * 0.9f};
    // Drops shrink with distance: the factor is 1.1 at 6 pixels and about 0.27 at 56. The largest
    // radius is therefore near 3.1, within the 5 pixel margin of the box below.
    const float r = rng.Range(0.6f, 2.8f) * (1.2f - d / 60);
    splash = Union(splash, Rasterize(Circle(p, r), Grow({static_cast<int>(p.x), static_cast<int>(p.y), 1, 1}, 5)));
    // About three in ten drops also get a run 5 to 16 pixels long. The number of random draws
    // depends on this test, so changing it alters every later drop too.
    if (rng.Unit() < 0.3f)
      splash = Union(splash, Rasterize(Capsule(p, p + Vec2{rng.Range(-0.5f, 0.5f), rng.Range(5, 16)}, r * 0.6f, 0.4f),
                                       Grow({static_cast<int>(p.x), static_cast<int>(p.y), 1, 18}, 4)));
  }
  // The glass mask covers the whole opening, so blood crosses the bars but stays off the wall.
  c.Paint(Intersect(splash, glass), Rgb(84, 3, 3), 0.85f);
}

constexpr float kFigureX = kCx - 6, kFigureY = 26;  // where he stands, below the window's top

// Smooth unions round off the joins at neck and shoulders. The body's base lies at y 366, below
// the 356 pixel canvas, so its lower edge never shows.
Sdf Figure() {
  const float cx = kFigureX, dy = kFigureY;
  Sdf head = Ellipse({cx, 170 + dy}, 11, 13.5f, -0.1f);
  Sdf body = Polygon({{cx - 13, 184 + dy}, {cx + 11, 184 + dy}, {cx + 31, 197 + dy}, {cx + 40, 250 + dy},
                      {cx + 54, 340 + dy}, {cx - 56, 340 + dy}, {cx - 44, 250 + dy}, {cx - 34, 199 + dy}});
  Sdf raised = Stroke({{cx + 24, 200 + dy}, {cx + 58, 172 + dy}, {cx + 64, 130 + dy}}, {9, 6.5f, 6});
  Sdf fist = Circle({cx + 64, 126 + dy}, 7.5f);
  Sdf hanging = Stroke({{cx - 30, 204 + dy}, {cx - 43, 250 + dy}, {cx - 40, 292 + dy}}, {8, 6.5f, 5.5f});
  return SmoothOr(SmoothOr(SmoothOr(head, body, 4), Or(raised, fist), 4), hanging, 4);
}

void PaintFigure(Canvas& c) {
  const Mask body = Rasterize(Figure(), c.bounds());
  // The window behind him: only his outline catches its light.
  const Mask rim = Subtract(body, Shift(body, 2, 2));
  c.Paint(body, Rgb(6, 6, 9));
  c.Paint(rim, Rgb(120, 140, 185), 0.45f);
  c.Paint(Subtract(body, Shift(body, 1, 1)), Rgb(190, 205, 235), 0.25f);

  // The blade, held high, point up, catching the moon along its edge.
  const float hx = kFigureX + 62, hy = 120 + kFigureY;
  const Sdf grip = Capsule({hx + 1, hy + 10}, {hx, hy - 4}, 2.6f, 2.4f);
  const Sdf guard = Capsule({hx - 7, hy - 5}, {hx + 7, hy - 6}, 1.5f, 1.5f);
  const Sdf blade = Polygon({{hx - 4, hy - 6}, {hx + 4, hy - 7}, {hx + 5, hy - 30}, {hx + 4, hy - 50}});
  c.Paint(Rasterize(Or(grip, guard), c.bounds()), Rgb(34, 24, 18));
  const Mask steel = Rasterize(blade, c.bounds());
  // across runs from 0 at the blade's left edge to 1 eight pixels further right. The edge leans
  // 0.18 pixel per row, from x 290 at the guard to about 298 at the tip, so the shine at 0.35
  // follows the lean.
  c.Paint(steel, [&](int x, int y) {
    const float across = (x - (hx - 4 + (hy - 6 - y) * 0.18f)) / 8.0f;
    const float shine = std::exp(-std::pow((across - 0.35f) * 4, 2.0f));
    Color col = Mix(Rgb(70, 76, 92), Rgb(240, 244, 255), shine);
    // Still wet near the guard.
    const float wet = SmoothStep(hy - 34, hy - 10, static_cast<float>(y)) *
                      (0.5f + 0.5f * ValueNoise(x / 2.0f, y / 3.0f, 23));
    return Mix(col, Rgb(120, 6, 4), 0.9f * wet);
  });
  c.Add(Blur(Rasterize(Circle({hx + 4, hy - 36}, 1.5f), c.bounds()), 6), Rgb(200, 210, 240));
  // Blood running off the fist.
  Rng rng(24);
  for (int i = 0; i < 2; ++i) {
    const float x = hx - 4 + i * 5.0f, len = rng.Range(10, 24);
    c.Paint(Rasterize(Or(Capsule({x, hy + 4}, {x + rng.Range(-1, 1), hy + len}, 0.9f, 0.6f),
                         Circle({x, hy + len + 1}, 1.2f)),
                      c.bounds()),
            Rgb(120, 6, 3));
  }
}

void PaintFloorAndFog(Canvas& c) {
  // Moonlight falling in through the window and lying on the flagstones.
  const Mask beam = Blur(Rasterize(Polygon({{kCx - 74, 314}, {kCx + 74, 314}, {kCx + 130, 345}, {kCx - 125, 345}}),
                                   c.bounds()),
                         8);
  c.Add(beam, Rgb(26, 32, 48));
  // Rows above 280 can be skipped since the fade starts from zero there. Coming after the figure,
  // the fog also veils his legs.
  c.ForEach([](int x, int y, Color& p) {
    if (y < 280) return;
    const float fog = Fbm(x / 50.0f, y / 9.0f, 4, 25);
    const float amount = SmoothStep(280, 335, static_cast<float>(y)) * SmoothStep(0.35f, 0.8f, fog);
    p = p + Rgb(70, 80, 105) * (0.5f * amount);
  });
}

void PaintScene(Canvas& c) {
  Canvas scene(kWidth, kHeight);
  scene.ForEach([](int x, int y, Color& p) {
    // Damp stone around the window, barely there.
    const Cell cell = Worley(x / 22.0f, y / 14.0f, 26);
    // Cell edges near 0 darken to half, which draws the joints between stones.
    const float mortar = SmoothStep(0.0f, 0.12f, cell.edge);
    p = Rgb(20, 20, 26) * (0.5f + 0.5f * mortar) * (0.7f + 0.5f * Fbm(x / 6.0f, y / 6.0f, 3, 27));
  });
  // The figure must follow the window to stand out against it, and the fog must follow both.
  PaintWindow(scene);
  PaintFigure(scene);
  PaintFloorAndFog(scene);
  // The scene fades into the black card at every side.
  const Mask keep = Blur(Rasterize(Ellipse({kCx, 228}, 170, 110), c.bounds()), 26);
  c.Draw(scene, 0, 0, keep);
}

void PaintHeading(Canvas& c) {
  Font title({Face::SerifBold, 62, false, 0.96f, 1});
  Mask letters = Text(title, "SKELDER 3D", kCx, 66, Align::Center);
  Rng rng(28);
  DripStyle drips;
  drips.chance = 0.2f;
  drips.spacing = 8;
  drips.max_length = 15;
  const Mask bloody = Drips(letters, drips, rng);
  // Glow first, then shadow, then the letters, so neither dulls their faces. Dilating before the
  // blur keeps the glow visible beyond the outline.
  c.Add(Blur(Dilate(bloody, 2), 9), Rgb(90, 0, 0));
  PaintShadow(c, bloody, 3, 4, 3, 0.9f);
  PaintBevel(c, bloody, [](int, int y) {
    return Ramp({{14, Rgb(255, 60, 40)}, {46, Rgb(200, 10, 6)}, {76, Rgb(110, 0, 0)}}, static_cast<float>(y));
  }, 2.2f, 0.55f, 0.6f);

  Font by({Face::SerifItalic, 17, false});
  c.Paint(Text(by, std::string("by ") + skelder::settings::kAuthorFullName, kCx, 94, Align::Center), Rgb(196, 190, 180));

  Font edition({Face::SerifBoldItalic, 14, false});
  Font version({Face::SansBold, 11, true});
  c.Paint(Text(edition, "Gravenmoor Edition", 468, 15, Align::Right), Rgb(205, 170, 110));
  c.Paint(Text(version, "v1.0", 468, 29, Align::Right), Rgb(150, 150, 150));
}

void PaintWarning(Canvas& c) {
  Font warn({Face::SansBold, 12, true});
  const Mask line = Text(warn, "WARNING: THIS GAME CONTAINS SCENES OF BLOOD AND GORE", kCx, 342, Align::Center);
  c.Add(Blur(line, 4), Rgb(70, 0, 0));
  c.Paint(line, Rgb(220, 16, 10));
}

}  // namespace

Canvas PaintTitle() {
  Canvas c(kWidth, kHeight);
  PaintScene(c);
  PaintHeading(c);
  PaintWarning(c);
  // Grain goes on last, so it covers lettering and scene alike.
  Grain(c, c.bounds(), 0.08f, 29);
  return c;
}

}  // namespace paint
