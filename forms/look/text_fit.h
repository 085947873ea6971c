// Cutting a line of text to a width the way the classic desktop does: "...".
#pragma once

#include <string>
#include <string_view>

#include "forms/font.h"

namespace forms::look {

// `text` when it fits in `width`, else its longest prefix (whole characters) followed by "...",
// or nothing when not even "..." fits.
std::string FitWithEllipsis(FontEngine& fonts, const FontFace& face, std::string_view text, int width);

}  // namespace forms::look
