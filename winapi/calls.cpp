// The three routines as the program calls them: bound by name, recorded, then called.
#include <sys/stat.h>

#include "forms/paths.h"
#include "forms/quote.h"
#include "forms/runtime.h"
#include "winapi/ansi.h"
#include "winapi/binding.h"
#include "winapi/routines.h"
#include "winapi/winapi.h"

namespace winapi {

namespace {

// The static is built on the first call and then shared, so the address found by one call serves
// the later ones until ResetBindings.
Binding<SndPlaySoundFn>& SoundBinding() {
  static Binding<SndPlaySoundFn> b("winmm.dll", "sndPlaySoundA");
  return b;
}
Binding<ShellExecuteFn>& ShellBinding() {
  static Binding<ShellExecuteFn> b("shell32.dll", "ShellExecuteA");
  return b;
}
Binding<BitBltFn>& BitBltBinding() {
  static Binding<BitBltFn> b("gdi32", "BitBlt");
  return b;
}

// Serves only the default= note in the record; the routine is called whether or not the file
// exists.
bool FileExists(const std::string& path) {
  struct stat st {};
  return ::stat(forms::LocalPath(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

std::int32_t sndPlaySoundA(const std::string& sound, std::uint32_t flags) {
  // Resolved before Record, so a call whose binding fails raises its error and leaves no "sound"
  // line.
  SndPlaySoundFn* fn = SoundBinding().get();
  const std::string ansi = ToAnsi(sound);
  forms::Runtime::Current().Record("sound " + forms::Quote(sound) +
                                   (FileExists(sound) ? " default=no" : " default=yes"));
  return fn(ansi.c_str(), flags);
}

std::int32_t ShellExecuteA(HWND owner, const std::string& verb, const std::string& file,
                           const std::string& parameters, const std::string& directory, int show) {
  // The converted strings are named locals because the c_str() pointers passed below must stay
  // valid until fn returns.
  const std::string a_directory = ToAnsi(directory);
  const std::string a_parameters = ToAnsi(parameters);
  const std::string a_file = ToAnsi(file);
  const std::string a_verb = ToAnsi(verb);
  // As with the sound, a failed binding raises before anything is recorded.
  ShellExecuteFn* fn = ShellBinding().get();
  forms::Runtime& rt = forms::Runtime::Current();
  const forms::Form* form = rt.FormFor(owner);
  // The owner is written as its form's name when the handle belongs to a form, otherwise as the
  // bare number.
  rt.Record("shell owner=" + (form ? form->name() : std::to_string(owner)) + " verb=" + forms::Quote(verb) +
            " file=" + forms::Quote(file) + " params=" + forms::Quote(parameters) +
            " dir=" + forms::Quote(directory) + " show=" + std::to_string(show));
  return fn(owner, a_verb.c_str(), a_file.c_str(), a_parameters.c_str(), a_directory.c_str(), show);
}

std::int32_t BitBlt(HDC destination, int x, int y, int width, int height, HDC source, int source_x,
                    int source_y, std::uint32_t operation) {
  // Bound on demand and called with no record, unlike the other two.
  return BitBltBinding().get()(destination, x, y, width, height, source, source_x, source_y, operation);
}

// Forgets the cached addresses, so the next call to each routine goes through Resolve again and
// sees a changed failure setting.
void ResetBindings() {
  SoundBinding().reset();
  ShellBinding().reset();
  BitBltBinding().reset();
}

}  // namespace winapi
