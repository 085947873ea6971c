// One frame of the roll: the backdrop copied onto the hidden picBuffer, every line printed at
// its height in a colour that fades near the top, the frame copied to picOut, one pixel up.
#include <cstdint>

#include "credits/frmCredits.h"
#include "forms/error.h"
#include "forms/numbers.h"
#include "forms/runtime.h"
#include "winapi/winapi.h"

namespace skelder {

void frmCredits::ReDrawTimer_Timer() {
  // A failing step is skipped: a frame drawn in part still beats a roll that stops.
  forms::ErrorTrap trap;

  trap.Run([&] {
    winapi::BitBlt(picBuffer.hDC(), 0, forms::CLng(picBuffer.ScaleTop()), forms::CLng(picBuffer.ScaleWidth()),
                   forms::CLng(picBuffer.ScaleHeight()), picBackBuffer.hDC(), 0, 0, winapi::SRCCOPY);
  });

  const std::int32_t last = LineCount;
  for (std::int32_t i = 1; i <= last; ++i) {
    // The font size in points taken as pixels: with 12, lines stand 18 pixels apart.
    trap.Run([&] {
      picBuffer.set_CurrentY(
          static_cast<float>(ScrollOffset + (i * picBuffer.FontSize() + forms::Int32(std::int64_t{6} * i))));
    });
    trap.Run([&] { picBuffer.set_CurrentX(picBuffer.ScaleWidth() / 2 - picBuffer.TextWidth(CreditLines.at(i)) / 2); });
    trap.Run([&] { picBuffer.set_ForeColor(forms::RGB(255, 255, 255)); });
    if (trap.Test([&] { return picBuffer.CurrentY() < 245; })) {
      if (trap.Test([&] { return picBuffer.CurrentY() > 15; })) {
        trap.Run([&] {
          const float grey = forms::Divide(255, 235);
          const float blue = forms::Divide(255, 25);
          picBuffer.set_ForeColor(forms::RGB(forms::CInt(picBuffer.CurrentY() * grey),
                                             forms::CInt(picBuffer.CurrentY() * grey),
                                             forms::CInt(picBuffer.CurrentY() * blue)));
        });
      } else {
        trap.Run([&] { picBuffer.set_ForeColor(forms::RGB(0, 0, 0)); });
        if (trap.Test([&] { return (i == LineCount) & (picBuffer.CurrentY() < -25); })) {
          trap.Run([&] { ReDrawTimer.set_Enabled(false); });
          trap.Run([&] { runtime().Unload<frmCredits>(); });
          return;
        }
      }
    }
    trap.Run([&] { picBuffer.Print(CreditLines.at(i)); });
  }

  // picOut's extents are twips passed as pixel counts: far more than the frame, and clipped.
  trap.Run([&] {
    winapi::BitBlt(picOut.hDC(), 0, forms::CLng(picOut.ScaleTop()), forms::CLng(picOut.ScaleWidth()),
                   forms::CLng(picOut.ScaleHeight()), picBuffer.hDC(), 0, 0, winapi::SRCCOPY);
  });
  trap.Run([&] { picOut.Refresh(); });
  trap.Run([&] { ScrollOffset = forms::Int32(std::int64_t{ScrollOffset} - 1); });
}

}  // namespace skelder
