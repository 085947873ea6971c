// The program's icons, painted large and reduced so their few pixels stay clean.
#pragma once

#include <vector>

#include "tools/paint/icon_file.h"

namespace paint {

// 32 x 32, 256 colours: a skull, grey on the left and dark blue on the right, one red eye.
IndexedIcon PaintProgramIcon();

// 16 x 16 and 32 x 32, 16 colours: a monitor beside a waving four-colour flag.
std::vector<IndexedIcon> PaintSystemIcons();

}  // namespace paint
