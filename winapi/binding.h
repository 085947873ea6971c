// Binding a routine by name, once; a failed binding is retried at the next call.
#pragma once

#include <string>

namespace winapi {

// The address of `routine` in `library`, raising the runtime's error when the library cannot
// be loaded (File not found) or holds no such routine (Can't find DLL entry point).
void* Resolve(const char* library, const char* routine);

template <class Fn>
class Binding {
 public:
  Binding(const char* library, const char* routine) : library_(library), routine_(routine) {}
  Fn* get() {
    if (!fn_) fn_ = reinterpret_cast<Fn*>(Resolve(library_, routine_));
    return fn_;
  }
  void reset() { fn_ = nullptr; }

 private:
  const char* library_;
  const char* routine_;
  Fn* fn_ = nullptr;
};

}  // namespace winapi
