// The credits roll: the lines of credits.txt climbing a pixel per tick over a blue gradient,
// each frame composed off screen, until the last line has passed the top.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "forms/bounded_array.h"
#include "forms/color.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "forms/surface.h"

namespace skelder {

class frmCredits : public forms::Form {
 public:
  explicit frmCredits(forms::Runtime& runtime);

  forms::CommandButton cmdOk;
  forms::Timer ReDrawTimer;
  forms::PictureBox picOut;
  forms::PictureBox picBuffer;
  forms::PictureBox picBackBuffer;

  // The credit lines in file order; LineCount is the next slot while the file is read.
  forms::BoundedArray<std::string, 1, 3000> CreditLines;
  std::int16_t LineCount = 0;
  std::int32_t ScrollOffset = 0;  // picBuffer pixels

  // The gradient's working values.
  std::int16_t BackdropHeight = 0;
  std::int16_t BackdropWidth = 0;
  std::int16_t BandTop = 0;
  float BandBlue = 0;
  float BlueStep = 0;

  void Form_Load() override;

  void DrawBackdropGradient(forms::Surface& surface);
  // The gradient for extents of `scale_width` x `scale_height`, each band's box handed to `box`
  // as DrawBackdropGradient hands it to the surface.
  using BandBox = std::function<void(float x1, float y1, float x2, float y2, forms::Color colour)>;
  void DrawBackdropBands(float scale_width, float scale_height, const BandBox& box);

  void cmdOk_Click();
  void ReDrawTimer_Timer();
};

}  // namespace skelder
