#include <cmath>

#include "tools/paint/backdrop.h"
#include "tools/paint/effects.h"
#include "tools/paint/noise.h"
#include "tools/paint/text.h"

namespace paint::backdrop {

void PaintGameWord(Canvas& c) {
  // Cut from the same cold stone as the wall, but bluer and standing proud of it.
  Font font({Face::SerifBold, 53, false, 1.0f, 0.5f});
  const Mask word = font.Render("Game", 12, 105);
  PaintShadow(c, word, 3, 4, 3, 0.85f);
  c.Paint(Dilate(word, 1), Rgb(14, 16, 22), 0.9f);
  PaintBevel(c, word, [](int x, int y) {
    const float n = Fbm(x / 5.0f, y / 5.0f, 4, 160);
    const float vein = Ridged(x / 30.0f, y / 20.0f, 3, 161);
    return Rgb(118, 132, 156) * (0.7f + 0.45f * n) * (1 - 0.35f * vein);
  }, 2.5f, 0.6f, 0.75f);
}

void PaintEmptyPlate(Canvas& c) {
  // A parchment panel in a thin bronze rim, left blank.
  const Sdf outer = RoundBox(195, 425, 405, 470, 5);
  const Sdf inner = RoundBox(199, 429, 401, 466, 3);
  const forms::Rect box{185, 415, 230, 65};
  const Mask rim = Rasterize(outer, box);
  const Mask paper = Rasterize(inner, box);
  PaintShadow(c, rim, 3, 4, 4, 0.8f);
  PaintBevel(c, rim, Rgb(120, 84, 40), 1.5f, 0.6f, 0.7f);
  c.Paint(paper, [&](int x, int y) {
    const float edge = std::min({x - 199.0f, 401.0f - x, y - 429.0f, 466.0f - y}) / 8;
    return Parchment(x, y, edge, 162) * 0.85f;
  });
  for (Vec2 nail : {Vec2{201, 431}, Vec2{399, 431}, Vec2{201, 464}, Vec2{399, 464}})
    PaintBevel(c, Rasterize(Circle(nail, 1.8f), box), Rgb(90, 70, 50), 1, 0.8f, 0.6f);
}

}  // namespace paint::backdrop
