// The Windows routines the program calls, each bound by its name from the library that holds
// it at its first call. A binding that fails raises the runtime's error and is tried again at
// the next call. On Windows these are the real routines; elsewhere our own stand-ins.
#pragma once

#include <cstdint>
#include <string>

namespace winapi {

using HWND = std::uint32_t;
using HDC = std::intptr_t;

constexpr std::uint32_t SND_ASYNC = 0x0001;
constexpr int SW_SHOWNORMAL = 1;
constexpr std::uint32_t SRCCOPY = 0x00CC0020;

// Texts are UTF-8 here and go to the routine as 8-bit ANSI strings.
std::int32_t sndPlaySoundA(const std::string& sound, std::uint32_t flags);
std::int32_t ShellExecuteA(HWND owner, const std::string& verb, const std::string& file,
                           const std::string& parameters, const std::string& directory, int show);
std::int32_t BitBlt(HDC destination, int x, int y, int width, int height, HDC source, int source_x,
                    int source_y, std::uint32_t operation);

// Tests and the replay tool: make the binding of `routine` in `library` fail (or work again).
void SetBindingFails(const std::string& library, const std::string& routine, bool fails);
// Forgets every binding, so that each routine is bound anew at its next call.
void ResetBindings();

}  // namespace winapi
