/*
 * Supplies the geometry and lighting behind the painted shapes. Constructors such as Ellipse and
 * Stroke return closures that give a signed distance at a point, and combinators such as Or and
 * Moved wrap those closures in new ones, so nothing is evaluated until Rasterize samples the
 * finished shape at pixel centres. Operands are captured by value, so a combined shape does not
 * depend on the lifetime of its parts. Lambert and Specular work on a Mask instead, reading it as
 * a height field and sharing Normal.
 */
#include "tools/paint/shapes.h"

#include <algorithm>
#include <cmath>

namespace paint {

float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }

namespace {

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// Distance to segment ab minus a radius that runs from ra to rb along it.
float TaperedSegment(Vec2 p, Vec2 a, Vec2 b, float ra, float rb) {
  const Vec2 pa = p - a, ba = b - a;
  // The floor lets a and b coincide: h becomes 0 and the shape is a circle of radius ra.
  const float len2 = std::max(Dot(ba, ba), 1e-6f);
  const float h = std::clamp(Dot(pa, ba) / len2, 0.0f, 1.0f);
  return Length(pa - ba * h) - (ra + (rb - ra) * h);
}

}  // namespace

Sdf Circle(Vec2 c, float r) {
  return [=](float x, float y) { return std::hypot(x - c.x, y - c.y) - r; };
}

Sdf Ellipse(Vec2 c, float rx, float ry, float angle) {
  const float ca = std::cos(angle), sa = std::sin(angle);
  return [=](float x, float y) {
    const float dx = x - c.x, dy = y - c.y;
    // Turns the sample point back by the angle, so the ellipse itself can stay aligned to the
    // axes.
    const float px = dx * ca + dy * sa, py = -dx * sa + dy * ca;
    // A first-order distance estimate: exact on the axes, close enough between them.
    const float k0 = std::hypot(px / rx, py / ry);
    // With radii 10 and 5, the point (20, 0) gives k0 = 2 and k1 = 0.2, hence a distance of 10.
    const float k1 = std::hypot(px / (rx * rx), py / (ry * ry));
    // At the centre both terms vanish, so the quotient below would be 0/0.
    if (k1 < 1e-6f) return -std::min(rx, ry);
    return k0 * (k0 - 1) / k1;
  };
}

Sdf RoundBox(float x0, float y0, float x1, float y1, float radius) {
  const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
  // The half sizes shrink by the radius that is subtracted again below, so the rounded box still
  // ends exactly at x0..x1 and y0..y1.
  const float hx = (x1 - x0) / 2 - radius, hy = (y1 - y0) / 2 - radius;
  return [=](float x, float y) {
    const float qx = std::fabs(x - cx) - hx, qy = std::fabs(y - cy) - hy;
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) -
           radius;
  };
}

Sdf Capsule(Vec2 a, Vec2 b, float ra, float rb) {
  return [=](float x, float y) { return TaperedSegment({x, y}, a, b, ra, rb); };
}

Sdf Polygon(std::vector<Vec2> v) {
  return [v = std::move(v)](float x, float y) {
    const Vec2 p{x, y};
    // Distances stay squared through the loop and take one root at the end. Reading v[0] means the
    // polygon needs at least one point.
    float d = Dot(p - v[0], p - v[0]);
    float s = 1;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
      const Vec2 e = v[j] - v[i], w = p - v[i];
      const Vec2 b = w - e * std::clamp(Dot(w, e) / std::max(Dot(e, e), 1e-6f), 0.0f, 1.0f);
      d = std::min(d, Dot(b, b));
      // Pairing >= with < puts a vertex lying exactly on the row in one class for both its edges,
      // so it is not counted twice.
      const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
      // Each edge crossed to one side of p flips the sign, and an odd number of flips means
      // inside. Either winding order works.
      if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
  };
}

Sdf Stroke(std::vector<Vec2> pts, std::vector<float> radii) {
  return [pts = std::move(pts), radii = std::move(radii)](float x, float y) {
    float d = 1e9f;
    // Needs a radius for every point. Fewer than two points leave d at 1e9, which rasterizes to
    // nothing.
    for (size_t i = 0; i + 1 < pts.size(); ++i)
      d = std::min(d, TaperedSegment({x, y}, pts[i], pts[i + 1], radii[i], radii[i + 1]));
    return d;
  };
}

