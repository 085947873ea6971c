// The backdrop of the roll: full blue at the top fading to black at the bottom, painted once per
// load on picBackBuffer, which every tick copies.
#include "credits/frmCredits.h"

#include "forms/numbers.h"

namespace skelder {

void frmCredits::DrawBackdropGradient(forms::Surface& surface) {
  const float scale_width = surface.ScaleWidth();
  const float scale_height = surface.ScaleHeight();
  DrawBackdropBands(scale_width, scale_height, [&surface](float x1, float y1, float x2, float y2, forms::Color c) {
    surface.FilledBox(x1, y1, x2, y2, c);
  });
}

void frmCredits::DrawBackdropBands(float scale_width, float scale_height, const BandBox& box) {
  BackdropWidth = forms::CInt(scale_width);
  BackdropHeight = forms::CInt(scale_height);
  BandBlue = 255;
  // The band pitch times the fall of blue from 255 to 0, spread over the height.
  BlueStep = forms::Divide(forms::Int16(5 * (0 - 255)), BackdropHeight);
  const std::int16_t limit = BackdropHeight;
  for (BandTop = 0; BandTop <= limit; BandTop = forms::Int16(BandTop + 5)) {
    const forms::Color colour = forms::RGB(0, 0, forms::CInt(BandBlue));
    // A unit of overlap with each neighbour, so that no row between two bands stays unpainted.
    const std::int16_t top = forms::Int16(BandTop - 1);
    const std::int16_t bottom = forms::Int16(BandTop + 5);
    box(-1, top, BackdropWidth, bottom, colour);
    BandBlue = BandBlue + BlueStep;
  }
}

}  // namespace skelder
