/*
 * Draws a window's frame and title bar into its image. DrawNonClient paints the frame lines, then
 * the gradient, icon, boxes and caption text, at the places LayOutCaption gives. The helpers
 * before it mix colours and shape the glyphs, and the title bar's parts are clipped to the bar as
 * far as it lies within the image.
 */
#include <algorithm>

#include "forms/look/classic.h"
#include "forms/look/frame_layout.h"
#include "forms/look/paint.h"
#include "forms/look/text_fit.h"

namespace forms::look {

namespace {

// Rounds to the nearest value. Integer division cuts toward zero, so half a step is added going up
// and subtracted going down: 0 to 128 at step 1 of 3 gives 43, and 128 to 0 gives 85. A one-column
// gradient has no steps and keeps `from`.
int Lerp(int from, int to, int step, int steps) {
  return steps <= 0 ? from : from + ((to - from) * step + (to > from ? steps / 2 : -steps / 2)) / steps;
}

void FillGradient(Bitmap& image, const Rect& r, Pixel from, Pixel to, const Rect& clip) {
  const Rect c = r.intersect(clip).intersect(image.bounds());
  for (int x = c.left; x < c.right(); ++x) {
    // Counted from r's own left, not the clipped one, so clipping does not shift the colours; the
    // last column of r gets exactly `to`.
    const int step = x - r.left, steps = r.width - 1;
    const Pixel p = MakePixel(Lerp(PixelRed(from), PixelRed(to), step, steps),
                              Lerp(PixelGreen(from), PixelGreen(to), step, steps),
                              Lerp(PixelBlue(from), PixelBlue(to), step, steps));
    image.fill({x, c.top, 1, c.height}, p);
  }
}

// Box-filters the icon down to `r`'s size and lays it over what is there, alpha from the top byte.
void DrawIcon(Bitmap& image, const Bitmap& icon, const Rect& r, const Rect& clip) {
  const Rect c = r.intersect(clip).intersect(image.bounds());
  for (int y = c.top; y < c.bottom(); ++y) {
    // Source rows for this target row: from 32 down to 16, row 3 averages rows 6 and 7. The max
    // keeps at least one row when the icon is smaller than r.
    const int sy0 = (y - r.top) * icon.height() / r.height;
    const int sy1 = std::max(sy0 + 1, (y - r.top + 1) * icon.height() / r.height);
    for (int x = c.left; x < c.right(); ++x) {
      const int sx0 = (x - r.left) * icon.width() / r.width;
      const int sx1 = std::max(sx0 + 1, (x - r.left + 1) * icon.width() / r.width);
      long alpha = 0, red = 0, green = 0, blue = 0, n = 0;
      for (int sy = sy0; sy < sy1; ++sy)
        for (int sx = sx0; sx < sx1; ++sx) {
          const Pixel p = icon.at(sx, sy);
          // Colours are weighted by alpha, so what a transparent pixel holds does not tint the
          // result.
          const long a = p >> 24;
          alpha += a;
          red += a * PixelRed(p);
          green += a * PixelGreen(p);
          blue += a * PixelBlue(p);
          ++n;
        }
      const long full = 255 * n;
      const Pixel under = image.at(x, y);
      auto mix = [&](long premultiplied, int below) {
        // With two of four source pixels opaque at red 255 and black beneath, (130050 + 510) /
        // 1020 is 128.
        return static_cast<int>((premultiplied + below * (full - alpha) + full / 2) / full);
      };
      image.set(x, y, MakePixel(mix(red, PixelRed(under)), mix(green, PixelGreen(under)),
                                mix(blue, PixelBlue(under))));
    }
  }
}

enum class Glyph { Close, Minimise, Maximise, Restore };

void DrawGlyph(Bitmap& image, const Rect& box, Glyph glyph, int dx, int dy, Pixel colour,
               const Rect& clip) {
  // Sized from the box so tool-window boxes get the same shapes, smaller.
  const int gw = box.height / 2 + 1;
  const int gh = gw - 1;
  const int x0 = box.left + (box.width - gw) / 2 + dx;
  const int y0 = box.top + (box.height - gh) / 2 + dy;
  auto frame = [&](int x, int y, int w, int h) {
    DrawBox(image, {x, y, w, h}, colour, colour, clip);
    // A second row thickens the top, like a title bar.
    image.fill({x, y + 1, w, 1}, colour, clip);
  };
  switch (glyph) {
    case Glyph::Close:
      for (int i = 0; i < gh; ++i) {
        image.fill({x0 + i, y0 + i, 2, 1}, colour, clip);
        image.fill({x0 + gw - 2 - i, y0 + i, 2, 1}, colour, clip);
      }
      break;
    case Glyph::Minimise:
      image.fill({x0, y0 + gh - 1, gw - 2, 2}, colour, clip);
      break;
    case Glyph::Maximise:
      frame(x0 - 1, y0 - 1, gw + 1, gw + 1);
      break;
    case Glyph::Restore: {
      const int s = gw - 2;
      frame(x0 + 2, y0 - 1, s, s);
      // The front window's inside is cleared after the back frame is drawn, or the back one would
      // show through it.
      image.fill({x0, y0 + 3, s - 2, s - 2}, kButtonFace, clip);
      frame(x0 - 1, y0 + 2, s, s);
      break;
    }
  }
}

void DrawCaptionBox(Bitmap& image, const Rect& box, Glyph glyph, bool enabled, const Rect& clip) {
  DrawGlyphButton(image, box, enabled, clip,
                  [&](int dx, int dy, Pixel colour) { DrawGlyph(image, box, glyph, dx, dy, colour, clip); });
}

}  // namespace

void DrawNonClient(Bitmap& image, const FrameLook& look, const FrameMetrics& metrics,
                   FontEngine& fonts, int twips_per_pixel) {
  const Rect all = image.bounds();
  const int frame = FrameThickness(look, metrics);
  // A window's raised edge has its light line outside the highlight, unlike a button's.
  if (frame >= 1) DrawBox(image, all, kButtonLight, kDarkShadow, all);
  if (frame >= 2) DrawBox(image, Inset(all, 1), kButtonHighlight, kButtonShadow, all);
  // Whatever the two edge lines leave of the frame is plain face: a frame of 4 fills rings 2 and
  // 3.
  for (int i = kEdge; i < frame; ++i) DrawBox(image, Inset(all, i), kButtonFace, kButtonFace, all);

  const CaptionLayout l = LayOutCaption(image.size(), look, metrics);
  if (l.bar.empty()) return;
  const Rect bar = l.bar.intersect(all);
  FillGradient(image, l.gradient, look.active ? kActiveCaption : kInactiveCaption,
               look.active ? kActiveCaptionEnd : kInactiveCaptionEnd, bar);
  image.fill({l.bar.left, l.bar.bottom() - 1, l.bar.width, 1}, kButtonFace, bar);

  // A non-empty icon rectangle implies look.icon is set, as LayOutCaption tests it.
  if (!l.icon.empty()) DrawIcon(image, *look.icon, l.icon, l.gradient.intersect(bar));

  DrawCaptionBox(image, l.close, Glyph::Close, true, bar);
  DrawCaptionBox(image, l.min, Glyph::Minimise, look.min_box, bar);
  DrawCaptionBox(image, l.max, look.maximized ? Glyph::Restore : Glyph::Maximise, look.max_box, bar);

  const FontFace face = DialogFont(twips_per_pixel, true);
  const Rect text_area{l.text_left, l.gradient.top, l.text_right - l.text_left, l.gradient.height};
  const std::string text = FitWithEllipsis(fonts, face, look.caption, text_area.width);
  const int y = l.gradient.top + (l.gradient.height - fonts.Metrics(face).height()) / 2;
  DrawTextIn(fonts, image, text_area, bar, l.text_left, y, face,
             look.active ? kCaptionText : kInactiveCaptionText, text);
}

}  // namespace forms::look
