// Finishing touches shared by the pictures: dripping letters, bevels, shadows, grain.
#pragma once

#include "tools/paint/canvas.h"
#include "tools/paint/noise.h"

namespace paint {

struct DripStyle {
  float chance = 0.35f;     // of a bottom edge growing a drip, where spacing allows
  float spacing = 5;        // pixels kept free between two drips
  float min_length = 3;
  float max_length = 16;
  float min_radius = 0.8f;
  float max_radius = 1.8f;
};

// The letters with blood running down from the lower edges of their strokes.
Mask Drips(const Mask& letters, const DripStyle& style, Rng& rng);

// Colour through `m` lit as a raised bevel of about `depth` pixels from the top left.
void PaintBevel(Canvas& canvas, const Mask& m, Color base, float depth, float highlight,
                float shade);
void PaintBevel(Canvas& canvas, const Mask& m, const std::function<Color(int x, int y)>& base,
                float depth, float highlight, float shade);

// Soft dark offset copy under a shape.
void PaintShadow(Canvas& canvas, const Mask& m, int dx, int dy, float radius, float strength);

// Film grain and darkened corners: what makes a flat painting read as a photograph.
void Grain(Canvas& canvas, const forms::Rect& area, float amount, std::uint32_t seed);
void Vignette(Canvas& canvas, const forms::Rect& area, float strength);

}  // namespace paint
