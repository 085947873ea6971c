#include "tools/paint/backdrop.h"

#include "tools/paint/effects.h"
#include "tools/paint/pictures.h"

namespace paint {

using namespace backdrop;

Canvas PaintBackdrop(const Canvas& studio_logo) {
  Canvas c(kWidth, kHeight);
  PaintStoneWall(c);
  PaintGildedFrame(c);
  PaintCandle(c);
  PaintSkull(c);
  PaintGameWord(c);
  PaintScroll(c, studio_logo);
  PaintEmptyPlate(c);
  PaintTitleBand(c);
  PaintFlame(c);
  Grain(c, c.bounds(), 0.05f, 190);

  // The buttons sit on the frame's interior, which must stay exactly black up to the skull.
  for (int y = kInterior.top; y < kInterior.bottom(); ++y)
    for (int x = kInterior.left; x < kInterior.right(); ++x)
      if (SkullCoverage(x, y) <= 0) c.ref(x, y) = {};
  return c;
}

}  // namespace paint
