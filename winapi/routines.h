// The signatures of the bound routines.
#pragma once

#include <cstdint>

#include "winapi/winapi.h"

#ifdef _WIN32
// On 32-bit x86 the Windows routines remove their own arguments from the stack; calling them
// through a type without __stdcall would leave the stack unbalanced. On other hosts the macro is
// empty.
#define WINAPI_CALL __stdcall
#else
#define WINAPI_CALL
#endif

namespace winapi {

using SndPlaySoundFn = std::int32_t WINAPI_CALL(const char* sound, std::uint32_t flags);
using ShellExecuteFn = std::int32_t WINAPI_CALL(HWND owner, const char* verb, const char* file, const char* parameters,
                                    const char* directory, int show);
using BitBltFn = std::int32_t WINAPI_CALL(HDC destination, int x, int y, int width, int height, HDC source, int source_x,
                              int source_y, std::uint32_t operation);

}  // namespace winapi
