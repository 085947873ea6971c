/*
 * Opens a request by running a program directly or by passing the target to xdg-open.
 * PosixShellExecute tests the verb and the file name first and sends URLs straight to the handler.
 * For a path it checks the working folder, then the file, and then picks between running and
 * handing over. Each stage turns its own errno into a Windows code, because the same errno means
 * different things for a folder, a file and a program start.
 */
#include "winapi/posix/shell_execute.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "forms/paths.h"
#include "winapi/posix/command_line.h"
#include "winapi/posix/search_path.h"
#include "winapi/posix/spawn_detached.h"

namespace forms {

namespace {

// No verb means open, and letter case is ignored; another verb, such as "print", ends as
// kNoAssociation.
bool IsOpenVerb(std::string_view verb) {
  constexpr std::string_view kOpen = "open";
  if (verb.empty()) return true;
  if (verb.size() != kOpen.size()) return false;
  for (size_t i = 0; i < verb.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(verb[i])) != kOpen[i]) return false;
  return true;
}

// Made absolute before the child changes folder, so the program is still found there.
std::string Absolute(const std::string& path) {
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
  return ec ? path : absolute.string();
}

// Asks for the effective user, the identity under which files are really opened and programs run.
bool CanAccess(const std::string& path, int mode) {
  return faccessat(AT_FDCWD, path.c_str(), mode, AT_EACCESS) == 0;
}

bool IsFolder(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Returns 0 for a usable folder, which is none of the shell_result codes, so the caller can test
// it as a flag. X_OK on a folder is the right to enter it, which the child's chdir needs.
std::int32_t FolderCode(const std::string& folder) {
  struct stat info {};
  if (stat(folder.c_str(), &info) != 0)
    return errno == EACCES ? shell_result::kAccessDenied : shell_result::kPathNotFound;
  if (!S_ISDIR(info.st_mode)) return shell_result::kPathNotFound;
  return CanAccess(folder, X_OK) ? 0 : shell_result::kAccessDenied;
}

std::int32_t MissingFileCode(int error, const std::string& path) {
  switch (error) {
    case ENOENT:
      // ENOENT does not say which part is missing, so the parent is checked: for /a/b/c.txt the
      // answer is kFileNotFound if /a/b is a folder, else kPathNotFound.
      return IsFolder(std::filesystem::path(path).parent_path().string()) ? shell_result::kFileNotFound
                                                                          : shell_result::kPathNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
      return shell_result::kPathNotFound;
    case EACCES:
      return shell_result::kAccessDenied;
    default:
      return shell_result::kFileNotFound;
  }
}

// Shortages of memory, processes or descriptors, which say nothing about the target itself.
bool IsResourceError(int error) {
  return error == ENOMEM || error == EAGAIN || error == EMFILE || error == ENFILE;
}

// Maps SpawnDetached's result, where 0 means the program is running. Errors not listed, EACCES
// among them, become kAccessDenied unless they are shortages.
std::int32_t ProgramCode(int error) {
  switch (error) {
    case 0:
      return shell_result::kStarted;
    case ENOENT:  // the file went, or its #! interpreter is missing
      return shell_result::kFileNotFound;
    case ENOTDIR:
      return shell_result::kPathNotFound;
    case ENOEXEC:
      return shell_result::kBadFormat;
    default:
      return IsResourceError(error) ? shell_result::kOutOfMemory : shell_result::kAccessDenied;
  }
}

// xdg-open takes one target and no arguments, so parameters have nowhere to go.
std::int32_t OpenWithHandler(const std::string& target, const std::string& folder) {
  const std::optional<std::string> handler = FindProgram("xdg-open");
  if (!handler) return shell_result::kNoAssociation;
  // The list is the whole argument vector, so the handler's own path goes first as argv[0]. A
  // result of 0 says only that xdg-open started, not that it found an application for the target.
  const int error = SpawnDetached(*handler, {*handler, target}, folder);
  if (error == 0) return shell_result::kStarted;
  return IsResourceError(error) ? shell_result::kOutOfMemory : shell_result::kNoAssociation;
}

bool IsSchemeCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
}

}  // namespace

// "mailto:x" has its colon at 6 and is a Url; "C:\x" has it at 1 and is a Path, as is "my file:1",
// because a space cannot be in a scheme.
ShellTarget ClassifyTarget(std::string_view file) {
  const size_t colon = file.find(':');
  if (colon == std::string_view::npos || colon < 2) return ShellTarget::Path;
  if (!std::isalpha(static_cast<unsigned char>(file[0]))) return ShellTarget::Path;
  for (size_t i = 1; i < colon; ++i)
    if (!IsSchemeCharacter(file[i])) return ShellTarget::Path;
  return ShellTarget::Url;
}

// `show` and `owner` shape a Windows window and its z-order; a Linux program picks its own
// window state and has no owner to stack under, so both are accepted and let go.
std::int32_t PosixShellExecute(const ShellRequest& request) {
  if (!IsOpenVerb(request.verb)) return shell_result::kNoAssociation;
  if (request.file.empty()) return shell_result::kFileNotFound;
  // A browser or mail client makes nothing of a working folder.
  if (ClassifyTarget(request.file) == ShellTarget::Url) return OpenWithHandler(request.file, "");

  std::string folder;
  if (!request.directory.empty()) {
    folder = Absolute(LocalPath(request.directory));
    // A bad folder is reported before the file is looked at, so its code wins when both are wrong.
    if (const std::int32_t code = FolderCode(folder)) return code;
  }
  const std::string path =
      Absolute(folder.empty() ? LocalPath(request.file) : LocalPathIn(folder, request.file));
  struct stat info {};
  // stat follows symbolic links, so a link is judged by what it points to, and a dangling one
  // counts as missing.
  if (stat(path.c_str(), &info) != 0) return MissingFileCode(errno, path);

  // The regular-file test matters because folders usually have the execute bit as well; they must
  // go on to the handler.
  if (S_ISREG(info.st_mode) && CanAccess(path, X_OK)) {
    std::vector<std::string> arguments{path};
    for (std::string& argument : SplitParameters(request.parameters))
      arguments.push_back(std::move(argument));
    return ProgramCode(SpawnDetached(path, arguments, folder));
  }
  // Checked here because a successful start of xdg-open would not reveal that the file cannot be
  // read.
  if (!CanAccess(path, R_OK)) return shell_result::kAccessDenied;
  return OpenWithHandler(path, folder);
}

}  // namespace forms
