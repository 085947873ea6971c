#include <cmath>

#include "tools/paint/effects.h"
#include "tools/paint/icons.h"
#include "tools/paint/shapes.h"

namespace paint {

namespace {

constexpr int kSize = 32, kScale = 4, kBig = kSize * kScale;

Sdf SkullShape() {
  const Sdf cranium = Circle({64, 54}, 46);
  const Sdf jaw = RoundBox(36, 70, 92, 120, 14);
  const Sdf cheeks = Or(Circle({34, 76}, 10), Circle({94, 76}, 10));
  return SmoothOr(SmoothOr(cranium, jaw, 10), cheeks, 8);
}

}  // namespace

IndexedIcon PaintProgramIcon() {
  Canvas big(kBig, kBig);
  const Sdf skull = SkullShape();
  const Mask shape = Rasterize(skull, big.bounds());
  const Mask silhouette = Rasterize(Offset(skull, 5), big.bounds());
  const Mask height = Blur(shape, 14);

  // A dark rim first, so the icon reads on light and dark desktops alike.
  big.Paint(silhouette, Rgb(14, 14, 22));
  big.Paint(shape, [&](int x, int y) {
    const float l = Lambert(height, x, y, 40, -0.6f, -0.7f, 0.6f);
    const Color half = x < kBig / 2 ? Rgb(184, 184, 190) : Rgb(36, 54, 140);
    return half * (0.35f + 0.85f * l);
  });
  // A hairline seam where the two halves meet.
  big.Paint(Rasterize(Capsule({64, 12}, {64, 118}, 1.2f, 1.2f), big.bounds()), Rgb(20, 20, 30), 0.8f);

  const Sdf left_eye = Ellipse({44, 60}, 13, 15, 0.2f);
  const Sdf right_eye = Ellipse({84, 60}, 13, 15, -0.2f);
  big.Paint(Rasterize(left_eye, big.bounds()), Rgb(8, 8, 12));
  // The living eye burns red and bleeds its glow onto the bone around it.
  big.Add(Intersect(Blur(Rasterize(right_eye, big.bounds()), 14), shape), Rgb(200, 20, 10) * 0.8f);
  const Mask eye = Rasterize(right_eye, big.bounds());
  big.Paint(eye, [](int x, int y) {
    const float d = std::hypot((x - 84.0f) / 13, (y - 60.0f) / 15);
    return Ramp({{0.0f, Rgb(255, 236, 180)}, {0.3f, Rgb(255, 70, 30)}, {0.75f, Rgb(200, 10, 6)}, {1.0f, Rgb(110, 0, 0)}}, d);
  });

  const Sdf nose = Polygon({{64, 76}, {55, 93}, {73, 93}});
  big.Paint(Rasterize(nose, big.bounds()), Rgb(10, 10, 16));
  Sdf teeth = Capsule({44, 104}, {84, 104}, 2, 2);
  for (float x : {50.0f, 58.0f, 66.0f, 74.0f}) teeth = Or(teeth, Capsule({x + 1, 98}, {x + 1, 114}, 1.6f, 1.6f));
  big.Paint(Rasterize(teeth, big.bounds()), Rgb(12, 12, 18), 0.7f);

  const Canvas small = Downscale(big, kSize, kSize);
  Canvas cover_big(kBig, kBig);
  cover_big.Paint(silhouette, Rgb(255, 255, 255));
  const Canvas cover = Downscale(cover_big, kSize, kSize);
  Mask opaque({0, 0, kSize, kSize});
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) opaque.ref(x, y) = cover.at(x, y).r;
  // Edge pixels were averaged with the empty ground; lift them back to the rim's own colour.
  Canvas picture = small;
  picture.ForEach([&](int x, int y, Color& c) {
    const float a = cover.at(x, y).r;
    if (a > 0.01f) c = c * (1 / a);
  });
  return Quantize(picture, opaque, 256);
}

}  // namespace paint
