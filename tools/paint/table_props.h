// The horror props on the requirements page's table, each with its shadow on the wood.
#pragma once

#include "tools/paint/canvas.h"

namespace paint {

// Eyeballs, knife, sickle, saw, spiked ball, stake, nails, coil spring and a glass.
void PaintTableProps(Canvas& c);

}  // namespace paint
