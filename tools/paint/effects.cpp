/*
 * Adds drips, bevels, shadows, grain and darkened corners on top of the mask and canvas
 * operations. Drips only reshapes a mask, so its result still has to be painted, while the others
 * change the canvas at once. Grain and Vignette rework the pixels already there and therefore
 * belong after the painting they are meant to affect.
 */
#include "tools/paint/effects.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/paint/shapes.h"

namespace paint {

// First collects the lower edge pixels from which a drip could fall, then draws lots among them.
// Random draws are taken in edge order, column by column, so changing the scan or the number of
// draws changes the whole pattern for a given generator state.
Mask Drips(const Mask& letters, const DripStyle& style, Rng& rng) {
  const forms::Rect& a = letters.area();
  std::vector<Vec2> edges;
  // Both side neighbours must be covered too, which keeps drips off the corners of a stroke. Rows
  // below the letters' area read as 0 and count as free.
  for (int x = a.left; x < a.right(); ++x)
    for (int y = a.top; y < a.bottom(); ++y)
      if (letters.at(x, y) >= 0.6f && letters.at(x, y + 1) < 0.4f && letters.at(x - 1, y) >= 0.6f &&
          letters.at(x + 1, y) >= 0.6f) {
        // Only where the blood can fall free: a drip across a lower stroke would read as a bar.
        bool clear = true;
        for (int k = 1; k <= style.max_length + 3 && clear; ++k)
          clear = letters.at(x, y + k) < 0.2f && letters.at(x - 2, y + k) < 0.2f && letters.at(x + 2, y + k) < 0.2f;
        if (clear) edges.push_back({x + 0.5f, y + 0.5f});
      }

  Mask out = letters;
  std::vector<Vec2> placed;
  for (const Vec2& e : edges) {
    if (rng.Unit() > style.chance) continue;
    // Both distances must be small, so two drips may share a column when they hang from strokes at
    // different heights.
    const bool crowded = std::any_of(placed.begin(), placed.end(), [&](Vec2 p) {
      return std::fabs(p.x - e.x) < style.spacing && std::fabs(p.y - e.y) < 3;
    });
    if (crowded) continue;
    placed.push_back(e);
    // Long drips are rare: squaring the draw skews the lengths short.
    const float u = rng.Unit();
    // With lengths 3 to 16, a draw of 0.5 gives 3 + 13 * 0.25 = 6.25 rather than the midpoint 9.5.
    const float len = style.min_length + (style.max_length - style.min_length) * u * u;
    const float r = rng.Range(style.min_radius, style.max_radius);
    const float sway = rng.Range(-0.6f, 0.6f);
    // Starting 1.5 pixels above the edge makes the drip overlap the letter, so no gap shows at the
    // join.
    const Vec2 top{e.x, e.y - 1.5f}, end{e.x + sway, e.y + len};
    Sdf drip = Stroke({top, Lerp(top, end, 0.3f), end}, {r * 1.5f, r, r * 0.75f});
    drip = Or(drip, Circle(end + Vec2{0, r * 0.3f}, r * 1.15f));
    const forms::Rect box{static_cast<int>(e.x - 2 * r - 3), static_cast<int>(e.y - 3),
                          static_cast<int>(4 * r + 6), static_cast<int>(len + 2 * r + 6)};
    // Union widens the area as needed, so drips may run below the original letters.
    out = Union(out, Rasterize(drip, box));
  }
  return out;
}

void PaintBevel(Canvas& canvas, const Mask& m, Color base, float depth, float highlight, float shade) {
  PaintBevel(canvas, m, [base](int, int) { return base; }, depth, highlight, shade);
}

void PaintBevel(Canvas& canvas, const Mask& m, const std::function<Color(int, int)>& base_at,
                float depth, float highlight, float shade) {
  // The blurred mask serves as relief: it slopes near the edges and levels out inside shapes wider
  // than the blur. Colour still goes through the sharp m, so the outline stays crisp.
  const Mask height = Blur(m, depth);
  canvas.Paint(m, [&](int x, int y) {
    const Color base = base_at(x, y);
    const float l = Lambert(height, x, y, depth * 3, -1, -1, 1.2f);
    const float s = Specular(height, x, y, depth * 3, -1, -1, 1.2f, 12);
    // 0.62 is what a flat face gets from this light: above it lightens, below it darkens.
    const float t = l - 0.62f;
    // With highlight 0.5, t = 0.2 moves the base a tenth of the way to white; with shade 1, t =
    // -0.3 leaves 70% of it.
    Color c = t > 0 ? Mix(base, Rgb(255, 255, 255), t * highlight) : base * (1 + t * shade);
    return c + Rgb(255, 250, 235) * (s * highlight * 0.6f);
  });
}

// Call it before painting the shape itself, since the dark copy also covers much of the shape's
// own ground.
void PaintShadow(Canvas& canvas, const Mask& m, int dx, int dy, float radius, float strength) {
  canvas.Paint(Blur(Shift(m, dx, dy), radius), Color{0, 0, 0}, strength);
}

void Grain(Canvas& canvas, const forms::Rect& area, float amount, std::uint32_t seed) {
  const forms::Rect a = area.intersect(canvas.bounds());
  for (int y = a.top; y < a.bottom(); ++y)
    for (int x = a.left; x < a.right(); ++x) {
      const float n = (Hash01(x, y, seed) - 0.5f) * amount;
      Color& c = canvas.ref(x, y);
      // Scaling alone would leave black pixels untouched; the small added term gives them some
      // grain as well.
      c = c * (1 + n) + Color{n, n, n} * 0.04f;
    }
}

void Vignette(Canvas& canvas, const forms::Rect& area, float strength) {
  const forms::Rect a = area.intersect(canvas.bounds());
  const float cx = a.left + a.width / 2.0f, cy = a.top + a.height / 2.0f;
  for (int y = a.top; y < a.bottom(); ++y)
    for (int x = a.left; x < a.right(); ++x) {
      // Distances are measured in half-widths and half-heights, so the falloff is an ellipse
      // fitted to the clipped area: d is 1 at the middle of a side and about 1.41 in a corner. At
      // strength 0.5, the middle of a side keeps about 68% of its brightness.
      const float dx = (x + 0.5f - cx) / (a.width / 2.0f), dy = (y + 0.5f - cy) / (a.height / 2.0f);
      const float d = std::min(1.5f, std::sqrt(dx * dx + dy * dy));
      Color& c = canvas.ref(x, y);
      c = c * (1 - strength * SmoothStep(0.35f, 1.45f, d));
    }
}

}  // namespace paint
