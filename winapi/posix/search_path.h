// Finding a program by name the way a shell would, without asking one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace forms {

// The first executable regular file called `name` in the colon-separated `path_list` (an empty
// entry is the current folder), made absolute.
std::optional<std::string> FindOnPath(std::string_view name, std::string_view path_list);

// FindOnPath over this process's PATH, or the system's default list when PATH is unset.
std::optional<std::string> FindProgram(std::string_view name);

}  // namespace forms
