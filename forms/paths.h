// Paths as the program spells them (backslashes, any letter case) turned into ones the local
// file system finds.
#pragma once

#include <string>
#include <string_view>

namespace forms {

// On Windows the path is returned as it is. Elsewhere backslashes become separators, empty
// names (a doubled separator) are dropped, and each name is matched against its folder without
// regard to letter case; names that match nothing are kept as spelled, so the result names
// the file that a later open reports missing.
std::string LocalPath(std::string_view path);

// `relative` (backslashes allowed) resolved against `folder` as LocalPath does it; an absolute
// `relative` stands on its own.
std::string LocalPathIn(std::string_view folder, std::string_view relative);

}  // namespace forms
