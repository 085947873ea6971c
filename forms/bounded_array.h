// A fixed array indexed from its lower to its upper bound, both included, as the program
// declares one (1 To 3000): an index outside raises Subscript out of range.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "forms/error.h"

namespace forms {

template <class T, std::int64_t Lower, std::int64_t Upper>
class BoundedArray {
  static_assert(Lower <= Upper);

 public:
  static constexpr std::int64_t LBound() { return Lower; }
  static constexpr std::int64_t UBound() { return Upper; }

  T& at(std::int64_t index) { return slots_[Slot(index)]; }
  const T& at(std::int64_t index) const { return slots_[Slot(index)]; }

 private:
  static std::size_t Slot(std::int64_t index) {
    if (index < Lower || index > Upper) Raise(err::SubscriptOutOfRange);
    return static_cast<std::size_t>(index - Lower);
  }

  std::array<T, static_cast<std::size_t>(Upper - Lower + 1)> slots_{};
};

}  // namespace forms