Sdf Or(Sdf a, Sdf b) {
  return [=](float x, float y) { return std::min(a(x, y), b(x, y)); };
}
Sdf And(Sdf a, Sdf b) {
  return [=](float x, float y) { return std::max(a(x, y), b(x, y)); };
}
Sdf Minus(Sdf a, Sdf b) {
  return [=](float x, float y) { return std::max(a(x, y), -b(x, y)); };
}
Sdf SmoothOr(Sdf a, Sdf b, float k) {
  return [=](float x, float y) {
    const float da = a(x, y), db = b(x, y);
    const float h = std::clamp(0.5f + 0.5f * (db - da) / k, 0.0f, 1.0f);
    // Where both distances are equal, h is 0.5 and the result drops by k / 4, which forms the
    // fillet. Once they differ by k or more, the smaller one is returned unchanged.
    return db + (da - db) * h - k * h * (1 - h);
  };
}
Sdf Offset(Sdf a, float by) {
  return [=](float x, float y) { return a(x, y) - by; };
}
Sdf Moved(Sdf a, float dx, float dy) {
  return [=](float x, float y) { return a(x - dx, y - dy); };
}
Sdf MirroredX(Sdf a, float axis) {
  return [=](float x, float y) { return a(2 * axis - x, y); };
}

std::vector<Vec2> Bezier(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, int steps) {
  std::vector<Vec2> out;
  // Yields steps + 1 points including both ends, so steps must be at least 1.
  for (int i = 0; i <= steps; ++i) {
    const float t = static_cast<float>(i) / steps, u = 1 - t;
    out.push_back(p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t));
  }
  return out;
}

// Coverage falls from 1 to 0 as the distance goes from -0.5 to 0.5, so an edge through a pixel's
// centre gives one half.
Mask Rasterize(const Sdf& f, forms::Rect area) {
  Mask out(area);
  for (int y = area.top; y < area.bottom(); ++y)
    for (int x = area.left; x < area.right(); ++x)
      out.ref(x, y) = Clamp01(0.5f - f(x + 0.5f, y + 0.5f));
  return out;
}

namespace {

void Normal(const Mask& h, int x, int y, float relief, float n[3]) {
  // Central difference over two pixels. A rise of 0.2 at relief 5 gives dx = 0.5 and a normal of
  // about (-0.45, 0, 0.89), leaning away from the higher side.
  const float dx = (h.at(x + 1, y) - h.at(x - 1, y)) * 0.5f * relief;
  const float dy = (h.at(x, y + 1) - h.at(x, y - 1)) * 0.5f * relief;
  const float len = std::sqrt(dx * dx + dy * dy + 1);
  n[0] = -dx / len;
  n[1] = -dy / len;
  n[2] = 1 / len;
}

}  // namespace

float Lambert(const Mask& height, int x, int y, float relief, float lx, float ly, float lz) {
  float n[3];
  Normal(height, x, y, relief, n);
  // The light is normalised here, so callers may pass a direction of any length except zero.
  const float len = std::sqrt(lx * lx + ly * ly + lz * lz);
  return std::max(0.0f, (n[0] * lx + n[1] * ly + n[2] * lz) / len);
}

float Specular(const Mask& height, int x, int y, float relief, float lx, float ly, float lz,
               float power) {
  float n[3];
  Normal(height, x, y, relief, n);
  const float len = std::sqrt(lx * lx + ly * ly + lz * lz);
  // Half vector between the light and a viewer straight in front.
  float hx = lx / len, hy = ly / len, hz = lz / len + 1;
  const float hl = std::sqrt(hx * hx + hy * hy + hz * hz);
  hx /= hl, hy /= hl, hz /= hl;
  return std::pow(std::max(0.0f, n[0] * hx + n[1] * hy + n[2] * hz), power);
}

}  // namespace paint
