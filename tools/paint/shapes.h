// Shapes as signed distance fields (negative inside, in pixels), turned into coverage masks.
#pragma once

#include <functional>
#include <vector>

#include "tools/paint/canvas.h"

namespace paint {

struct Vec2 {
  float x = 0;
  float y = 0;
};
inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
float Length(Vec2 v);
Vec2 Lerp(Vec2 a, Vec2 b, float t);

using Sdf = std::function<float(float x, float y)>;

Sdf Circle(Vec2 c, float r);
Sdf Ellipse(Vec2 c, float rx, float ry, float angle = 0);
Sdf RoundBox(float x0, float y0, float x1, float y1, float radius);
Sdf Capsule(Vec2 a, Vec2 b, float ra, float rb);
Sdf Polygon(std::vector<Vec2> points);
// A tapering stroke through the points, one radius per point: horns, drips, limbs.
Sdf Stroke(std::vector<Vec2> points, std::vector<float> radii);

Sdf Or(Sdf a, Sdf b);
Sdf And(Sdf a, Sdf b);
Sdf Minus(Sdf a, Sdf b);
// Union with a fillet of about k pixels, for bone and flesh that grow into each other.
Sdf SmoothOr(Sdf a, Sdf b, float k);
Sdf Offset(Sdf a, float by);
// The shape moved by (dx, dy) and mirrored about x = axis when axis is given.
Sdf Moved(Sdf a, float dx, float dy);
Sdf MirroredX(Sdf a, float axis);

std::vector<Vec2> Bezier(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, int steps);

Mask Rasterize(const Sdf& f, forms::Rect area);

// Light falling on a height field (the mask read as height, `relief` pixels per unit),
// from direction (lx, ly, lz) where -y is up on the picture: 0 facing away, 1 facing it.
float Lambert(const Mask& height, int x, int y, float relief, float lx, float ly, float lz);
// The mirror highlight of the same light, sharpened by `power`.
float Specular(const Mask& height, int x, int y, float relief, float lx, float ly, float lz,
               float power);

}  // namespace paint
