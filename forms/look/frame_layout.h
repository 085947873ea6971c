// Where the parts of a window's non-client area lie: shared by drawing and hit testing.
#pragma once

#include "forms/look/classic.h"

namespace forms::look {

struct CaptionLayout {
  Rect bar;       // the whole title bar, its bottom line included; empty without one
  Rect gradient;  // the rows the caption colours run across
  Rect icon;      // empty when none is shown
  Rect close;     // empty when absent, as are min and max
  Rect max;
  Rect min;
  int text_left = 0;
  int text_right = 0;  // exclusive
};

bool IsToolWindow(BorderStyle border);
CaptionLayout LayOutCaption(Size outer, const FrameLook& look, const FrameMetrics& metrics);

}  // namespace forms::look
