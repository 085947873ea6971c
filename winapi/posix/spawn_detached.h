// Starting a program that belongs to no one: it runs on after the caller ends and is never
// waited for.
#pragma once

#include <string>
#include <vector>

namespace forms {

// Runs `program` (a path, never searched for) with `arguments` as its whole argument vector,
// in `directory` when it is not empty, in a session of its own, stdin from /dev/null.
// Returns once the program is running: 0, or the errno of whatever stopped it (fork, chdir,
// exec).
int SpawnDetached(const std::string& program, const std::vector<std::string>& arguments,
                  const std::string& directory);

}  // namespace forms
