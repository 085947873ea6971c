/*
 * Turns paths into a form the local file system accepts. On Windows little is changed. Elsewhere
 * the path is split into names, and each is looked up in the folder resolved so far, so the result
 * depends on what is on disk at the time of the call.
 */
#include "forms/paths.h"

#include <cctype>
#include <filesystem>
#include <system_error>
#include <vector>

namespace forms {

namespace {

// Compares byte by byte with tolower, which needs the cast because negative char values are
// outside its domain.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

std::vector<std::string> SplitNames(std::string_view path) {
  std::vector<std::string> names;
  std::string current;
  for (char c : path) {
    if (c == '\\' || c == '/') {
      if (!current.empty()) names.push_back(std::move(current));
      // A moved-from string has no specified content, so it is cleared before reuse.
      current.clear();
    } else {
      current += c;
    }
  }
  if (!current.empty()) names.push_back(std::move(current));
  return names;
}

// The entry of `folder` spelled like `name` but for letter case; `name` itself when it exists
// or nothing matches.
std::string MatchName(const std::filesystem::path& folder, const std::string& name) {
  std::error_code ec;
  // An exact match wins over entries differing only in case, and spares the folder scan.
  if (name == "." || name == ".." || std::filesystem::exists(folder / name, ec)) return name;
  // The error_code overloads report an unreadable or missing folder through ec, which ends the
  // loop instead of throwing.
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    if (SameIgnoringCase(entry, name)) return entry;
  }
  return name;
}

}  // namespace

#ifdef _WIN32
std::string LocalPath(std::string_view path) { return std::string(path); }

std::string LocalPathIn(std::string_view folder, std::string_view relative) {
  // A drive letter or a leading double backslash marks a path that already stands alone.
  if (relative.size() > 1 && (relative[1] == ':' || (relative[0] == '\\' && relative[1] == '\\')))
    return std::string(relative);
  std::string joined(folder);
  if (!joined.empty() && joined.back() != '\\' && joined.back() != '/') joined += '\\';
  return joined + std::string(relative);
}
#else
std::string LocalPath(std::string_view path) {
  const bool absolute = !path.empty() && (path[0] == '/' || path[0] == '\\');
  std::filesystem::path resolved = absolute ? std::filesystem::path("/") : std::filesystem::path(".");
  // Each step searches the folder found by the previous one, so a corrected folder name is used
  // for the names after it.
  for (const std::string& name : SplitNames(path)) resolved /= MatchName(resolved, name);
  std::string out = resolved.string();
  // The "." was only a starting point for lookups: "data\a.txt" may resolve to "./Data/a.txt" and
  // is returned as "Data/a.txt". An empty path stays ".".
  if (!absolute && out.rfind("./", 0) == 0) out.erase(0, 2);
  return out;
}

std::string LocalPathIn(std::string_view folder, std::string_view relative) {
  if (!relative.empty() && relative[0] == '/') return LocalPath(relative);
  std::string joined(folder);
  joined += '/';
  joined += relative;
  return LocalPath(joined);
}
#endif

}  // namespace forms
