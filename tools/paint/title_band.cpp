/*
 * Paints the title strip: two gore pictures, a lacquered plate between them, then the dripping
 * title and a credit line centred on the plate. The plate must precede the lettering, which would
 * otherwise be hidden.
 */
#include <cmath>

#include "app/settings.h"
#include "tools/paint/backdrop.h"
#include "tools/paint/effects.h"
#include "tools/paint/noise.h"
#include "tools/paint/text.h"

namespace paint::backdrop {

namespace {

constexpr float kPlateLeft = 150, kPlateRight = 490, kPlateTop = 2, kPlateBottom = 60;

void PaintPlate(Canvas& c) {
  const Sdf plate = RoundBox(kPlateLeft, kPlateTop, kPlateRight, kPlateBottom, 4);
  const forms::Rect box{140, 0, 360, 70};
  const Mask m = Rasterize(plate, box);
  PaintShadow(c, m, 3, 4, 4, 0.9f);
  // Black lacquer with a faint sheen along its bevelled edge.
  PaintBevel(c, m, Rgb(14, 13, 14), 2, 0.35f, 0.5f);
  // Black fills all but the outer 4 pixels, so the bevel shows only as a frame.
  c.Paint(Rasterize(RoundBox(kPlateLeft + 4, kPlateTop + 4, kPlateRight - 4, kPlateBottom - 4, 2), box),
          Color{0, 0, 0});
}

}  // namespace

void PaintTitleBand(Canvas& c) {
  PaintGorePhoto(c, {2, 2, 138, 60}, 0);
  PaintGorePhoto(c, {500, 3, 138, 56}, 1);
  PaintPlate(c);

  Font title({Face::SerifBold, 41, false, 1.0f, 1});
  const float mid = (kPlateLeft + kPlateRight) / 2;
  const Mask letters = Text(title, "SKELDER 3D", mid, 38, Align::Center);
  // The fixed seed is meant to keep the drips alike from run to run.
  Rng rng(170);
  DripStyle drips;
  drips.chance = 0.28f;
  drips.spacing = 6;
  drips.min_length = 2;
  drips.max_length = 7;
  drips.max_radius = 1.4f;
  const Mask bloody = Drips(letters, drips, rng);
  c.Add(Blur(bloody, 6), Rgb(80, 0, 0));
  // The ramp runs over canvas rows, not letter height. With the baseline at 38 and drips up to 7
  // long, its last stop at 46 sits just past their ends.
  PaintBevel(c, bloody, [](int, int y) {
    return Ramp({{8, Rgb(255, 50, 30)}, {28, Rgb(205, 8, 4)}, {46, Rgb(110, 0, 0)}}, static_cast<float>(y));
  }, 1.6f, 0.5f, 0.6f);

  Font credit({Face::SansRegular, 10, true});
  c.Paint(Text(credit, std::string("Written & Programmed by ") + skelder::settings::kAuthorFullName, mid, 55, Align::Center), Rgb(40, 210, 60));
}

}  // namespace paint::backdrop
