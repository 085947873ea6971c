/*
 * Builds coverage masks, combines and filters them, and lays colour on float canvases through
 * them. A mask carries its own area in canvas coordinates, so a painting call has only to
 * intersect that area with the canvas bounds before it loops. Mask operations return new masks and
 * leave their inputs alone. Reads through Mask::at outside the area give 0, which the filters and
 * combiners rely on, while ref on either class checks nothing and needs coordinates already known
 * to be inside. Colours may leave 0..1 while painting; ToBitmap clamps them at the end.
 */
#include "tools/paint/canvas.h"

#include <algorithm>
#include <cmath>

namespace paint {

float Clamp01(float v) { return std::min(1.0f, std::max(0.0f, v)); }

// The edges may be given in falling order, which turns the curve round: SmoothStep(8, 2, h) is 1
// at h = 2 and 0 at h = 8.
float SmoothStep(float edge0, float edge1, float x) {
  const float t = Clamp01((x - edge0) / (edge1 - edge0));
  return t * t * (3 - 2 * t);
}

Color Mix(Color a, Color b, float t) { return a + (b - a) * t; }

float Luma(Color c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

// Needs at least one stop, in rising order. Two stops at the same position make a hard colour
// change rather than a division by zero: a t that got past the first is also past the second, so
// that pair is never interpolated.
Color Ramp(const std::vector<Stop>& stops, float t) {
  if (t <= stops.front().at) return stops.front().color;
  for (size_t i = 1; i < stops.size(); ++i)
    if (t <= stops[i].at)
      return Mix(stops[i - 1].color, stops[i].color,
                 (t - stops[i - 1].at) / (stops[i].at - stops[i - 1].at));
  return stops.back().color;
}

// A negative width or height counts as 0 here, so an inverted rectangle allocates nothing.
Mask::Mask(forms::Rect area, float fill)
    : area_(area), values_(static_cast<size_t>(std::max(area.width, 0)) * std::max(area.height, 0), fill) {}

float Mask::Sample(float x, float y) const {
  // Pixel values sit at pixel centres, hence the half-pixel shift: x = 3.5 reads column 3 alone, x
  // = 4 an even mix of columns 3 and 4. floor, unlike a plain cast, keeps the fractions in 0..1
  // left of or above the origin too.
  const float fx = x - 0.5f, fy = y - 0.5f;
  const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
  const float tx = fx - x0, ty = fy - y0;
  const float top = at(x0, y0) * (1 - tx) + at(x0 + 1, y0) * tx;
  const float bottom = at(x0, y0 + 1) * (1 - tx) + at(x0 + 1, y0 + 1) * tx;
  return top * (1 - ty) + bottom * ty;
}

forms::Rect Grow(const forms::Rect& r, int by) {
  return {r.left - by, r.top - by, r.width + 2 * by, r.height + 2 * by};
}

forms::Rect Hull(const forms::Rect& a, const forms::Rect& b) {
  // An empty rectangle still has a position, and letting it into the min and max would stretch the
  // hull towards it.
  if (a.empty()) return b;
  if (b.empty()) return a;
  const int l = std::min(a.left, b.left), t = std::min(a.top, b.top);
  return {l, t, std::max(a.right(), b.right()) - l, std::max(a.bottom(), b.bottom()) - t};
}

namespace {

// Evaluates f over `area`, which may reach beyond either input; the missing side then enters f as
// 0.
template <class F>
Mask Combine(const Mask& a, const Mask& b, const forms::Rect& area, F f) {
  Mask out(area);
  for (int y = area.top; y < area.bottom(); ++y)
    for (int x = area.left; x < area.right(); ++x) out.ref(x, y) = f(a.at(x, y), b.at(x, y));
  return out;
}

// One box pass along rows or columns with a running sum.
Mask BoxPass(const Mask& m, int r, bool horizontal) {
  const forms::Rect& a = m.area();
  Mask out(a);
  // Dividing by the full window even at the borders, where part of it reads 0, lets coverage fade
  // out there. With r = 1 each sample counts for a third.
  const float k = 1.0f / (2 * r + 1);
  const int lines = horizontal ? a.height : a.width;
  const int len = horizontal ? a.width : a.height;
  for (int l = 0; l < lines; ++l) {
    auto get = [&](int i) {
      if (i < 0 || i >= len) return 0.0f;
      return horizontal ? m.at(a.left + i, a.top + l) : m.at(a.left + l, a.top + i);
    };
    float sum = 0;
    for (int i = -r; i <= r; ++i) sum += get(i);
    for (int i = 0; i < len; ++i) {
      (horizontal ? out.ref(a.left + i, a.top + l) : out.ref(a.left + l, a.top + i)) = sum * k;
      // Moves the window from i-r..i+r to the next sample's, so the cost per pixel does not depend
      // on r.
      sum += get(i + r + 1) - get(i - r);
    }
  }
  return out;
}

}  // namespace

Mask Union(const Mask& a, const Mask& b) {
  return Combine(a, b, Hull(a.area(), b.area()), [](float p, float q) { return std::max(p, q); });
}

// Multiplying, rather than taking the minimum, makes two half-covered pixels give 0.25.
Mask Intersect(const Mask& a, const Mask& b) {
  return Combine(a, b, a.area().intersect(b.area()), [](float p, float q) { return p * q; });
}

Mask Subtract(const Mask& a, const Mask& b) {
  return Combine(a, b, a.area(), [](float p, float q) { return p * (1 - q); });
}

Mask Shift(const Mask& m, int dx, int dy) {
  Mask out(m.area().offset(dx, dy));
  const forms::Rect& a = m.area();
  for (int y = a.top; y < a.bottom(); ++y)
    for (int x = a.left; x < a.right(); ++x) out.ref(x + dx, y + dy) = m.at(x, y);
  return out;
}

// Nothing is clamped, so k above 1 can push coverage past 1; Blend then treats it as opaque.
Mask Scaled(const Mask& m, float k) {
  Mask out(m.area());
  const forms::Rect& a = m.area();
  for (int y = a.top; y < a.bottom(); ++y)
    for (int x = a.left; x < a.right(); ++x) out.ref(x, y) = m.at(x, y) * k;
  return out;
}

Mask Clipped(const Mask& m, const forms::Rect& to) {
  const forms::Rect a = m.area().intersect(to);
  Mask out(a);
  for (int y = a.top; y < a.bottom(); ++y)
    for (int x = a.left; x < a.right(); ++x) out.ref(x, y) = m.at(x, y);
  return out;
}

Mask Blur(const Mask& m, float radius) {
  // Three box passes of this width approach a Gaussian of sigma ~ radius / 1.7.
  const int r = std::max(1, static_cast<int>(std::lround(radius / 1.7f)));
  // Each of the three rounds spreads coverage by r pixels, so a margin of 3r + 1 holds all of it.
  // A radius of 7 gives r = 4 and a margin of 13.
  Mask grown(Grow(m.area(), 3 * r + 1));
  const forms::Rect& a = m.area();
  for (int y = a.top; y < a.bottom(); ++y)
    for (int x = a.left; x < a.right(); ++x) grown.ref(x, y) = m.at(x, y);
  for (int pass = 0; pass < 3; ++pass) grown = BoxPass(BoxPass(grown, r, true), r, false);
  return grown;
}

Mask Dilate(const Mask& m, float radius) {
  const int r = static_cast<int>(std::ceil(radius)) + 1;
  Mask out(Grow(m.area(), r));
  const forms::Rect& a = out.area();
  std::vector<std::pair<int, int>> offsets;
  std::vector<float> weights;
  for (int dy = -r; dy <= r; ++dy)
    for (int dx = -r; dx <= r; ++dx) {
      // The brush is a disc with a one-pixel soft rim. For radius 2, the offset (1, 1) weighs 1,
      // (2, 0) weighs 0.5 and (2, 1) about 0.26. The disc is worked out once, then tried at every
      // output pixel, so cost rises with the square of the radius.
      const float w = Clamp01(radius + 0.5f - std::sqrt(static_cast<float>(dx * dx + dy * dy)));
      if (w > 0) offsets.push_back({dx, dy}), weights.push_back(w);
    }
  for (int y = a.top; y < a.bottom(); ++y)
    for (int x = a.left; x < a.right(); ++x) {
      float best = 0;
      for (size_t i = 0; i < offsets.size(); ++i)
        best = std::max(best, m.at(x + offsets[i].first, y + offsets[i].second) * weights[i]);
      out.ref(x, y) = best;
    }
  return out;
}

Canvas::Canvas(int width, int height, Color fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

// Ignores points off the canvas, so callers may pass shapes that hang over its edge.
void Canvas::Blend(int x, int y, Color c, float alpha) {
  if (!inside(x, y) || alpha <= 0) return;
  Color& p = ref(x, y);
  p = alpha >= 1 ? c : Mix(p, c, alpha);
}

void Canvas::Paint(const Mask& m, Color c, float opacity) {
  const forms::Rect a = m.area().intersect(bounds());
  for (int y = a.top; y < a.bottom(); ++y)
    for (int x = a.left; x < a.right(); ++x) Blend(x, y, c, m.at(x, y) * opacity);
}

void Canvas::Paint(const Mask& m, const std::function<Color(int, int)>& shader, float opacity) {
  const forms::Rect a = m.area().intersect(bounds());
  for (int y = a.top; y < a.bottom(); ++y)
    for (int x = a.left; x < a.right(); ++x) {
      const float alpha = m.at(x, y) * opacity;
      // The shader runs only where something will show, which spares costly lighting and noise on
      // uncovered pixels.
      if (alpha > 0) Blend(x, y, shader(x, y), alpha);
    }
}

// Sums may pass 1 and are kept that way, so later painting works on the unclamped light.
void Canvas::Add(const Mask& m, Color c) {
  const forms::Rect a = m.area().intersect(bounds());
  for (int y = a.top; y < a.bottom(); ++y)
    for (int x = a.left; x < a.right(); ++x) ref(x, y) = ref(x, y) + c * m.at(x, y);
}

void Canvas::Draw(const Canvas& src, int x, int y) {
  for (int sy = 0; sy < src.height(); ++sy)
    for (int sx = 0; sx < src.width(); ++sx)
      if (inside(x + sx, y + sy)) ref(x + sx, y + sy) = src.at(sx, sy);
}

void Canvas::Draw(const Canvas& src, int x, int y, const Mask& alpha) {
  // Blend does the clipping here, and source pixels outside the mask's area get alpha 0 and leave
  // the canvas as it was.
  for (int sy = 0; sy < src.height(); ++sy)
    for (int sx = 0; sx < src.width(); ++sx) Blend(x + sx, y + sy, src.at(sx, sy), alpha.at(sx, sy));
}

void Canvas::ForEach(const std::function<void(int, int, Color&)>& f) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) f(x, y, ref(x, y));
}

forms::Bitmap Canvas::ToBitmap() const {
  forms::Bitmap out(width_, height_);
  // Clamping comes before rounding, so overbright or negative colours land on 255 or 0 instead of
  // overflowing the byte range.
  auto byte = [](float v) { return static_cast<int>(std::lround(Clamp01(v) * 255.0f)); };
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      const Color c = at(x, y);
      out.set(x, y, forms::MakePixel(byte(c.r), byte(c.g), byte(c.b)));
    }
  return out;
}

