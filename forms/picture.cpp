/*
 * Hands out one cached bitmap, decoded under call_once for concurrent callers.
 */
#include "forms/picture.h"

namespace forms {

const Bitmap& Picture::bitmap() const {
  std::call_once(decoded_once_, [this] { decoded_ = std::make_unique<Bitmap>(DecodePng(png_, size_)); });
  return *decoded_;
}

}  // namespace forms
