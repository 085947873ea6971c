/*
 * Paints horned heads by turning geometric shapes into masks and shading them pixel by pixel.
 * PaintHorn works straight from the distance to a curve, while PaintHornedHead rasterizes its
 * shapes into one shared box and blurs some of them into a height map that supplies the lighting.
 * Everything is placed relative to the centre and multiplied by the scale. Layers go on from back
 * to front: horns, shadow, skin, sockets, eyes, nostrils, mouth and fangs. Later layers cover
 * earlier ones, so their order is part of the picture.
 */
#include "tools/paint/creatures.h"

#include <algorithm>
#include <cmath>

#include "tools/paint/noise.h"

namespace paint {

// For a pixel near the curve, finds the closest point on it and takes thickness, shading and
// ridges from how far along that point lies. The curve runs from root to tip and must hold at
// least one point.
void PaintHorn(Canvas& canvas, const std::vector<Vec2>& curve, float root_radius, Color base,
               float outline) {
  // Running length up to each point, so that t measures distance along the horn and not the point
  // index; unevenly spaced points would otherwise distort the taper.
  std::vector<float> along(curve.size(), 0);
  for (size_t i = 1; i < curve.size(); ++i) along[i] = along[i - 1] + Length(curve[i] - curve[i - 1]);
  const float total = along.back();
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (Vec2 p : curve) x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  // Leaves room for the thickest part of the horn, its 0.35 extra and the soft edge.
  const int pad = static_cast<int>(root_radius) + 2;
  const float lx = -0.55f, ly = -0.7f, lz = 0.45f;
  for (int y = static_cast<int>(y0) - pad; y <= static_cast<int>(y1) + pad; ++y)
    for (int x = static_cast<int>(x0) - pad; x <= static_cast<int>(x1) + pad; ++x) {
      if (!canvas.inside(x, y)) continue;
      const Vec2 p{x + 0.5f, y + 0.5f};
      float best = 1e9f, t = 0, side = 0;
      Vec2 dir{1, 0};
      for (size_t i = 0; i + 1 < curve.size(); ++i) {
        const Vec2 a = curve[i], ba = curve[i + 1] - a, pa = p - a;
        const float len2 = std::max(ba.x * ba.x + ba.y * ba.y, 1e-6f);
        // Clamping h keeps the closest point on the segment, which rounds off both ends and closes
        // the joints between segments.
        const float h = std::clamp((pa.x * ba.x + pa.y * ba.y) / len2, 0.0f, 1.0f);
        const Vec2 q = pa - ba * h;
        const float d = Length(q);
        if (d < best) {
          best = d;
          t = (along[i] + h * (along[i + 1] - along[i])) / total;
          // The sign says which flank the pixel is on. It must agree with perp below, which points
          // to the positive side; changing only one of them would light the wrong flank.
          side = ba.x * pa.y - ba.y * pa.x > 0 ? 1.0f : -1.0f;
          dir = ba * (1 / std::sqrt(len2));
        }
      }
      // The added 0.35 keeps the tip from thinning to nothing. With a root radius of 6.5, the
      // radius is 6.85 at the root, about 3.96 halfway and 0.35 at the tip.
      const float r = root_radius * std::pow(1 - t, 0.85f) + 0.35f;
      const float cover = Clamp01(r - best + 0.5f);
      if (cover <= 0) continue;
      // Round cross-section: the normal turns from one flank to the other across the horn.
      const float u = std::clamp(side * best / r, -1.0f, 1.0f);
      const Vec2 perp{-dir.y, dir.x};
      const float nx = perp.x * u, ny = perp.y * u, nz = std::sqrt(std::max(0.0f, 1 - u * u));
      const float ll = std::sqrt(lx * lx + ly * ly + lz * lz);
      const float diffuse = std::max(0.0f, (nx * lx + ny * ly + nz * lz) / ll);
      // Multiplying t by the total length turns it back into pixels, so ridges repeat about every
      // 14.5 pixels however long the horn is.
      const float ridge = 0.5f + 0.5f * std::sin(t * total / 2.3f);
      Color c = Mix(base, base * 0.35f, SmoothStep(0.55f, 1.0f, t));
      c = c * (0.25f + 0.95f * diffuse) * (0.72f + 0.28f * std::sqrt(ridge));
      c = c + Rgb(255, 245, 220) * (0.35f * std::pow(diffuse, 14.0f));
      // u reaches 1 in size at the flanks, so the dark line hugs both sides and leaves the middle
      // clear.
      if (outline > 0) c = Mix(c, Rgb(25, 12, 6), outline * SmoothStep(0.7f, 1.0f, std::fabs(u)));
      canvas.Blend(x, y, c, cover);
    }
}

namespace {

// Reach stretches the whole curve, while curl mostly moves the tip. At scale and reach 1, curl 0
// ends 34 pixels out and 32 up; curl 1 ends 20 out and 38 up.
std::vector<Vec2> HornCurve(Vec2 root, float s, float dir, const HeadStyle& st) {
  const float k = st.horn_reach, c = st.horn_curl;
  return Bezier(root, root + Vec2{dir * 14 * s * k, -12 * s * k},
                root + Vec2{dir * 30 * s * k, -14 * s * k - 6 * s * c},
                root + Vec2{dir * (34 - 14 * c) * s * k, -(32 + 6 * c) * s * k}, 40);
}

}  // namespace

void PaintHornedHead(Canvas& canvas, Vec2 c, float s, const HeadStyle& st) {
  // Horns first: their roots disappear under the skull.
  for (float dir : {-1.0f, 1.0f})
    PaintHorn(canvas, HornCurve(c + Vec2{dir * 12 * s, -15 * s}, s, dir, st), 6.5f * s, st.horn,
              st.ink ? 0.8f : 0.3f);

  const Sdf cranium = Ellipse(c + Vec2{0, -5 * s}, 21 * s, 19 * s);
  const Sdf jaw = Capsule(c + Vec2{0, 4 * s}, c + Vec2{0, 27 * s}, 15 * s, 6.5f * s);
  const Sdf ear_l = Polygon({c + Vec2{-17 * s, -6 * s}, c + Vec2{-33 * s, -10 * s}, c + Vec2{-18 * s, 4 * s}});
  const Sdf ear_r = MirroredX(ear_l, c.x);
  const Sdf head = SmoothOr(SmoothOr(cranium, jaw, 7 * s), Or(ear_l, ear_r), 3 * s);
  // The box spans 36 units to either side, 26 up and 36 down. The ears reach 33, the cranium 24 up
  // and the jaw 33.5 down, so a larger feature needs a larger box or it is cut off.
  const forms::Rect box{static_cast<int>(c.x - 36 * s), static_cast<int>(c.y - 26 * s),
                        static_cast<int>(72 * s) + 2, static_cast<int>(62 * s) + 2};
  const Mask shape = Rasterize(head, box);

  // Relief: a dome for the skull, ridges over the eyes, a ridge down the muzzle.
  const Sdf brow = Or(Capsule(c + Vec2{-15 * s, -7 * s}, c + Vec2{-2 * s, -3 * s}, 3.2f * s, 2.2f * s),
                      Capsule(c + Vec2{15 * s, -7 * s}, c + Vec2{2 * s, -3 * s}, 3.2f * s, 2.2f * s));
  const Sdf muzzle = Capsule(c + Vec2{0, 0}, c + Vec2{0, 20 * s}, 2.5f * s, 6 * s);
  const Sdf sockets = Or(Ellipse(c + Vec2{-9 * s, 1 * s}, 6.5f * s, 4 * s, 0.35f),
                         Ellipse(c + Vec2{9 * s, 1 * s}, 6.5f * s, 4 * s, -0.35f));
  // Blurring the flat silhouette makes it high in the middle and sloping at the rim, which the
  // lighting reads as a rounded skull.
  const Mask dome = Blur(shape, 7 * s);
  const Mask ridges = Blur(Rasterize(Or(brow, muzzle), box), 2 * s);
  const Mask hollows = Blur(Rasterize(sockets, box), 2 * s);
  Mask height(box);
  for (int y = box.top; y < box.bottom(); ++y)
    for (int x = box.left; x < box.right(); ++x)
      height.ref(x, y) = dome.at(x, y) + 0.45f * ridges.at(x, y) - 0.5f * hollows.at(x, y);

  // Drawn after the horns, so it darkens their lower parts as well, and before the skin, which
  // hides the portion under the skull.
  if (!st.ink) {
    Mask shadow = Blur(Shift(shape, static_cast<int>(2 * s), static_cast<int>(3 * s)), 3 * s);
    canvas.Paint(shadow, Color{0, 0, 0}, 0.6f);
  }
  canvas.Paint(shape, [&](int x, int y) {
    const float l = Lambert(height, x, y, 10 * s, -0.6f, -0.8f, 0.7f);
    const float sheen = Specular(height, x, y, 10 * s, -0.6f, -0.8f, 0.7f, 18);
    const float mottle = Fbm(x / (4 * s), y / (4 * s), 3, 71);
    Color col = st.skin * (0.25f + 1.05f * l) * (0.8f + 0.4f * mottle);
    col = col + Rgb(255, 200, 170) * (0.25f * sheen);
    // The product of the four neighbours is 1 deep inside and drops to 0 once one of them is
    // empty, which puts ink only along the rim. The line stays about a pixel wide at any scale.
    if (st.ink) col = Mix(col, Rgb(40, 15, 8), 0.9f * SmoothStep(0.2f, 0.9f, 1 - shape.at(x - 1, y) * shape.at(x + 1, y) * shape.at(x, y - 1) * shape.at(x, y + 1)));
    return col;
  });

  // Slanted eyes burning in deep sockets.
  const Mask socket_mask = Rasterize(Offset(sockets, -0.5f * s), box);
  // The same hollows already bend the relief, but that changes only the light; this darkens the
  // colour itself, after the skin is down.
  canvas.Paint(Blur(socket_mask, 1.5f * s), Color{0.02f, 0, 0}, 0.8f);
  const Sdf eyes = Or(Ellipse(c + Vec2{-9 * s, 1.5f * s}, 4.6f * s, 1.6f * s, 0.35f),
                      Ellipse(c + Vec2{9 * s, 1.5f * s}, 4.6f * s, 1.6f * s, -0.35f));
  const Mask eye_mask = Rasterize(eyes, box);
  // The glow spills past the eyes onto the skin and has to come before the solid eyes, which would
  // otherwise be washed out by the added light.
  if (!st.ink) canvas.Add(Blur(eye_mask, 3 * s), st.eye * 0.55f);
  canvas.Paint(eye_mask, [&](int x, int y) {
    // Needs coverage both above and below, so the upper and lower rims keep the eye colour and
    // only the middle turns pale.
    const float core = eye_mask.at(x, y - 1) * eye_mask.at(x, y + 1);
    return Mix(st.eye * 0.8f, Rgb(255, 250, 200), 0.6f * core);
  });

  // Nostrils and a fanged grin.
  canvas.Paint(Rasterize(Or(Ellipse(c + Vec2{-3 * s, 17 * s}, 1.4f * s, 1 * s, 0.5f),
                            Ellipse(c + Vec2{3 * s, 17 * s}, 1.4f * s, 1 * s, -0.5f)),
                         box),
               st.mouth);
  const std::vector<Vec2> grin = Bezier(c + Vec2{-9 * s, 21 * s}, c + Vec2{-4 * s, 25 * s},
                                        c + Vec2{4 * s, 25 * s}, c + Vec2{9 * s, 21 * s}, 12);
  std::vector<float> widths(grin.size());
  for (size_t i = 0; i < grin.size(); ++i)
    widths[i] = (0.6f + 1.6f * std::sin(3.14159f * i / (grin.size() - 1))) * s;
  canvas.Paint(Rasterize(Stroke(grin, widths), box), st.mouth);
  const Color fang = Rgb(238, 230, 205);
  for (float dir : {-1.0f, 1.0f}) {
    // Fangs start inside the mouth line and go on last, or the dark stroke would cover their
    // roots.
    const Vec2 root = c + Vec2{dir * 4.5f * s, 22.5f * s};
    canvas.Paint(Rasterize(Polygon({root + Vec2{-1.3f * s, 0}, root + Vec2{1.3f * s, 0},
                                    root + Vec2{dir * 0.3f * s, 5 * s}}),
                           box),
                 fang);
  }
}

}  // namespace paint
