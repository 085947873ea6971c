#pragma once

#include <string>

namespace winapi {

// UTF-8 to the system's 8-bit ANSI code page; unchanged where the platform speaks UTF-8.
std::string ToAnsi(const std::string& utf8);

}  // namespace winapi
