// Stands in for the game engine: reports how it was started to the file named by
// STUB_ENGINE_OUT (or, when that names a folder, to a file named by its process id there), late
// enough that a caller who waited for it would be seen to.
#include <dirent.h>
#include <limits.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

std::string LinkTarget(const char* link) {
  char target[PATH_MAX];
  const ssize_t size = readlink(link, target, sizeof target);
  return size < 0 ? std::string("?") : std::string(target, static_cast<size_t>(size));
}

// Descriptors above stderr, leaving out the one that lists them.
std::string ExtraDescriptors() {
  std::string list;
  DIR* folder = opendir("/proc/self/fd");
  if (folder == nullptr) return "?";
  while (const dirent* entry = readdir(folder)) {
    const int fd = std::atoi(entry->d_name);
    if (entry->d_name[0] == '.' || fd <= 2 || fd == dirfd(folder)) continue;
    list += list.empty() ? "" : " ";
    list += entry->d_name;
  }
  closedir(folder);
  return list;
}

}  // namespace

int main(int argc, char** argv) {
  const char* out = std::getenv("STUB_ENGINE_OUT");
  if (out == nullptr) return 2;
  std::this_thread::sleep_for(std::chrono::milliseconds(300));

  char cwd[PATH_MAX];
  std::string text = "pid=" + std::to_string(getpid()) + "\n";
  text += "sid=" + std::to_string(getsid(0)) + "\n";
  text += "cwd=" + std::string(getcwd(cwd, sizeof cwd) ? cwd : "?") + "\n";
  text += "stdin=" + LinkTarget("/proc/self/fd/0") + "\n";
  text += "fds=" + ExtraDescriptors() + "\n";
  for (int i = 0; i < argc; ++i) text += "arg=" + std::string(argv[i]) + "\n";

  // Renamed into place so a reader never sees half a report.
  std::string report = out;
  if (DIR* folder = opendir(out)) {
    closedir(folder);
    report += "/" + std::to_string(getpid());
  }
  const std::string part = report + ".part";
  FILE* file = std::fopen(part.c_str(), "w");
  if (file == nullptr) return 3;
  std::fwrite(text.data(), 1, text.size(), file);
  if (std::fclose(file) != 0) return 3;
  return std::rename(part.c_str(), report.c_str()) == 0 ? 0 : 3;
}
