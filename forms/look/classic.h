// The classic desktop look: window frames, title bars, 3-D edges and the standard controls,
// drawn into the runtime's pixel buffers so that every host shows the same pixels.
#pragma once

#include <string>

#include "forms/bitmap.h"
#include "forms/font.h"
#include "forms/host.h"

namespace forms::look {

// System colours of the classic scheme.
constexpr Pixel kButtonFace = MakePixel(192, 192, 192);
constexpr Pixel kButtonLight = MakePixel(223, 223, 223);
constexpr Pixel kButtonHighlight = MakePixel(255, 255, 255);
constexpr Pixel kButtonShadow = MakePixel(128, 128, 128);
constexpr Pixel kDarkShadow = MakePixel(0, 0, 0);
constexpr Pixel kWindowBack = MakePixel(255, 255, 255);
constexpr Pixel kWindowText = MakePixel(0, 0, 0);
constexpr Pixel kButtonText = MakePixel(0, 0, 0);
constexpr Pixel kGrayText = MakePixel(128, 128, 128);
constexpr Pixel kActiveCaption = MakePixel(0, 0, 128);
constexpr Pixel kActiveCaptionEnd = MakePixel(16, 132, 208);
constexpr Pixel kInactiveCaption = MakePixel(128, 128, 128);
constexpr Pixel kInactiveCaptionEnd = MakePixel(192, 192, 192);
constexpr Pixel kCaptionText = MakePixel(255, 255, 255);
constexpr Pixel kInactiveCaptionText = MakePixel(192, 192, 192);
constexpr Pixel kHighlight = MakePixel(0, 0, 128);
constexpr Pixel kHighlightText = MakePixel(255, 255, 255);

// The dialog font of the classic desktop at 96 dpi; callers scale pixel_size for other dpi.
FontFace DialogFont(int twips_per_pixel, bool bold = false);

// Widths of the edges drawn below.
constexpr int kEdge = 2;            // raised or sunken 3-D edge
constexpr int kScrollBarWidth = 16; // at 96 dpi

// What the non-client area of a window looks like.
struct FrameLook {
  BorderStyle border = BorderStyle::Sizable;
  bool title_bar = true;
  std::string caption;
  bool active = true;
  bool close_box = true;
  bool min_box = true;
  bool max_box = true;
  bool maximized = false;
  const Bitmap* icon = nullptr;  // shown at the title bar's left unless a tool window
};

// The look of a window the host is asked to show.
FrameLook FrameLookOf(const WindowSpec& spec);

// Pixels of frame (each side) and of title bar for `look`; 0 and 0 for BorderStyle::None.
int FrameThickness(const FrameLook& look, const FrameMetrics& metrics);
int CaptionHeight(const FrameLook& look, const FrameMetrics& metrics);
// The client area inside a window image of `outer` size.
Rect ClientRect(Size outer, const FrameLook& look, const FrameMetrics& metrics);

// Draws frame and title bar (caption text, icon, close/min/max boxes) around the client rect of
// `image`; the client area itself is left untouched.
void DrawNonClient(Bitmap& image, const FrameLook& look, const FrameMetrics& metrics,
                   FontEngine& fonts, int twips_per_pixel);

// Where a point of the window image lies: the close box is the only part that acts.
enum class NonClientHit { Client, Caption, CloseBox, Frame, Outside };
NonClientHit HitNonClient(Size outer, const FrameLook& look, const FrameMetrics& metrics, int x, int y);

// 2-pixel edges drawn just inside `r`.
void DrawRaisedEdge(Bitmap& target, const Rect& r, const Rect& clip);
void DrawSunkenEdge(Bitmap& target, const Rect& r, const Rect& clip);
// One-pixel etched rectangle (the outline of a frame control).
void DrawEtchedRect(Bitmap& target, const Rect& r, const Rect& clip);
// Dotted focus rectangle just inside `r`.
void DrawFocusRect(Bitmap& target, const Rect& r, const Rect& clip);

struct ButtonLook {
  std::string caption;
  FontFace font;
  Pixel back = kButtonFace;
  Pixel text = kButtonText;
  bool pressed = false;
  bool focused = false;
  bool is_default = false;  // the extra black outline of the default button
  bool enabled = true;
};
void DrawCommandButton(Bitmap& target, const Rect& r, const ButtonLook& look, FontEngine& fonts,
                       const Rect& clip);

// A frame control: etched outline whose top runs through the middle of the caption line, the
// caption at 8 pixels from the left on the back colour.
struct GroupLook {
  std::string caption;
  FontFace font;
  Pixel back = kButtonFace;
  Pixel caption_colour = kButtonText;
};
void DrawGroupFrame(Bitmap& target, const Rect& r, const GroupLook& look, FontEngine& fonts,
                    const Rect& clip);

// A vertical scroll bar in `r` (arrows at both ends, a thumb sized to `page` of `range`).
struct ScrollLook {
  int range = 0;     // total lines
  int page = 1;      // lines visible
  int position = 0;  // first visible line, 0 .. range - page
  bool enabled = true;
};
void DrawVerticalScrollBar(Bitmap& target, const Rect& r, const ScrollLook& look, const Rect& clip);
enum class ScrollHit { None, LineUp, LineDown, PageUp, PageDown, Thumb };
ScrollHit HitVerticalScrollBar(const Rect& r, const ScrollLook& look, int x, int y);
// Where the thumb lies (empty when the bar shows none), and the position a thumb dragged so
// that its top is at `thumb_top` stands for, clamped to 0 .. range - page.
Rect VerticalThumbRect(const Rect& r, const ScrollLook& look);
int VerticalPositionForThumb(const Rect& r, const ScrollLook& look, int thumb_top);

}  // namespace forms::look
