// A picture stored with a window: PNG bytes built into the program, decoded on first use.
#pragma once

#include <cstddef>
#include <memory>
#include <mutex>

#include "forms/bitmap.h"

namespace forms {

class Picture {
 public:
  Picture(const unsigned char* png, std::size_t size) : png_(png), size_(size) {}

  const Bitmap& bitmap() const;
  Size size() const { return bitmap().size(); }

 private:
  const unsigned char* png_;
  std::size_t size_;
  mutable std::once_flag decoded_once_;
  mutable std::unique_ptr<Bitmap> decoded_;
};

}  // namespace forms
