/*
 * Sets up the credits window and everything its timer tick reads. Three picture boxes of equal
 * size form a chain: picBackBuffer keeps the gradient, the hidden picBuffer is where a frame is
 * composed, and picOut shows the result. Form_Load fills CreditLines from credits.txt, paints the
 * gradient once and only then sets the timer going. The roll ends when cmdOk is clicked or when
 * the tick unloads the window.
 */
#include "credits/frmCredits.h"

#include "app/shared.h"
#include "forms/numbers.h"
#include "forms/runtime.h"

namespace skelder {

namespace {

const forms::FormDesc kDescription{
    .name = "frmCredits",
    .caption = "SKELDER 3D - Horror Adventure Game - Credit's",
    .border = forms::BorderStyle::FixedToolWindow,
    .min_button = false,
    .max_button = false,
    .auto_redraw = true,
    .show_in_taskbar = false,
    .left = 1275,
    .top = 960,
    .width = 6720,
    .height = 4860,
};

const forms::CommandButtonDesc kCmdOk{
    .name = "cmdOk",
    .left = 2753,
    .top = 4440,
    .width = 1215,
    .height = 375,
    .caption = "Ok",
    .tab_index = 0,
};

const forms::TimerDesc kReDrawTimer{.name = "ReDrawTimer", .interval = 1};

const forms::PictureBoxDesc kPicOut{
    .name = "picOut",
    .left = 113,
    .top = 120,
    .width = 6495,
    .height = 4215,
    .auto_redraw = true,
    .back_color = forms::RGB(0, 0, 0),
    .font = {.name = "Arial", .size = 11.25, .bold = true},
    .tab_index = 2,
};

const forms::PictureBoxDesc kPicBuffer{
    .name = "picBuffer",
    .left = 120,
    .top = 240,
    .width = 6495,
    .height = 4215,
    .visible = false,
    .back_color = forms::RGB(192, 192, 192),
    .fore_color = forms::RGB(255, 255, 255),
    .fill_color = forms::RGB(64, 64, 64),
    .font = {.name = "Arial", .size = 12, .bold = true},
    .tab_index = 1,
};

const forms::PictureBoxDesc kPicBackBuffer{
    .name = "picBackBuffer",
    .left = 120,
    .top = 360,
    .width = 6495,
    .height = 4215,
    .visible = false,
    .auto_redraw = true,
    .back_color = forms::RGB(192, 192, 192),
    .fore_color = forms::RGB(255, 255, 255),
    .fill_color = forms::RGB(64, 64, 64),
    .font = {.name = "Arial", .size = 12, .bold = true},
    .tab_index = 3,
};

}  // namespace

frmCredits::frmCredits(forms::Runtime& runtime)
    : Form(runtime, kDescription),
      cmdOk(*this, kCmdOk),
      ReDrawTimer(*this, kReDrawTimer),
      picOut(*this, kPicOut),
      picBuffer(*this, kPicBuffer),
      picBackBuffer(*this, kPicBackBuffer) {
  // The handlers capture `this`, which is sound because the controls holding them are members of
  // the form and die with it.
  cmdOk.OnClick = [this] { cmdOk_Click(); };
  ReDrawTimer.OnTimer = [this] { ReDrawTimer_Timer(); };
}

void frmCredits::Form_Load() {
  CenterOnScreen(*this);
  LineCount = 1;
  set_scale_mode(forms::ScaleMode::Pixels);
  picBuffer.set_scale_mode(forms::ScaleMode::Pixels);
  picBuffer.set_ForeColor(forms::RGB(255, 255, 255));
  picBuffer.set_BackColor(forms::RGB(0, 0, 0));
  // A persistent bitmap keeps what is composed on the hidden box, for the tick to copy out.
  picBuffer.set_AutoRedraw(true);
  picBuffer.set_Visible(false);

  forms::TextFiles& files = runtime().Files();
  files.OpenForInput(1, AppFolder() + "\\credits.txt");
  while (!files.AtEnd(1)) {
    // Slots run from 1 to 3000, so a 3001st line raises Subscript out of range here.
    CreditLines.at(LineCount) = files.ReadLine(1);
    LineCount = forms::Int16(LineCount + 1);
  }
  files.Close(1);
  // The loop leaves the next free slot; one less is the number of lines. Three lines take
  // LineCount from 1 to 4, then back to 3.
  LineCount = forms::Int16(LineCount - 1);

  // Starting at the full height puts even the first line below the bottom edge. The pixel scale
  // must already be set, since each tick takes this value down by one pixel.
  ScrollOffset = forms::CLng(picBuffer.ScaleHeight());
  DrawBackdropGradient(picBackBuffer);
  ReDrawTimer.set_Interval(5);
  ReDrawTimer.set_Enabled(true);
}

void frmCredits::cmdOk_Click() {
  // Stopped before the unload, so that no further tick falls due for a window on its way out.
  ReDrawTimer.set_Enabled(false);
  runtime().Unload<frmCredits>();
}

}  // namespace skelder
