/*
 * Shows the title picture until a timer fires or a key is pressed, then opens the menu. Loading
 * centres the form and starts the timer; unlike the logo window before it, it plays no sound of
 * its own.
 */
#include "splash/frmSplash1.h"

#include "app/shared.h"
#include "assets/pictures.h"
#include "forms/runtime.h"
#include "menu/frmMenu.h"

namespace skelder {

namespace {

const forms::FormDesc kDescription{
    .name = "frmSplash1",
    .caption = "",
    .border = forms::BorderStyle::FixedDialog,
    .control_box = false,
    .min_button = false,
    .max_button = false,
    .back_color = forms::RGB(0, 0, 0),
    .picture = &assets::kTitle,
    .key_preview = true,
    .show_in_taskbar = false,
    .left = 1170,
    .top = 450,
    .width = 7230,
    .height = 5310,
};

const forms::LabelDesc kLabel1{
    .name = "Label1",
    .left = 720,
    .top = 600,
    .width = 5895,
    .height = 2175,
    .transparent = true,
    .alignment = forms::Alignment::Center,
    .font = {.name = "Arial", .size = 36, .bold = true, .italic = true},
};

const forms::TimerDesc kTimer1{.name = "Timer1", .interval = 2000};

}  // namespace

frmSplash1::frmSplash1(forms::Runtime& runtime)
    : Form(runtime, kDescription), Label1(*this, kLabel1), Timer1(*this, kTimer1) {
  // Only connects the handler; the countdown is switched on in Form_Load.
  Timer1.OnTimer = [this] { Timer1_Timer(); };
}

void frmSplash1::Form_Load() {
  CenterOnScreen(*this);
  Timer1.set_Enabled(true);
}

void frmSplash1::Timer1_Timer() {
  // The menu is shown before the splash goes, so one of the two is present throughout the change.
  runtime().Show<frmMenu>();
  runtime().Unload<frmSplash1>();
}

// Takes the same exit as the timer, whatever the key, so a change to the hand-over belongs in both
// handlers.
void frmSplash1::Form_KeyPress(int&) {
  runtime().Show<frmMenu>();
  runtime().Unload<frmSplash1>();
}

}  // namespace skelder
