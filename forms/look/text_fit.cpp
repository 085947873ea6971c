#include "forms/look/text_fit.h"

#include <vector>

namespace forms::look {

namespace {

constexpr std::string_view kEllipsis = "...";

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string FitWithEllipsis(FontEngine& fonts, const FontFace& face, std::string_view text, int width) {
  if (fonts.TextWidth(face, text) <= width) return std::string(text);

  // Cut points at character starts, so a multi-byte letter is never split.
  std::vector<size_t> cuts{0};
  for (size_t i = 1; i < text.size(); ++i)
    if (!IsContinuationByte(text[i])) cuts.push_back(i);

  auto with_ellipsis = [&](size_t cut) { return std::string(text.substr(0, cut)) + std::string(kEllipsis); };
  // Widths grow with the prefix, so the longest fitting one is found by halving.
  size_t lo = 0, hi = cuts.size();  // cuts[lo] fits once checked; cuts[hi] does not
  if (fonts.TextWidth(face, kEllipsis) > width) return {};
  while (hi - lo > 1) {
    const size_t mid = (lo + hi) / 2;
    if (fonts.TextWidth(face, with_ellipsis(cuts[mid])) <= width) lo = mid;
    else hi = mid;
  }
  return with_ellipsis(cuts[lo]);
}

}  // namespace forms::look
