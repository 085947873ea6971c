/*
 * Lays seven clickable pictures over a black, borderless form and turns each click into an action.
 * Loading centres the form and plays the menu sound. Each click handler plays the click sound
 * first, then opens a target through ShellOpen, shows another form, or unloads the menu. Showing
 * another form does not unload this one.
 */
#include "menu/frmMenu.h"

#include <string>

#include "app/settings.h"
#include "app/shared.h"
#include "app/shell_open.h"
#include "assets/pictures.h"
#include "credits/frmCredits.h"
#include "forms/runtime.h"
#include "info/frmAuthor.h"
#include "info/frmSystem.h"

namespace skelder {

namespace {

// The caption starts from a std::string so that + joins text; a bare literal plus a character
// pointer would not compile.
const forms::FormDesc kDescription{
    .name = "frmMenu",
    .caption = std::string("S K E L D E R 3 D (Gravenmoor)- ") + settings::kCaptionCredit,
    .border = forms::BorderStyle::None,
    .control_box = false,
    .max_button = false,
    .window_state = forms::WindowState::Maximized,
    .back_color = forms::RGB(0, 0, 0),
    .picture = &assets::kMenuBackdrop,
    .auto_redraw = true,
    .icon = &assets::kProgramIcon,
    .show_in_taskbar = false,
    .left = 1200,
    .top = 645,
    .width = 7335,
    .height = 6165,
};

// Positions are 15 units to the pixel: 2880, 2520 is pixel 192, 168. The backdrop test holds the
// same rectangles in pixels, so move both together. Numbers do not follow the screen order: Image4
// sits between Image1 and Image3.
const forms::ImageDesc kImage1{.name = "Image1", .left = 2880, .top = 2520, .picture = &assets::kButtonPlay};
const forms::ImageDesc kImage2{.name = "Image2", .left = 5760, .top = 2520, .picture = &assets::kButtonWebSite};
const forms::ImageDesc kImage3{.name = "Image3", .left = 2880, .top = 3480, .picture = &assets::kButtonAbout};
const forms::ImageDesc kImage4{.name = "Image4", .left = 2880, .top = 3000, .picture = &assets::kButtonCredits};
const forms::ImageDesc kImage5{.name = "Image5", .left = 5760, .top = 3000, .picture = &assets::kButtonEmail};
const forms::ImageDesc kImage6{.name = "Image6", .left = 5760, .top = 3480, .picture = &assets::kButtonRequirements};
const forms::ImageDesc kImage7{.name = "Image7", .left = 4320, .top = 4200, .picture = &assets::kButtonQuit};

}  // namespace

frmMenu::frmMenu(forms::Runtime& runtime)
    : Form(runtime, kDescription),
      Image1(*this, kImage1),
      Image2(*this, kImage2),
      Image3(*this, kImage3),
      Image4(*this, kImage4),
      Image5(*this, kImage5),
      Image6(*this, kImage6),
      Image7(*this, kImage7) {
  Image1.OnClick = [this] { Image1_Click(); };
  Image2.OnClick = [this] { Image2_Click(); };
  Image3.OnClick = [this] { Image3_Click(); };
  Image4.OnClick = [this] { Image4_Click(); };
  Image5.OnClick = [this] { Image5_Click(); };
  Image6.OnClick = [this] { Image6_Click(); };
  Image7.OnClick = [this] { Image7_Click(); };
}

void frmMenu::Form_Load() {
  CenterOnScreen(*this);
  PlaySoundCue(kMenuSound);
}

void frmMenu::Image1_Click() {
  PlaySoundCue(kClickSound);
  ShellOpen(kEngineTarget);
}

void frmMenu::Image2_Click() {
  PlaySoundCue(kClickSound);
  ShellOpen(settings::kWebAddress);
}

void frmMenu::Image3_Click() {
  PlaySoundCue(kClickSound);
  // The one window the menu opens as modal; the credits and requirements windows use the default
  // mode.
  runtime().Show<frmAuthor>(forms::ShowMode::Modal);
}

void frmMenu::Image4_Click() {
  PlaySoundCue(kClickSound);
  runtime().Show<frmCredits>();
}

void frmMenu::Image5_Click() {
  PlaySoundCue(kClickSound);
  // The mailto: prefix turns the address into a URI that selects a mail program rather than a
  // browser or a file.
  ShellOpen(std::string("mailto:") + settings::kMailAddress);
}

void frmMenu::Image6_Click() {
  PlaySoundCue(kClickSound);
  runtime().Show<frmSystem>();
}

void frmMenu::Image7_Click() {
  PlaySoundCue(kClickSound);
  runtime().Unload<frmMenu>();
}

}  // namespace skelder
