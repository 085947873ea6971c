// The horned heads of the studio emblem and of the menu's scroll.
#pragma once

#include <vector>

#include "tools/paint/canvas.h"
#include "tools/paint/shapes.h"

namespace paint {

struct HeadStyle {
  Color skin = Rgb(120, 24, 18);
  Color horn = Rgb(214, 196, 160);
  Color eye = Rgb(255, 190, 40);
  Color mouth = Rgb(20, 4, 4);
  float horn_reach = 1;  // how far the horns sweep out and up
  float horn_curl = 0;   // tips bending back in: 0 straight, 1 hooked
  bool ink = false;      // drawn on paper: dark outline, no glow
};

// A ridged horn along a curve, thick at the root and pointed at the tip.
void PaintHorn(Canvas& canvas, const std::vector<Vec2>& curve, float root_radius, Color base,
               float outline);

// A horned head facing the viewer, `scale` 1 being about 48 pixels wide without its horns.
void PaintHornedHead(Canvas& canvas, Vec2 centre, float scale, const HeadStyle& style);

}  // namespace paint
