// Our own stand-ins for the Windows routines on hosts that have no Windows: a built-in table
// serves each binding by library and routine name.
#include <cstring>
#include <set>
#include <string>
#include <sys/stat.h>
#include <utility>

#include "forms/error.h"
#include "forms/paths.h"
#include "forms/runtime.h"
#include "winapi/ansi.h"
#include "winapi/binding.h"
#include "winapi/routines.h"
#include "winapi/winapi.h"

namespace winapi {

namespace {

// A name that is null, empty or not a regular file reaches the player as an empty string, the case
// the record calls default=yes. The result is 1 either way.
std::int32_t StandInSndPlaySound(const char* sound, std::uint32_t flags) {
  (void)flags;  // always asynchronous here: the host's player never blocks the caller
  const std::string local = forms::LocalPath(sound ? sound : "");
  struct stat st {};
  const bool found = sound && *sound && ::stat(local.c_str(), &st) == 0 && S_ISREG(st.st_mode);
  forms::Runtime::Current().host().PlaySound(found ? local : std::string());
  return 1;
}

// Packs the raw arguments into a request for the host. Null pointers become empty strings, since a
// std::string cannot be built from null, and an owner that matches no form becomes window 0.
std::int32_t StandInShellExecute(HWND owner, const char* verb, const char* file, const char* parameters,
                                 const char* directory, int show) {
  forms::Runtime& rt = forms::Runtime::Current();
  const forms::Form* form = rt.FormFor(owner);
  forms::ShellRequest request;
  request.owner = form ? form->window() : 0;
  request.verb = verb ? verb : "";
  request.file = file ? file : "";
  request.parameters = parameters ? parameters : "";
  request.directory = directory ? directory : "";
  request.show = show;
  return rt.host().ShellExecute(request);
}

// SRCCOPY between two surfaces by device-context handle, clipped to both.
std::int32_t StandInBitBlt(HDC destination, int x, int y, int width, int height, HDC source, int source_x,
                           int source_y, std::uint32_t operation) {
  forms::Runtime& rt = forms::Runtime::Current();
  forms::Surface* to = rt.SurfaceFor(destination);
  forms::Surface* from = rt.SurfaceFor(source);
  // An unknown handle, an operation other than SRCCOPY or an empty size returns 0 before a pixel
  // is touched.
  if (!to || !from || operation != SRCCOPY || width <= 0 || height <= 0) return 0;
  to->pixels().blit(from->pixels(), forms::Rect{source_x, source_y, width, height}, x, y);
  // Comes after the blit, so the surface is told of the change once its new pixels are in place.
  to->Changed();
  return 1;
}

// The address is a void* so that one table can hold functions of different signatures. Binding
// casts it back, so each function must match the type that calls.cpp binds under the same name.
struct Entry {
  const char* library;
  const char* routine;
  void* address;
};

const Entry kTable[] = {
    {"winmm.dll", "sndPlaySoundA", reinterpret_cast<void*>(&StandInSndPlaySound)},
    {"shell32.dll", "ShellExecuteA", reinterpret_cast<void*>(&StandInShellExecute)},
    {"gdi32", "BitBlt", reinterpret_cast<void*>(&StandInBitBlt)},
};

// Library names as the loader takes them: any letter case, ".dll" implied.
std::string LibraryKey(std::string name) {
  // tolower is undefined for negative values, so bytes above 127 need the unsigned char cast.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // "GDI32" and "gdi32.dll" both end up as "gdi32.dll".
  if (name.size() < 4 || name.compare(name.size() - 4, 4, ".dll") != 0) name += ".dll";
  return name;
}

// Bindings made to fail, as pairs of LibraryKey form and exact routine name; Resolve must build
// its lookup the same way.
std::set<std::pair<std::string, std::string>>& Failing() {
  static std::set<std::pair<std::string, std::string>> failing;
  return failing;
}

}  // namespace

// Library names are compared through LibraryKey, routine names exactly. An unknown library, or a
// pair listed in Failing, raises File not found; a known library without the routine raises the
// entry-point error. So "gdi32" with "Foo" gives the second, and a failing "gdi32" with "BitBlt"
// the first.
void* Resolve(const char* library, const char* routine) {
  const std::string lib = LibraryKey(library);
  const bool fails = Failing().count({lib, routine}) > 0;
  bool library_known = false;
  for (const Entry& e : kTable) {
    if (LibraryKey(e.library) != lib) continue;
    library_known = true;
    if (!fails && std::strcmp(e.routine, routine) == 0) return e.address;
  }
  if (!library_known || fails) forms::Raise(forms::err::FileNotFound, library);
  forms::Raise(forms::err::DllEntryPoint, std::string(routine) + " in " + library);
}

void SetBindingFails(const std::string& library, const std::string& routine, bool fails) {
  const auto key = std::make_pair(LibraryKey(library), routine);
  if (fails) Failing().insert(key);
  else Failing().erase(key);
  // A binding that has already cached its address would never ask Resolve again, so the new
  // setting would go unnoticed without this.
  ResetBindings();
}

std::string ToAnsi(const std::string& utf8) { return utf8; }

}  // namespace winapi
