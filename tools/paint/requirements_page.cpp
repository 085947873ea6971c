#include <cmath>

#include "tools/paint/effects.h"
#include "tools/paint/noise.h"
#include "tools/paint/pictures.h"
#include "tools/paint/shapes.h"
#include "tools/paint/table_props.h"
#include "tools/paint/text.h"

namespace paint {

namespace {

constexpr int kWidth = 640, kHeight = 480;
constexpr float kTableTop = 212;  // where the far edge of the table meets the wall
const Vec2 kLamp{300, 300};       // centre of the pool of light on the table

const char* const kLines[] = {
    "* Intel Pentium 333 MHz or Faster Processor",
    "* DirectX 5.0 or later (Will Work with DirectX 4.0)",
    "* Windows 95/98/NT/CE/SE/ME/Xp/or 2000",
    "* Sound Card with Speakers (SoundBlaster or Adlib Recommended)",
    "* VGA Graphics (SVGA Recommended)",
    "* 3D Graphics Card (Recommended But NOT Required)",
    "* 13 MB of Hard Disk Space",
    "* 32 MB of RAM",
    "* 64 MB of Memory if a 3D Graphics Card is Installed",
    "* 640x480 Screen Resolution (Monitor Must be 800x600 Compatable)",
    "* A Good Skill and Excellent Heart for The Game!",
};
constexpr int kFirstBaseline = 61;  // the row under the first line's capitals; one line per 15 rows
constexpr int kLineLeft = 8;

void PaintRoom(Canvas& c) {
  c.ForEach([](int x, int y, Color& p) {
    const float light = 1 / (1 + std::pow(std::hypot(x - kLamp.x, (y - kLamp.y) * 1.4f) / 220, 2.0f));
    if (y < kTableTop) {
      // Rough plaster, stained, barely reached by the lamp.
      const float n = Fbm(x / 30.0f, y / 30.0f, 5, 410);
      p = Mix(Rgb(26, 16, 14), Rgb(44, 28, 22), n) * (0.45f + 0.9f * light);
      return;
    }
    // Planks running away from us, converging on a point far behind the wall.
    const float depth = (y - kTableTop + 30) / (kHeight - kTableTop + 30);
    const float u = (x - 320) / depth;
    const float plank = std::fmod(u + 10000, 90.0f);
    const float seam = SmoothStep(1.5f, 0.0f, std::min(plank, 90 - plank) * depth);
    const float grain = Fbm(u / 60.0f, y / (1.5f + 3 * depth), 4, 411 + static_cast<int>((u + 10000) / 90));
    Color wood = Mix(Rgb(88, 50, 26), Rgb(136, 84, 44), grain) * (0.8f + 0.3f * Hash01(static_cast<int>((u + 10000) / 90), 0, 412));
    wood = wood * (1 - 0.7f * seam);
    p = wood * (0.18f + 1.3f * light);
  });
  // The shadowed front edge of the table and the far edge against the wall.
  c.ForEach([](int, int y, Color& p) {
    if (y >= 456) p = p * 0.35f;
    if (std::fabs(y - kTableTop) < 1.5f) p = p * 0.5f;
  });
}

void PaintBloodStains(Canvas& c) {
  // Old stains soaked in, then fresher pools on top, and drips over the front edge.
  Mask soaked(c.bounds()), fresh(c.bounds());
  for (int y = static_cast<int>(kTableTop); y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const float n = Fbm(x / 46.0f, y / 22.0f, 5, 420);
      soaked.ref(x, y) = SmoothStep(0.5f, 0.66f, n);
      const float pools = Fbm(x / 30.0f, y / 16.0f, 4, 421) + 0.25f * std::exp(-std::pow(std::hypot(x - 270.0f, y - 336.0f) / 60, 2.0f));
      fresh.ref(x, y) = SmoothStep(0.7f, 0.73f, pools);
    }
  c.Paint(soaked, Rgb(60, 10, 6), 0.55f);
  c.Paint(fresh, [](int x, int y) {
    const float shine = std::pow(Clamp01(1 - std::fabs(Fbm(x / 12.0f, y / 5.0f, 2, 422) - 0.5f) * 10), 4.0f);
    return Rgb(92, 3, 2) + Rgb(255, 180, 170) * (0.3f * shine);
  });
  Rng rng(423);
  for (int i = 0; i < 9; ++i) {
    const float x = rng.Range(40, 600), len = rng.Range(6, 22);
    c.Paint(Rasterize(Or(Capsule({x, 455}, {x, 456 + len}, 2.2f, 1.4f), Circle({x, 457 + len}, 2)),
                      {static_cast<int>(x) - 6, 450, 12, 40}),
            Rgb(80, 3, 2));
  }
}

// Lays one line with its ink starting on `left`, whatever the first glyph's bearing.
Mask LineAt(const Font& font, const char* text, int left, int baseline) {
  const Mask probe = font.Render(text, static_cast<float>(left), baseline);
  return font.Render(text, static_cast<float>(2 * left - probe.area().left), baseline);
}

// Sizes the text so its ink fills `ink`: the letter size for its rows, then the spacing between
// letters for its columns. Fitting a row more at each end and clipping them drops the faint rows
// of smoothing, so the first and last rows kept are solid.
Mask Fitted(const FontStyle& base, const char* text, const forms::Rect& ink, bool fit_height) {
  FontStyle style = base;
  for (int round = 0; fit_height && round < 8; ++round) {
    const Mask m = Font(style).Render(text, 0, 0);
    if (m.area().height == ink.height + 2) break;
    style.pixel_size *= (ink.height + 2) / static_cast<float>(m.area().height);
  }
  Mask m;
  for (int round = 0; round < 8; ++round) {
    const Font font(style);
    const int top = font.Render(text, 0, 0).area().top;
    m = LineAt(font, text, ink.left, fit_height ? ink.top - 1 - top : ink.bottom());
    const float error = static_cast<float>(ink.width - m.area().width);
    if (std::fabs(error) < 0.5f) break;
    style.tracking += error / (std::char_traits<char>::length(text) - 1);
  }
  return Clipped(m, ink);
}

// Capitals in a colour with a one-pixel yellow edge, kept to the box.
void PaintEdged(Canvas& c, const Mask& letters, const forms::Rect& box, Color fill) {
  c.Paint(Blur(Dilate(letters, 2), 3), Color{0, 0, 0}, 0.8f);
  // A one-pixel ring, solid where it touches the letters square on.
  c.Paint(Clipped(Scaled(Dilate(letters, 1), 2), box), Rgb(255, 226, 40));
  c.Paint(letters, fill);
}

void PaintText(Canvas& c) {
  // Heading: rows 10..39 and columns 38..514 with its edge; the capitals one pixel inside.
  const Mask heading = Fitted({Face::SerifBold, 33, false}, "SYSTEM REQUIREMENT'S:", {39, 11, 475, 28}, true);
  PaintEdged(c, heading, {38, 10, 477, 30}, Rgb(230, 30, 200));

  const Font body({Face::SerifRegular, 15, true});
  int baseline = kFirstBaseline;
  for (const char* line : kLines) {
    const Mask m = LineAt(body, line, kLineLeft, baseline);
    c.Paint(Shift(m, 1, 1), Color{0, 0, 0}, 0.9f);
    c.Paint(m, Rgb(255, 255, 255));
    baseline += 15;
  }

  // Warning: rows 219..229 and columns 1..532 with its edge.
  const Mask warning = Fitted({Face::SerifBold, 13, true}, "WARNING: THIS GAME CONTAINS ANIMATED BLOOD & GORE!",
                              {2, 220, 530, 9}, false);
  PaintEdged(c, warning, {1, 219, 532, 11}, Rgb(220, 10, 8));
}

}  // namespace

Canvas PaintRequirementsPage() {
  Canvas c(kWidth, kHeight);
  PaintRoom(c);
  PaintBloodStains(c);
  PaintTableProps(c);
  Vignette(c, c.bounds(), 0.55f);
  Grain(c, c.bounds(), 0.05f, 430);
  PaintText(c);
  return c;
}

}  // namespace paint
