#include <algorithm>
#include <cmath>

#include "tools/paint/noise.h"
#include "tools/paint/pictures.h"
#include "tools/paint/shapes.h"
#include "tools/paint/text.h"

namespace paint {

namespace {

constexpr int kWidth = 102, kHeight = 20;
// The black field the label stands in: columns 8..97, rows 3..16.
constexpr forms::Rect kField{8, 3, 90, 14};
constexpr int kBaseline = 14;  // capitals fill rows 5..13
constexpr int kLowest = 15;    // descenders may reach this row, no further
const Color kLabel = Rgb(0, 128, 255);

Color Metal(int x, int y) {
  // Brushed steel: bright along the top edge, dark along the bottom, streaked sideways.
  const float t = (y + 0.5f) / kHeight;
  Color c = Ramp({{0.0f, Rgb(226, 228, 234)}, {0.14f, Rgb(176, 178, 186)}, {0.5f, Rgb(128, 130, 138)},
                  {0.86f, Rgb(96, 98, 106)}, {1.0f, Rgb(58, 60, 66)}},
                 t);
  return c * (0.94f + 0.1f * Fbm(x / 9.0f, y * 1.5f, 2, 200));
}

Color Cap(int x, int y) {
  // A polished knob: near white on top, dark grey underneath, a glint up on the left.
  const float t = (y + 0.5f) / kHeight;
  Color c = Ramp({{0.0f, Rgb(250, 250, 252)}, {0.35f, Rgb(205, 207, 214)}, {0.7f, Rgb(120, 122, 130)},
                  {1.0f, Rgb(52, 53, 58)}},
                 t);
  const float glint = std::exp(-(std::pow(x - 4.0f, 2.0f) + std::pow(y - 4.0f, 2.0f)) / 6);
  return Mix(c, Rgb(255, 255, 255), 0.5f * glint);
}

}  // namespace

Canvas PaintButtonFace(const std::string& label) {
  Canvas c(kWidth, kHeight);
  const Sdf outline = Or(Circle({10, 10}, 10), RoundBox(9, 0, kWidth, kHeight, 3));
  const Mask body = Rasterize(outline, c.bounds());
  c.Paint(body, [](int x, int y) {
    Color m = x < kField.left ? Cap(x, y) : Metal(x, y);
    // The field is sunk into the rim: a darker line runs round its edge.
    const bool lip = x >= kField.left - 1 && x <= kField.right() && y >= kField.top - 1 && y <= kField.bottom();
    if (lip && x >= kField.left) m = m * 0.7f;
    return m;
  });
  c.Paint(Subtract(body, Rasterize(Offset(outline, -1), c.bounds())), Rgb(40, 41, 46), 0.6f);
  for (int y = kField.top; y < kField.bottom(); ++y)
    for (int x = kField.left; x < kField.right(); ++x) c.ref(x, y) = {};

  const Font font({Face::SansBold, 12, true});
  const float pen = std::round(kField.left + (kField.width - font.Advance(label)) / 2.0f);
  const Mask letters = Clipped(font.Render(label, pen, kBaseline),
                               {kField.left, kField.top, kField.width, kLowest + 1 - kField.top});
  // Over black, coverage times the blue gives the darker blues of the smoothed edges.
  c.Paint(letters, kLabel);
  return c;
}

}  // namespace paint
