// The sample credits roll, one line per credit, in the text the credits window reads.
#pragma once

#include <string>

namespace paint {

void WriteCredits(const std::string& path);

}  // namespace paint
