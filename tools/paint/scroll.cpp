/*
 * Builds the parchment scroll that hangs down the left of the backdrop. PaintScroll works from
 * back to front: paper, demon heads, logo plate, warning text, then the rods, which go last so
 * that they hide the straight cut ends of the paper. PaperEdge is evaluated twice for the sheet,
 * once to make its coverage mask and again to tell Parchment how close a pixel lies to the
 * scorched rim. Both uses must see the same edge, or the burn would drift away from the outline.
 */
#include <algorithm>
#include <cmath>

#include "tools/paint/backdrop.h"
#include "tools/paint/creatures.h"
#include "tools/paint/effects.h"
#include "tools/paint/noise.h"
#include "tools/paint/text.h"

namespace paint::backdrop {

namespace {

constexpr float kLeft = 16, kRight = 150, kTop = 132, kBottom = 428;

// Paper edges are never straight: a slow wave and a fine tear.
float PaperEdge(float x, float y) {
  const float wobble_x = 2.5f * (Fbm(y / 18, 3, 3, 150) - 0.5f) + 1.2f * (Fbm(y / 3, 4, 2, 151) - 0.5f);
  // Positive inside the paper, the reverse of the Sdf convention. Both sides take the same wobble,
  // so the sheet sways sideways more than it changes width: a wobble of 1 puts the edges at 17 and
  // 150.8.
  const float d = std::min(x - kLeft - wobble_x, kRight - x + wobble_x * 0.8f);
  return std::min(d, std::min(y - kTop, kBottom - y));
}

void PaintRoller(Canvas& c, float y) {
  // A turned wooden rod with knobs standing out past the paper.
  const Sdf rod = Or(RoundBox(kLeft - 4, y - 7, kRight + 4, y + 7, 6),
                     Or(Ellipse({kLeft - 7, y}, 5, 8.5f), Ellipse({kRight + 7, y}, 5, 8.5f)));
  const forms::Rect box{0, static_cast<int>(y) - 14, 190, 28};
  const Mask m = Rasterize(rod, box);
  PaintShadow(c, m, 2, 3, 3, 0.7f);
  c.Paint(m, [&](int x, int yy) {
    const float v = (yy + 0.5f - y) / 8.5f;
    // Treats the rod as a cylinder: this is how far the surface faces the viewer. The max keeps
    // the root real in rows beyond the 8.5 pixel half height.
    const float round = std::sqrt(std::max(0.0f, 1 - v * v));
    const float grain = Fbm(x / 14.0f, yy / 1.5f, 3, 152);
    // Subtracting v favours the upper side: v = -0.5 reaches full light, while v = 0.5 gets about
    // 0.7.
    const float light = 0.25f + 0.75f * Clamp01(round * (1 - 0.6f * v));
    Color wood = Mix(Rgb(70, 34, 14), Rgb(120, 66, 30), grain) * light;
    return wood + Rgb(255, 210, 150) * (0.25f * std::pow(Clamp01(1 - std::fabs(v + 0.45f) * 3), 2.0f));
  });
}

void PaintWarning(Canvas& c) {
  Font head({Face::SerifBold, 15, false});
  Font body({Face::SerifBold, 11.5f, true});
  const Color ink = Rgb(150, 8, 6);
  const float mid = (kLeft + kRight) / 2;
  c.Paint(Text(head, "WARNING!", mid, 350, Align::Center), ink);
  const char* lines[] = {"This game contains", "animated violence,", "strong language,", "blood and gore."};
  int baseline = 367;
  for (const char* line : lines) {
    c.Paint(Text(body, line, mid, baseline, Align::Center), ink, 0.92f);
    baseline += 14;
  }
  // A thumbprint of blood on the corner of the warning.
  const Mask smear = Rasterize(Ellipse({136, 412}, 6, 8, 0.5f), c.bounds());
  c.Paint(smear, [](int x, int y) { return Rgb(110, 6, 4) * (0.7f + 0.5f * Ridged(x / 2.0f, y / 2.0f, 2, 153)); }, 0.6f);
}

}  // namespace

Color Parchment(int x, int y, float edge, std::uint32_t seed) {
  const float blotch = Fbm(x / 22.0f, y / 22.0f, 5, seed);
  const float fibre = Fbm(x / 1.5f, y / 6.0f, 2, seed + 1);
  Color paper = Mix(Rgb(222, 196, 146), Rgb(168, 128, 78), SmoothStep(0.35f, 0.75f, blotch));
  paper = paper * (0.93f + 0.1f * fibre);
  // Scorched and grubby towards the edge.
  const float burn = SmoothStep(0.0f, 1.0f, edge) * (0.8f + 0.2f * Fbm(x / 6.0f, y / 6.0f, 3, seed + 2));
  return Mix(Rgb(60, 30, 10), paper, Clamp01(burn));
}

void PaintScroll(Canvas& c, const Canvas& logo) {
  const forms::Rect box{0, static_cast<int>(kTop) - 4, 190, static_cast<int>(kBottom - kTop) + 8};
  Mask paper(box);
  for (int y = box.top; y < box.bottom(); ++y)
    for (int x = box.left; x < box.right(); ++x) paper.ref(x, y) = Clamp01(PaperEdge(x + 0.5f, y + 0.5f) + 0.5f);
  PaintShadow(c, paper, 4, 5, 5, 0.8f);
  c.Paint(paper, [](int x, int y) {
    // Dividing by 12 spreads the scorching over the outer 12 pixels.
    const float edge = PaperEdge(x + 0.5f, y + 0.5f) / 12;
    // Curling towards the rods: shade the paper where it turns away.
    const float curl = 1 - 0.45f * (SmoothStep(kTop + 24, kTop, y + 0.5f) + SmoothStep(kBottom - 24, kBottom, y + 0.5f));
    return Parchment(x, y, edge, 154) * curl * 0.92f;
  });

  // Two demons inked at the head of the scroll.
  HeadStyle ink;
  ink.skin = Rgb(150, 40, 24);
  ink.horn = Rgb(90, 60, 38);
  ink.eye = Rgb(240, 200, 60);
  ink.mouth = Rgb(40, 10, 4);
  ink.horn_reach = 0.85f;
  ink.horn_curl = 0.9f;
  ink.ink = true;
  PaintHornedHead(c, {52, 180}, 0.7f, ink);
  PaintHornedHead(c, {114, 180}, 0.7f, ink);

  // The studio's logo, pasted in with a dark border.
  const int lw = 104, lh = 99, lx = static_cast<int>((kLeft + kRight) / 2) - lw / 2, ly = 222;
  const Mask plate = Rasterize(RoundBox(lx - 2, ly - 2, lx + lw + 2, ly + lh + 2, 1), c.bounds());
  PaintShadow(c, plate, 2, 3, 2, 0.6f);
  c.Paint(plate, Rgb(30, 16, 8));
  c.Draw(Downscale(logo, lw, lh), lx, ly);
  PaintWarning(c);

  PaintRoller(c, kTop - 1);
  PaintRoller(c, kBottom + 1);
}

}  // namespace paint::backdrop
