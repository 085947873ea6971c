/*
 * Drives PosixShellExecute with real processes and checks the helpers SplitParameters,
 * ClassifyTarget and FindOnPath directly. The fixture builds a temporary tree and points PATH and
 * two output variables into it, so whatever a request starts writes its report there. Tests send a
 * request first, then poll for the report, parse its key=value lines and compare them with what
 * was asked. Working folder and environment belong to the whole process, so a test must set them
 * before its request, and TearDown puts the folder and PATH back.
 */
#include "winapi/posix/shell_execute.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "winapi/posix/command_line.h"
#include "winapi/posix/search_path.h"

namespace forms {
namespace {

namespace fs = std::filesystem;
using std::chrono::steady_clock;

// The longest a single wait may last, not a fixed delay: a wait ends at the first poll that
// succeeds.
constexpr auto kPatience = std::chrono::seconds(5);

// The condition is tested before the clock, so one that already holds returns without sleeping,
// and one that comes true during the last sleep still counts.
bool WaitUntil(const std::function<bool()>& done) {
  const auto deadline = steady_clock::now() + kPatience;
  while (!done()) {
    if (steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

// A file that is missing or cannot be opened gives an empty string. The polling callers rely on
// this, as the log or the /proc entry may not be there. Streaming to the end also suits /proc
// files, whose reported size is zero.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const fs::path& file, const std::string& text, fs::perms mode) {
  // The unnamed stream is destroyed at the end of this statement, so the text is written out and
  // the file closed before the mode changes. The mode then replaces whatever the umask left.
  std::ofstream(file, std::ios::binary) << text;
  fs::permissions(file, mode);
}

// Ended once it is gone or a zombie waiting for init.
bool ProcessEnded(pid_t pid) {
  // Signal 0 delivers nothing and just tests whether the pid exists. An error other than ESRCH,
  // such as EPERM, means the process is still there.
  if (kill(pid, 0) != 0) return errno == ESRCH;
  const std::string stat = ReadAll("/proc/" + std::to_string(pid) + "/stat");
  // The name in parentheses may itself hold blanks or a ')', so the state is found from the last
  // one: in "42 (a b) Z 1" paren is 7 and index 9 holds 'Z'. If the process vanished after the
  // kill, the text is empty and the answer is false; the next poll then gets ESRCH.
  const size_t paren = stat.rfind(')');
  return paren != std::string::npos && paren + 2 < stat.size() && stat[paren + 2] == 'Z';
}

// What the stub engine saw when it ran.
struct EngineRun {
  pid_t pid = 0;
  pid_t sid = 0;
  std::string cwd;
  std::string stdin_target;
  // Descriptors above stderr, separated by blanks; empty when the engine inherited none.
  std::string extra_fds;
  // Starts with the program's own path, so a run without parameters has one entry.
  std::vector<std::string> argv;
};

EngineRun ParseEngineRun(const std::string& text) {
  EngineRun run;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    // Splits at the first '=', so "arg=a=b" yields the value "a=b". Without an '=', npos + 1 wraps
    // to 0 and key and value are both the whole line. An argument must not hold a line break,
    // since each one takes a single line.
    const size_t eq = line.find('=');
    const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
    if (key == "pid") run.pid = std::stoi(value);
    if (key == "sid") run.sid = std::stoi(value);
    if (key == "cwd") run.cwd = value;
    if (key == "stdin") run.stdin_target = value;
    if (key == "fds") run.extra_fds = value;
    if (key == "arg") run.argv.push_back(value);
  }
  return run;
}

// One call of the fake xdg-open.
struct HandlerCall {
  pid_t pid = 0;
  // Counts the program's name as well, while arguments leaves it out: one target gives argc 2 and
  // one entry.
  int argc = 0;
  std::vector<std::string> arguments;
};

std::vector<HandlerCall> ParseHandlerLog(const std::string& text) {
  std::vector<HandlerCall> calls;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    const size_t eq = line.find('=');
    const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
    // A pid line opens a new call, and the argc and arg lines after it go to the latest call.
    // Lines before the first pid are dropped. This needs the lines of one call to stand together
    // in the log.
    if (key == "pid") calls.push_back({std::stoi(value), 0, {}});
    if (calls.empty()) continue;
    if (key == "argc") calls.back().argc = std::stoi(value);
    if (key == "arg") calls.back().arguments.push_back(value);
  }
  return calls;
}

struct SplitCase {
  std::string line;
  std::vector<std::string> expected;
};

TEST(ShellSplitParameters, SplitsAsAWindowsProgramWould) {
  // Backslashes count as escapes just before a quote, where each pair becomes one. In a\\\"b the
  // first two give one backslash and the third makes the quote literal, so the result is a\"b; in
  // a\\"b c" the pair gives one backslash and the quote opens a quoted part. Elsewhere they stay
  // as written, as in \\server\share. An empty pair of quotes is still an argument, and shell
  // characters mean nothing.
  const std::vector<SplitCase> cases = {
      {"", {}},
      {" \t ", {}},
      {"-level 3", {"-level", "3"}},
      {"  a\t\tb  ", {"a", "b"}},
      {R"("C:\Program Files\Skelder" next)", {R"(C:\Program Files\Skelder)", "next"}},
      {R"(a"b c"d)", {"ab cd"}},
      {R"("")", {""}},
      {R"(a "" b)", {"a", "", "b"}},
      {R"("say ""hi"" now")", {R"(say "hi" now)"}},
      {R"(\"x\")", {R"("x")"}},
      {R"(a\\"b c")", {R"(a\b c)"}},
      {R"(a\\\"b)", {R"(a\"b)"}},
      {R"(C:\dir\ \\server\share)", {R"(C:\dir\)", R"(\\server\share)"}},
      {R"("open ended)", {"open ended"}},
      {R"(; $(x) 'y' `z` |&)", {";", "$(x)", "'y'", "`z`", "|&"}},
  };
  for (const SplitCase& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(SplitParameters(c.line), c.expected);
  }
}

struct TargetCase {
  std::string file;
  ShellTarget expected;
};

TEST(ShellClassifyTarget, TellsUrlsFromPaths) {
  // A URL needs a scheme of two or more characters before the colon, starting with a letter and
  // going on with letters, digits, '+', '-' or '.'. One letter is a drive, so "c:x" is a path
  // while "ab:" is a URL. A blank or backslash before the colon also makes it a path.
  const std::vector<TargetCase> cases = {
      {"http://www.example.com/skelder", ShellTarget::Url},
      {"HTTPS://example.com", ShellTarget::Url},
      {"mailto:author@example.com", ShellTarget::Url},
      {"ftp://example.com/pub", ShellTarget::Url},
      {"file:///tmp/x", ShellTarget::Url},
      {"svn+ssh://host/repo", ShellTarget::Url},
      {"a1.b-c:rest", ShellTarget::Url},
      {"ab:", ShellTarget::Url},
      {"C:\\Games\\Skelder", ShellTarget::Path},
      {"c:x", ShellTarget::Path},
      {"data\\Skelder Engine.com", ShellTarget::Path},
      {"1http://x", ShellTarget::Path},
      {"+ab:x", ShellTarget::Path},
      {"web site:x", ShellTarget::Path},
      {"data\\a:b", ShellTarget::Path},
      {":http", ShellTarget::Path},
      {"", ShellTarget::Path},
  };
  for (const TargetCase& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(ClassifyTarget(c.file), c.expected);
  }
}

// A game folder whose path holds blanks, the test standing in another folder, and PATH holding
// nothing but an empty folder until a test asks for the fake handler.
class ShellFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "skelder shell XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    // Resolves links in the temporary folder's path, because the engine reports its working folder
    // resolved and the tests compare the two as strings.
    root_ = fs::canonical(pattern);
    game_ = root_ / "Game Folder";
    fs::create_directories(game_);
    fs::create_directories(root_ / "elsewhere" / "inner");
    fs::create_directories(root_ / "no handlers");
    fs::create_directories(root_ / "fake bin");
    fs::copy_file(FAKE_XDG_OPEN_PATH, root_ / "fake bin" / "xdg-open");

