// The Windows shell's ShellExecute as a Linux desktop can give it: programs are started
// directly, everything else goes to the desktop's registered handler.
#pragma once

#include <cstdint>
#include <string_view>

#include "forms/host.h"

namespace forms {

// What ShellExecute returns: above 32 when the target was handed over, else a Windows error.
namespace shell_result {
constexpr std::int32_t kStarted = 42;
constexpr std::int32_t kFileNotFound = 2;
constexpr std::int32_t kPathNotFound = 3;
constexpr std::int32_t kAccessDenied = 5;
constexpr std::int32_t kOutOfMemory = 8;
constexpr std::int32_t kBadFormat = 11;
constexpr std::int32_t kNoAssociation = 31;
}  // namespace shell_result

enum class ShellTarget { Url, Path };

// A URL has a scheme of two or more letters, digits, '+', '-' or '.', led by a letter and
// followed by ':'; a drive letter ("C:\x") is too short to be one.
ShellTarget ClassifyTarget(std::string_view file);

std::int32_t PosixShellExecute(const ShellRequest& request);

}  // namespace forms
