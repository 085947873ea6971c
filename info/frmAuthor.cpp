/*
 * Builds and runs the window about the author: two frames, each holding a locked, scrolling text
 * box, and a button that closes it. The constants describe the window and its controls, and the
 * constructor creates the controls from them and connects their events. Moving the mouse over a
 * frame turns the text in its box blue, and Form_MouseMove turns both texts black again.
 */
#include "info/frmAuthor.h"

#include <string>

#include "app/settings.h"
#include "assets/pictures.h"
#include "forms/runtime.h"

namespace skelder {

namespace {

constexpr forms::Color kBlue = forms::RGB(0, 0, 255);
constexpr forms::Color kBlack = forms::RGB(0, 0, 0);

// With no control box in the title bar, the CLOSE button is the window's own way out.
const forms::FormDesc kDescription{
    .name = "frmAuthor",
    .caption = "About The Author",
    .border = forms::BorderStyle::FixedSingle,
    .control_box = false,
    .min_button = false,
    .max_button = false,
    .icon = &assets::kProgramIcon,
    .left = 45,
    .top = 330,
    .width = 4800,
    .height = 3975,
};

// Has to stand above the frames: objects in one source file are initialised from top to bottom,
// and both frame descriptions read this one while being built.
const forms::FontDesc kFrameFont{.name = "MS Sans Serif", .size = 9.75};

// Starting from a std::string makes + join texts, which two plain character pointers could not do.
const forms::FrameDesc kFrame1{
    .name = "Frame1",
    .left = 90,
    .top = 45,
    .width = 4590,
    .height = 2010,
    .caption = std::string("About ") + settings::kAuthorFullName,
    .fore_color = kBlue,
    .font = kFrameFont,
    .tab_index = 1,
};

// Broken by hand to the box's width; the blank before each break is the author's own.
const forms::TextBoxDesc kText1{
    .name = "Text1",
    .left = 165,
    .top = 285,
    .width = 4245,
    .height = 1575,
    .text = "I live in a creaky old farmhouse, just a little way \r\n"
            "outside Ravenbrook, Oregon, with my wife Jill, our \r\n"
            "twin boys, and a very lazy black cat called Shadow. \r\n"
            "In my spare time I write little programs, I paint, \r\n"
            "I read old horror novels and watch far too many late \r\n"
            "night monster films. If you liked Skelder 3D, help me \r\n"
            "out a little: buy my new game, Crypt of Sorrows, for \r\n"
            "$15.00. Just send a cheque or money order to the \r\n"
            "address in Contacts and I will mail it to you on CD. \r\n"
            "Cheers!! \r\n"
            "Thank you for playing Skelder 3D!\r\n",
    .multi_line = true,
    .vertical_scroll_bar = true,
    .locked = true,
    .tab_index = 2,
};

const forms::FrameDesc kFrame2{
    .name = "Frame2",
    .left = 105,
    .top = 2160,
    .width = 4590,
    .height = 1200,
    .caption = "Contacts",
    .fore_color = kBlue,
    .font = kFrameFont,
    .tab_index = 3,
};

// Left and top count from the frame that holds the box: 285 + 750 = 1035 stays within Frame2's
// height of 1200. The closing CR LF adds an empty last line to the scroll range.
const forms::TextBoxDesc kText2{
    .name = "Text2",
    .left = 165,
    .top = 285,
    .width = 4245,
    .height = 750,
    .text = std::string("E-Mail: ") + settings::kMailAddress + "\r\n" +
            "Web: " + settings::kWebAddress + "\r\n" +
            "Address: 131 Tilbury Drive, Ravenbrook, OR 97999 \r\n"
            "U.S.A.\r\n"
            "Phone: +1 (555) 013-6622\r\n"
            "Crypt of Sorrows Price: $15.00\r\n",
    .multi_line = true,
    .vertical_scroll_bar = true,
    .locked = true,
    .tab_index = 4,
};

// As the default button it answers Enter, and tab index 0 puts it first in the tab order.
const forms::CommandButtonDesc kCmdOk{
    .name = "cmdOk",
    .left = 1470,
    .top = 3435,
    .width = 2055,
    .height = 330,
    .caption = "CLOSE",
    .is_default = true,
    .font = {.name = "MS Sans Serif", .size = 9.75, .bold = true},
    .tab_index = 0,
};

}  // namespace

// Members are built in the order the class declares them, so each frame must be declared before
// the text box that takes it as parent.
frmAuthor::frmAuthor(forms::Runtime& runtime)
    : Form(runtime, kDescription),
      Frame1(*this, kFrame1),
      Text1(Frame1, kText1),
      Frame2(*this, kFrame2),
      Text2(Frame2, kText2),
      cmdOk(*this, kCmdOk) {
  // The handlers capture this, which holds because the controls are members and go when the window
  // goes.
  Frame1.OnMouseMove = [this](int button, int shift, float x, float y) {
    Frame1_MouseMove(button, shift, x, y);
  };
  Frame2.OnMouseMove = [this](int button, int shift, float x, float y) {
    Frame2_MouseMove(button, shift, x, y);
  };
  cmdOk.OnClick = [this] { cmdOk_Click(); };
}

// Runs at each mouse move over the frame, and each call repaints the text box even if the colour
// is already blue.
void frmAuthor::Frame1_MouseMove(int, int, float, float) { Text1.set_ForeColor(kBlue); }

void frmAuthor::Frame2_MouseMove(int, int, float, float) { Text2.set_ForeColor(kBlue); }

void frmAuthor::Form_MouseMove(int, int, float, float) {
  Text2.set_ForeColor(kBlack);
  Text1.set_ForeColor(kBlack);
}

// This unloads the window whose handler is still running. The runtime keeps such a window aside
// until the handler has ended, so the object still exists when the call returns.
void frmAuthor::cmdOk_Click() { runtime().Unload<frmAuthor>(); }

}  // namespace skelder