    old_cwd_ = fs::current_path();
    // Two levels down, so a path spelled from here cannot also be read from the game folder.
    fs::current_path(root_ / "elsewhere" / "inner");
    const char* path = std::getenv("PATH");
    // Remembers whether PATH was set at all, so TearDown can tell an unset variable from an empty
    // one. The value is copied on the next line, before setenv can invalidate the pointer.
    had_path_ = path != nullptr;
    old_path_ = had_path_ ? path : "";
    UseNoHandler();
    handler_log_ = root_ / "xdg-open.log";
    setenv("FAKE_XDG_OPEN_OUT", handler_log_.c_str(), 1);
    SetEngineOutput("engine.out");
  }

  void TearDown() override {
    // root_ stays empty when mkdtemp failed; nothing was changed then, and there is nothing to
    // restore or delete.
    if (root_.empty()) return;
    fs::current_path(old_cwd_);
    if (had_path_)
      setenv("PATH", old_path_.c_str(), 1);
    else
      unsetenv("PATH");
    unsetenv("FAKE_XDG_OPEN_OUT");
    unsetenv("STUB_ENGINE_OUT");
    std::error_code ec;
    // A test may leave a folder with no permissions. Each entry gets its owner rights back before
    // the iterator advances, which is when it opens that folder, so the walk can enter it and
    // remove_all can empty it.
    for (auto it = fs::recursive_directory_iterator(root_, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
      fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::permissions(root_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(root_, ec);
  }

  void UseNoHandler() { setenv("PATH", (root_ / "no handlers").c_str(), 1); }
  void UseFakeHandler() {
    // The empty folder comes first, so the search has to go on past an entry without a match.
    setenv("PATH", ((root_ / "no handlers").string() + ":" + (root_ / "fake bin").string()).c_str(), 1);
  }

  // Programs inherit the variable when they start, so a later call redirects just those started
  // after it. Keep the returned path if an earlier engine is still to be awaited, as engine_out_
  // moves on to the new name.
  fs::path SetEngineOutput(const std::string& name) {
    engine_out_ = root_ / name;
    setenv("STUB_ENGINE_OUT", engine_out_.c_str(), 1);
    return engine_out_;
  }

  fs::path InstallEngine(const std::string& folder = "Data") {
    fs::create_directories(game_ / folder);
    const fs::path engine = game_ / folder / "Skelder Engine.com";
    // The copy keeps the stub's permission bits, so it remains executable.
    fs::copy_file(STUB_ENGINE_PATH, engine, fs::copy_options::overwrite_existing);
    return engine;
  }

  ShellRequest Request(const std::string& file, const std::string& parameters = "") const {
    ShellRequest request;
    request.verb = "open";
    request.file = file;
    request.parameters = parameters;
    request.directory = game_.string();
    return request;
  }

  // The report of a run that has ended, or a failure when none came in time.
  EngineRun AwaitEngine(const fs::path& out) {
    EngineRun run;
    // The stub renames its finished report into place, so once the file exists a single read gets
    // all of it. EXPECT is used because ASSERT cannot leave a function that returns a value; the
    // check below returns an empty run instead.
    EXPECT_TRUE(WaitUntil([&] { return fs::exists(out); })) << "the engine never reported";
    if (!fs::exists(out)) return run;
    run = ParseEngineRun(ReadAll(out));
    // The report is written before the engine exits, so its end needs a wait of its own.
    EXPECT_TRUE(WaitUntil([&] { return ProcessEnded(run.pid); })) << "the engine is still running";
    return run;
  }

  std::vector<HandlerCall> AwaitHandlerCalls(size_t count) {
    std::vector<HandlerCall> calls;
    EXPECT_TRUE(WaitUntil([&] {
      // The whole log is parsed again on each poll, and a log not yet created counts as no calls.
      // The result may hold more than count calls, so callers compare the contents too.
      calls = ParseHandlerLog(ReadAll(handler_log_));
      return calls.size() >= count;
    })) << "xdg-open was called "
        << calls.size() << " times";
    for (const HandlerCall& call : calls) EXPECT_TRUE(WaitUntil([&] { return ProcessEnded(call.pid); }));
    return calls;
  }

  fs::path root_;
  fs::path game_;
  fs::path old_cwd_;
  bool had_path_ = false;
  std::string old_path_;
  fs::path handler_log_;
  fs::path engine_out_;
};

struct EngineCase {
  // Also becomes the test's name, so it may hold just letters, digits and underscores.
  const char* name;
  const char* folder_on_disk;
  const char* file;
  bool relative_directory;           // the game folder spelled from the test's own folder
  const char* directory_below_game;  // appended to the game folder as spelled, backslashes and all
  const char* verb;
  const char* parameters;
  std::vector<std::string> arguments;
  // Spelled as on disk, unlike directory_below_game: a request for "\\DATA" must end up in "Data".
  // Empty means the game folder itself.
  const char* cwd_below_game;
};

// GoogleTest finds this by argument type and prints the name in place of the struct's raw bytes.
void PrintTo(const EngineCase& c, std::ostream* os) { *os << c.name; }

class ShellEngine : public ShellFixture, public ::testing::WithParamInterface<EngineCase> {};

TEST_P(ShellEngine, StartsTheProgramDetachedWithItsArguments) {
  const EngineCase& c = GetParam();
  const fs::path engine = InstallEngine(c.folder_on_disk);
  // Left open without CLOEXEC, as a careless launcher would, to show the engine does not get it.
  const int leaked = open("/dev/null", O_RDONLY);
  ASSERT_GE(leaked, 0);
  // Our stdin made a pipe for the call, since a test runner often gives /dev/null already.
  int stdin_pipe[2];
  ASSERT_EQ(pipe(stdin_pipe), 0);
  const int saved_stdin = dup(STDIN_FILENO);
  dup2(stdin_pipe[0], STDIN_FILENO);

  ShellRequest request = Request(c.file, c.parameters);
  request.verb = c.verb;
  // The test stands in elsewhere/inner under root_, so "..\\..\\Game Folder" climbs two levels and
  // reaches the game folder.
  request.directory = (c.relative_directory ? "..\\..\\" + game_.filename().string() : game_.string()) +
                      c.directory_below_game;
  EXPECT_EQ(PosixShellExecute(request), shell_result::kStarted);
  // The stub sleeps 300 ms before it reports, so a report already present here would mean the call
  // had waited for it.
  EXPECT_FALSE(fs::exists(engine_out_)) << "the call waited for the engine";
  dup2(saved_stdin, STDIN_FILENO);
  // Closed after the call on purpose: all four descriptors were open while the engine was started,
  // and extra_fds below must still come back empty.
  for (int fd : {saved_stdin, stdin_pipe[0], stdin_pipe[1], leaked}) close(fd);

  const EngineRun run = AwaitEngine(engine_out_);
  EXPECT_EQ(run.cwd, *c.cwd_below_game ? (game_ / c.cwd_below_game).string() : game_.string());
  ASSERT_FALSE(run.argv.empty());
  // Compares the files themselves, since argv[0] may spell the path differently. The ASSERT above
  // also keeps begin() + 1 below within the vector.
  EXPECT_TRUE(fs::equivalent(run.argv[0], engine)) << run.argv[0];
  EXPECT_EQ(std::vector<std::string>(run.argv.begin() + 1, run.argv.end()), c.arguments);
  EXPECT_EQ(run.stdin_target, "/dev/null");
  EXPECT_EQ(run.extra_fds, "");
  // A session other than the test's own shows that the engine was detached.
  EXPECT_NE(run.sid, getsid(0));
}

// In the first case a"b c"d must arrive as "ab cd", and ;, $(x) and 'y' unchanged, which shows
// that no shell read them. The others vary the letter case of folder, file and verb, leave the
// verb empty, or give a relative directory.
INSTANTIATE_TEST_SUITE_P(
    Requests, ShellEngine,
    ::testing::Values(EngineCase{"blanks_quotes_and_shell_characters",
                                 "Data",
                                 "data\\Skelder Engine.com",
                                 false,
                                 "",
                                 "open",
                                 R"(-level 3 "C:\Program Files\Skelder" ; $(x) 'y' a"b c"d)",
                                 {"-level", "3", R"(C:\Program Files\Skelder)", ";", "$(x)", "'y'",
                                  "ab cd"},
                                 ""},
                      EngineCase{"no_parameters_upper_case_verb",
                                 "data",
                                 "data\\Skelder Engine.com",
                                 false,
                                 "",
                                 "OPEN",
                                 "",
                                 {},
                                 ""},
                      EngineCase{"empty_verb_directory_in_other_case",
                                 "Data",
                                 "skelder engine.COM",
                                 false,
                                 "\\DATA",
                                 "",
                                 "x",
                                 {"x"},
                                 "Data"},
                      EngineCase{"directory_relative_to_the_launcher",
                                 "Data",
                                 "DATA\\Skelder Engine.com",
                                 true,
                                 "",
                                 "open",
                                 "a b",
                                 {"a", "b"},
                                 ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShellFixture, TwoRequestsStartTwoEngines) {
  InstallEngine();
  const fs::path first = SetEngineOutput("first.out");
  EXPECT_EQ(PosixShellExecute(Request("data\\Skelder Engine.com", "one")), shell_result::kStarted);
  const fs::path second = SetEngineOutput("second.out");
  EXPECT_EQ(PosixShellExecute(Request("data\\Skelder Engine.com", "two")), shell_result::kStarted);

  // Awaited after both calls, so the two engines may overlap; separate output files keep their
  // reports apart.
  const EngineRun one = AwaitEngine(first), two = AwaitEngine(second);
  ASSERT_EQ(one.argv.size(), 2u);
  ASSERT_EQ(two.argv.size(), 2u);
  EXPECT_EQ(one.argv[1], "one");
  EXPECT_EQ(two.argv[1], "two");
  EXPECT_NE(one.pid, two.pid);
}

TEST_F(ShellFixture, EngineOutlivesTheLauncher) {
  InstallEngine();
  const ShellRequest request = Request("data\\Skelder Engine.com");
  const pid_t launcher = fork();
  ASSERT_GE(launcher, 0);
  // _exit ends the forked copy at once, without running the test framework's cleanup or flushing
  // inherited buffers a second time. The exit code carries the result to the parent.
  if (launcher == 0) _exit(PosixShellExecute(request) == shell_result::kStarted ? 0 : 1);
  int status = 0;
  ASSERT_EQ(waitpid(launcher, &status, 0), launcher);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // The launcher has been reaped and no report exists yet, so the one awaited next must come from
  // an engine that outlived it.
  EXPECT_FALSE(fs::exists(engine_out_));
  EXPECT_EQ(AwaitEngine(engine_out_).argv.size(), 1u);
}

TEST_F(ShellFixture, LeavesNoChildBehind) {
  InstallEngine();
  WriteFile(game_ / "garbage.com", "not a program\n", fs::perms::owner_all);
  EXPECT_EQ(PosixShellExecute(Request("data\\Skelder Engine.com")), shell_result::kStarted);
  EXPECT_EQ(PosixShellExecute(Request("garbage.com")), shell_result::kBadFormat);
  AwaitEngine(engine_out_);

  int status = 0;
  // With -1 and WNOHANG, waitpid returns 0 for a child still running and a pid for one not yet
  // reaped. Just -1 with ECHILD proves there is no child at all, after both a start and a failed
  // one. errno is saved before the checks can change it.
  const pid_t waited = waitpid(-1, &status, WNOHANG);
  const int error = errno;
  EXPECT_EQ(waited, -1);
  EXPECT_EQ(error, ECHILD);
}

TEST_F(ShellFixture, HandlerGetsEachTargetAsOneUnchangedArgument) {
  UseFakeHandler();
  fs::create_directories(game_ / "Docs");
  WriteFile(game_ / "Docs" / "Read Me.txt", "hello\n", fs::perms::owner_read | fs::perms::owner_write);
  struct HandlerCase {
    std::string file;
    std::string expected;
  };
  const std::vector<HandlerCase> cases = {
      {"http://www.example.com/skelder/", "http://www.example.com/skelder/"},
      {"mailto:author@example.com", "mailto:author@example.com"},
      {R"(mailto:author@example.com?subject=a; $(x) "quoted")",
       R"(mailto:author@example.com?subject=a; $(x) "quoted")"},
      {"docs\\read me.TXT", (game_ / "Docs" / "Read Me.txt").string()},
  };
  for (const HandlerCase& c : cases)
    EXPECT_EQ(PosixShellExecute(Request(c.file, "ignored parameters")), shell_result::kStarted) << c.file;

  // The handlers run side by side, so their calls are logged in any order.
  std::vector<std::vector<std::string>> expected, seen;
  // Each target is wrapped in a list of one, so a target split at its blanks or quotes would show
  // up as extra entries and fail the comparison.
  for (const HandlerCase& c : cases) expected.push_back({c.expected});
  for (const HandlerCall& call : AwaitHandlerCalls(cases.size())) {
    EXPECT_EQ(call.argc, 2);
    seen.push_back(call.arguments);
  }
  std::sort(expected.begin(), expected.end());
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(seen, expected);
}

TEST_F(ShellFixture, FindOnPathSkipsWhatCannotRun) {
  for (const char* folder : {"a", "b", "c", "d"}) fs::create_directories(root_ / folder);
  WriteFile(root_ / "a" / "tool", "#!/bin/true\n", fs::perms::owner_read | fs::perms::owner_write);
  fs::create_directories(root_ / "b" / "tool");
  WriteFile(root_ / "c" / "tool", "#!/bin/true\n", fs::perms::owner_all);
  WriteFile(root_ / "d" / "tool", "#!/bin/true\n", fs::perms::owner_all);
  // Entry a holds a tool without execute permission, b a folder of that name, and "::" stands for
  // the current folder, which has none. The answer is therefore c, and d shows that the first
  // usable match wins.
  const std::string list = (root_ / "a").string() + ":" + (root_ / "b").string() +
                           "::" + (root_ / "c").string() + ":" + (root_ / "d").string();
  EXPECT_EQ(FindOnPath("tool", list), (root_ / "c" / "tool").string());
  EXPECT_EQ(FindOnPath("missing", list), std::nullopt);
  // An empty entry is the current folder, given back absolute.
  WriteFile(fs::current_path() / "here", "#!/bin/true\n", fs::perms::owner_all);
  // The trailing colon leaves an empty last entry, so the current folder is searched after a.
  EXPECT_EQ(FindOnPath("here", (root_ / "a").string() + ":"), (fs::current_path() / "here").string());
}

struct RefusalCase {
  const char* name;
  const char* file;
  const char* directory_below_game;
  const char* verb;
  // When true, a request wrongly passed on would find xdg-open and leave a log; when false, PATH
  // offers no handler at all.
  bool fake_handler;
  bool needs_permissions;  // root reads and enters anything, so these only hold for others
  std::int32_t expected;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class ShellRefusal : public ShellFixture, public ::testing::WithParamInterface<RefusalCase> {
 protected:
  void MakeGameFolder() {
    InstallEngine();
    WriteFile(game_ / "readme.txt", "hello\n", fs::perms::owner_read | fs::perms::owner_write);
    WriteFile(game_ / "secret.txt", "hello\n", fs::perms::owner_write);
    WriteFile(game_ / "garbage.com", "not a program\n", fs::perms::owner_all);
    // The file exists and may be executed, but its interpreter does not exist, so starting it
    // fails as if the file were missing.
    WriteFile(game_ / "script.com", "#!/nonexistent/skelder-interpreter\n", fs::perms::owner_all);
    fs::create_directories(game_ / "Locked");
    fs::copy_file(STUB_ENGINE_PATH, game_ / "Locked" / "prog");
    // Comes last, because nothing could be copied into the folder afterwards; TearDown gives the
    // rights back.
    fs::permissions(game_ / "Locked", fs::perms::none);
  }
};

TEST_P(ShellRefusal, GivesTheWindowsCodeAndHandsNothingOver) {
  const RefusalCase& c = GetParam();
  if (c.needs_permissions && geteuid() == 0) GTEST_SKIP() << "root bypasses file permissions";
  MakeGameFolder();
  if (c.fake_handler) UseFakeHandler();
  ShellRequest request = Request(c.file, "-level 3");
  request.verb = c.verb;
  request.directory = game_.string() + c.directory_below_game;

  EXPECT_EQ(PosixShellExecute(request), c.expected);
  // Anything started by mistake reports within its 300 ms sleep.
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  // The return code alone would not show a program started by mistake, so both possible traces
  // must be absent.
  EXPECT_FALSE(fs::exists(engine_out_)) << "the engine ran";
  EXPECT_FALSE(fs::exists(handler_log_)) << "xdg-open ran";
}

// A missing last name gives kFileNotFound, while a missing folder on the way, a file used as a
// folder or a missing directory gives kPathNotFound. The handler is available in most cases, so
// the refusal there cannot come from xdg-open being absent.
INSTANTIATE_TEST_SUITE_P(
    Requests, ShellRefusal,
    ::testing::Values(
        RefusalCase{"missing_file", "data\\missing.com", "", "open", true, false,
                    shell_result::kFileNotFound},
        RefusalCase{"empty_file", "", "", "open", true, false, shell_result::kFileNotFound},
        RefusalCase{"missing_folder", "nowhere\\Skelder Engine.com", "", "open", true, false,
                    shell_result::kPathNotFound},
        RefusalCase{"file_as_folder", "readme.txt\\Skelder Engine.com", "", "open", true, false,
                    shell_result::kPathNotFound},
        RefusalCase{"missing_directory", "Skelder Engine.com", "\\gone", "open", true, false,
                    shell_result::kPathNotFound},
        RefusalCase{"other_verb", "data\\Skelder Engine.com", "", "print", true, false,
                    shell_result::kNoAssociation},
        RefusalCase{"plain_file_without_handler", "README.TXT", "", "open", false, false,
                    shell_result::kNoAssociation},
        RefusalCase{"url_without_handler", "http://www.example.com/", "", "open", false, false,
                    shell_result::kNoAssociation},
        RefusalCase{"not_a_program", "garbage.com", "", "open", true, false, shell_result::kBadFormat},
        RefusalCase{"missing_interpreter", "script.com", "", "open", true, false,
                    shell_result::kFileNotFound},
        RefusalCase{"file_in_locked_folder", "locked\\prog", "", "open", true, true,
                    shell_result::kAccessDenied},
        RefusalCase{"locked_directory", "prog", "\\Locked", "open", true, true,
                    shell_result::kAccessDenied},
        RefusalCase{"unreadable_file", "secret.txt", "", "open", true, true, shell_result::kAccessDenied}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace forms
