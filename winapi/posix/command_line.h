// A command line split into arguments the way a Windows program's start-up code splits it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace forms {

// Blanks and tabs separate arguments; a "double quoted" run keeps its blanks; inside quotes ""
// is one literal quote; 2n backslashes before a quote give n and the quote counts, 2n+1 give n
// and a literal quote; other backslashes stand as they are. An empty line gives no arguments.
std::vector<std::string> SplitParameters(std::string_view line);

}  // namespace forms
