// Stands in for xdg-open so no real browser or mail client opens: appends one record per call,
// "pid=", "argc=", then each argument on an "arg=" line, to the file named by FAKE_XDG_OPEN_OUT.
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
  const char* out = std::getenv("FAKE_XDG_OPEN_OUT");
  if (out == nullptr) return 2;
  std::string record = "pid=" + std::to_string(getpid()) + "\nargc=" + std::to_string(argc) + "\n";
  for (int i = 1; i < argc; ++i) record += "arg=" + std::string(argv[i]) + "\n";
  // One write on an O_APPEND file, so calls running side by side do not interleave.
  const int fd = open(out, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return 3;
  const bool written = write(fd, record.data(), record.size()) == static_cast<ssize_t>(record.size());
  close(fd);
  return written ? 0 : 3;
}
