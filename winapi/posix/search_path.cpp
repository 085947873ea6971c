/*
 * Looks for a program folder by folder, in list order, and gives the first match as an absolute
 * path.
 */
#include "winapi/posix/search_path.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace forms {

namespace {

// Folders can carry the execute bit too, hence the regular-file test. AT_EACCESS checks the
// effective user, as exec does.
bool IsExecutableFile(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
         faccessat(AT_FDCWD, path.c_str(), X_OK, AT_EACCESS) == 0;
}

}  // namespace

std::optional<std::string> FindOnPath(std::string_view name, std::string_view path_list) {
  if (name.empty()) return std::nullopt;
  size_t start = 0;
  for (;;) {
    const size_t colon = path_list.find(':', start);
    const std::string_view folder =
        path_list.substr(start, colon == std::string_view::npos ? std::string_view::npos : colon - start);
    std::string candidate = folder.empty() ? std::string(".") : std::string(folder);
    candidate += '/';
    candidate += name;
    if (IsExecutableFile(candidate)) {
      std::error_code ec;
      // An absolute path still names the same file after a later change of folder.
      const std::filesystem::path absolute = std::filesystem::absolute(candidate, ec);
      return ec ? candidate : absolute.lexically_normal().string();
    }
    if (colon == std::string_view::npos) return std::nullopt;
    // After a trailing colon start equals the list's size; substr then gives an empty entry, so
    // the current folder is tried last.
    start = colon + 1;
  }
}

std::optional<std::string> FindProgram(std::string_view name) {
  if (const char* path = std::getenv("PATH")) return FindOnPath(name, path);
  // The size confstr reports includes the final NUL, which pop_back removes below; 0 means there
  // is no value.
  std::string fallback(confstr(_CS_PATH, nullptr, 0), '\0');
  if (!fallback.empty()) {
    confstr(_CS_PATH, fallback.data(), fallback.size());
    fallback.pop_back();
  }
  return FindOnPath(name, fallback.empty() ? "/usr/bin:/bin" : fallback);
}

}  // namespace forms
