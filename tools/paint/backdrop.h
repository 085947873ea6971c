// The parts of the menu backdrop, each in a file of its own; backdrop.cpp puts them together.
#pragma once

#include <cstdint>

#include "forms/bitmap.h"
#include "tools/paint/canvas.h"
#include "tools/paint/shapes.h"

namespace paint::backdrop {

constexpr int kWidth = 640, kHeight = 480;
// The button area: x 189..505, y 154..364, pure black wherever the skull leaves it.
constexpr forms::Rect kInterior{189, 154, 317, 211};
constexpr int kMoulding = 32;
constexpr forms::Rect kFrame{kInterior.left - kMoulding, kInterior.top - kMoulding,
                             kInterior.width + 2 * kMoulding, kInterior.height + 2 * kMoulding};
constexpr Vec2 kFlame{533, 84};  // the one warm light in the room
// The candle's sides: the left one starts on the column after the button area's last.
constexpr float kCandleLeft = 506, kCandleRight = 560;

void PaintStoneWall(Canvas& c);
void PaintGildedFrame(Canvas& c);
// 0..1; inside the button area it is exact per row so the black ends where it must.
float SkullCoverage(int x, int y);
void PaintSkull(Canvas& c);
void PaintCandle(Canvas& c);
void PaintFlame(Canvas& c);
void PaintScroll(Canvas& c, const Canvas& studio_logo);
void PaintGameWord(Canvas& c);
void PaintEmptyPlate(Canvas& c);
void PaintTitleBand(Canvas& c);
void PaintGorePhoto(Canvas& c, const forms::Rect& area, int which);

// Old paper: warm, blotched, darker towards `edge` (0 on the border, 1 well inside).
Color Parchment(int x, int y, float edge, std::uint32_t seed);
// How much of the candle's warmth reaches (x, y), 0..1.
float CandleLight(float x, float y);

}  // namespace paint::backdrop
