#include "winapi/posix/spawn_detached.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>

extern char** environ;

namespace forms {

namespace {

// Only async-signal-safe calls from here on: the caller may have threads.
void Report(int pipe_fd, int error) {
  while (write(pipe_fd, &error, sizeof error) < 0 && errno == EINTR) {
  }
}

void MarkDescriptorsCloseOnExec(int highest) {
  if (close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) == 0) return;
  for (int fd = 3; fd <= highest; ++fd) fcntl(fd, F_SETFD, FD_CLOEXEC);
}

// The launcher's ignored signals and blocked mask would otherwise pass through exec.
void ResetSignals() {
  struct sigaction standard {};
  standard.sa_handler = SIG_DFL;
  sigemptyset(&standard.sa_mask);
  for (int signal_number = 1; signal_number < NSIG; ++signal_number)
    sigaction(signal_number, &standard, nullptr);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
}

[[noreturn]] void BecomeProgram(int pipe_fd, const char* program, char* const* argv, const char* directory,
                                int highest_fd) {
  ResetSignals();
  const int null_fd = open("/dev/null", O_RDONLY | O_CLOEXEC);
  if (null_fd < 0 || dup2(null_fd, STDIN_FILENO) < 0) {
    Report(pipe_fd, errno);
    _exit(127);
  }
  MarkDescriptorsCloseOnExec(highest_fd);
  if (directory != nullptr && chdir(directory) != 0) {
    Report(pipe_fd, errno);
    _exit(127);
  }
  execve(program, argv, environ);
  Report(pipe_fd, errno);
  _exit(127);
}

int HighestDescriptor() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY ||
      limit.rlim_cur > static_cast<rlim_t>(INT_MAX))
    return 65535;
  return static_cast<int>(limit.rlim_cur) - 1;
}

}  // namespace

int SpawnDetached(const std::string& program, const std::vector<std::string>& arguments,
                  const std::string& directory) {
  // Everything the children need is built here, before fork, so they allocate nothing.
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  const char* folder = directory.empty() ? nullptr : directory.c_str();
  const int highest_fd = HighestDescriptor();

  // Closed by a successful exec, so EOF says the program is running and an int says why not.
  int status_pipe[2];
  if (pipe2(status_pipe, O_CLOEXEC) != 0) return errno;

  const pid_t middle = fork();
  if (middle < 0) {
    const int error = errno;
    close(status_pipe[0]);
    close(status_pipe[1]);
    return error;
  }
  if (middle == 0) {
    close(status_pipe[0]);
    setsid();
    const pid_t program_pid = fork();
    if (program_pid < 0) {
      Report(status_pipe[1], errno);
      _exit(1);
    }
    if (program_pid == 0) BecomeProgram(status_pipe[1], program.c_str(), argv.data(), folder, highest_fd);
    // Leaving at once hands the program to init, which reaps it.
    _exit(0);
  }

  close(status_pipe[1]);
  int middle_status = 0;
  pid_t waited = 0;
  while ((waited = waitpid(middle, &middle_status, 0)) < 0 && errno == EINTR) {
  }
  // A launcher that ignores SIGCHLD has no status to give; the pipe still tells.
  const bool middle_failed =
      waited == middle && !(WIFEXITED(middle_status) && WEXITSTATUS(middle_status) == 0);

  int error = 0;
  ssize_t got = 0;
  size_t total = 0;
  auto* bytes = reinterpret_cast<char*>(&error);
  while (total < sizeof error) {
    got = read(status_pipe[0], bytes + total, sizeof error - total);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    total += static_cast<size_t>(got);
  }
  close(status_pipe[0]);
  if (total == sizeof error) return error != 0 ? error : EIO;
  if (total != 0) return EIO;
  return middle_failed ? EAGAIN : 0;
}

}  // namespace forms