Canvas FromBitmap(const forms::Bitmap& b) {
  Canvas out(b.width(), b.height());
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x) {
      const forms::Pixel p = b.at(x, y);
      out.ref(x, y) = Rgb(forms::PixelRed(p), forms::PixelGreen(p), forms::PixelBlue(p));
    }
  return out;
}

Canvas Downscale(const Canvas& src, int width, int height) {
  Canvas out(width, height);
  const float sx = static_cast<float>(src.width()) / width;
  const float sy = static_cast<float>(src.height()) / height;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Each target pixel averages the source area it covers, partial pixels weighted.
      const float x0 = x * sx, x1 = (x + 1) * sx, y0 = y * sy, y1 = (y + 1) * sy;
      Color sum;
      float total = 0;
      // Reducing 10 columns to 4 gives sx = 2.5, so target column 1 covers 2.5 to 5: half of
      // source column 2 and all of 3 and 4. The min with the source size stops a rounded-up edge
      // from reading past the last pixel.
      for (int yy = static_cast<int>(y0); yy < std::min(src.height(), static_cast<int>(std::ceil(y1))); ++yy)
        for (int xx = static_cast<int>(x0); xx < std::min(src.width(), static_cast<int>(std::ceil(x1))); ++xx) {
          const float w = (std::min<float>(xx + 1, x1) - std::max<float>(xx, x0)) *
                          (std::min<float>(yy + 1, y1) - std::max<float>(yy, y0));
          sum = sum + src.at(xx, yy) * w;
          total += w;
        }
      // Dividing by the weight actually gathered, not by sx * sy, keeps brightness right when
      // rounding trims the covered area.
      out.ref(x, y) = sum * (1 / total);
    }
  return out;
}

}  // namespace paint
