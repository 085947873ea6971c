// Every picture the launcher shows, painted at its final size.
#pragma once

#include <string>

#include "tools/paint/canvas.h"

namespace paint {

Canvas PaintStudioLogo();
Canvas PaintTitle();
// The backdrop carries a small copy of the studio logo on its scroll.
Canvas PaintBackdrop(const Canvas& studio_logo);
Canvas PaintButtonFace(const std::string& label);
// The requirements window's page: a table of horrors under the list of what the game needs.
Canvas PaintRequirementsPage();

}  // namespace paint
