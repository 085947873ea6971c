/*
 * Builds a maximised window from two constant descriptions and wires its one button. The
 * constructor hands one description to the base form and the other to the control, then routes the
 * click to a handler that asks the runtime to unload the form by type.
 */
#include "info/frmSystem.h"

#include "app/shared.h"
#include "assets/pictures.h"
#include "forms/runtime.h"

namespace skelder {

namespace {

const forms::FormDesc kDescription{
    .name = "frmSystem",
    .caption = "Skelder 3D - 3D Horror Game - System Requirement's:",
    .min_button = false,
    .max_button = false,
    .window_state = forms::WindowState::Maximized,
    .picture = &assets::kRequirementsPage,
    .icon = &assets::kSystemIcon,
    .left = 1140,
    .top = 570,
    .width = 6690,
    .height = 6150,
};

const forms::CommandButtonDesc kCommand1{
    .name = "Command1",
    .left = 1680,
    .top = 3720,
    .width = 3255,
    .height = 615,
    .caption = "CLOSE",
    .font = {.name = "MS Sans Serif", .size = 18, .bold = true},
};

}  // namespace

frmSystem::frmSystem(forms::Runtime& runtime) : Form(runtime, kDescription), Command1(*this, kCommand1) {
  // The handler keeps `this`, so it depends on the form staying at the address where it was built.
  Command1.OnClick = [this] { Command1_Click(); };
}

void frmSystem::Form_Load() { CenterOnScreen(*this); }

void frmSystem::Command1_Click() { runtime().Unload<frmSystem>(); }

}  // namespace skelder
