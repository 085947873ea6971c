/*
 * Shows a logo until a timer fires or a key is pressed, then hands over to frmSplash1. Loading
 * centres the form, plays the studio sound and starts the timer. Both ways out do the same two
 * steps.
 */
#include "splash/frmDirectX.h"

#include "app/shared.h"
#include "assets/pictures.h"
#include "forms/runtime.h"
#include "splash/frmSplash1.h"

namespace skelder {

namespace {

const forms::FormDesc kDescription{
    .name = "frmDirectX",
    .caption = "",
    .border = forms::BorderStyle::FixedDialog,
    .control_box = false,
    .min_button = false,
    .max_button = false,
    .back_color = forms::RGB(0, 0, 0),
    .picture = &assets::kStudioLogo,
    .key_preview = true,
    .show_in_taskbar = false,
    .left = 3750,
    .top = 1755,
    .width = 3015,
    .height = 2850,
};

const forms::LabelDesc kLabel1{
    .name = "Label1",
    .left = 1080,
    .top = 1800,
    .width = 5895,
    .height = 2175,
    .caption = "          ",
    .fore_color = forms::RGB(255, 0, 0),
    .transparent = true,
    .alignment = forms::Alignment::Center,
    .font = {.name = "Arial", .size = 12, .bold = true},
};

const forms::TimerDesc kTimer1{.name = "Timer1", .interval = 2000};

}  // namespace

frmDirectX::frmDirectX(forms::Runtime& runtime)
    : Form(runtime, kDescription), Label1(*this, kLabel1), Timer1(*this, kTimer1) {
  Timer1.OnTimer = [this] { Timer1_Timer(); };
}

void frmDirectX::Form_Load() {
  CenterOnScreen(*this);
  PlaySoundCue(kStudioSound);
  // Started last, after the form is centred and the sound requested.
  Timer1.set_Enabled(true);
}

void frmDirectX::Timer1_Timer() {
  // The next form is shown before this one is unloaded, so the hand-over never passes through a
  // moment with neither.
  runtime().Show<frmSplash1>();
  runtime().Unload<frmDirectX>();
}

// The key code is ignored, so it does not matter which key skips the wait. The description's
// key_preview lets the form see keys.
void frmDirectX::Form_KeyPress(int&) {
  runtime().Show<frmSplash1>();
  runtime().Unload<frmDirectX>();
}

}  // namespace skelder
