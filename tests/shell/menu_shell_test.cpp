// The menu's Play, Web-Site and E-mail buttons handing their targets to the Linux shell for real:
// the launcher on the headless host, whose shell requests go on to the desktop's stand-in.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/launcher.h"
#include "app/settings.h"
#include "forms/hosts/freetype/freetype_fonts.h"
#include "forms/hosts/headless/headless_host.h"
#include "winapi/posix/shell_execute.h"

namespace {

namespace fs = std::filesystem;

// The headless host, but its shell requests really go out.
class ShellingHost : public forms::HeadlessHost {
 public:
  using HeadlessHost::HeadlessHost;
  // The base call keeps the request for `shell_requests()`, and its result is dropped: the
  // launcher sees what the real launch returned.
  std::int32_t ShellExecute(const forms::ShellRequest& request) override {
    HeadlessHost::ShellExecute(request);
    return forms::PosixShellExecute(request);
  }
};

// The menu's buttons at 640 x 480 and 15 twips per pixel, a few pixels inside their faces.
constexpr forms::Point kPlay{200, 177};
constexpr forms::Point kWebSite{400, 177};
constexpr forms::Point kEmail{400, 209};

// The tests change the working directory, PATH and other environment variables, which belong to
// the whole process. SetUp saves what must be put back and TearDown restores it, so the next test
// starts from the same state.
class MenuShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The spaces are deliberate: a path that gets split into words on its way to the shell would
    // show up in the reports. The array is writable because mkdtemp replaces the X's in place.
    char name[] = "/tmp/skelder menu shell XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    app_ = name;
    fs::create_directories(app_ / "Data");
    fs::create_directories(app_ / "reports");
    fs::create_directories(app_ / "bin");
    own_folder_ = fs::current_path();
    old_path_ = std::getenv("PATH") ? std::getenv("PATH") : "";
  }
  void TearDown() override {
    // Comes before the removal, so the process is not left standing in a deleted folder. The error
    // code overload below keeps a failed clean-up from throwing.
    fs::current_path(own_folder_);
    setenv("PATH", old_path_.c_str(), 1);
    unsetenv("STUB_ENGINE_OUT");
    unsetenv("FAKE_XDG_OPEN_OUT");
    std::error_code ec;
    fs::remove_all(app_, ec);
  }

  // Runs the launcher to its menu, clicks each point in turn, and quits by closing the menu.
  void RunClicking(const std::vector<forms::Point>& clicks) {
    ShellingHost host({{640, 480}, 15}, app_.string(), forms::MakeFreeTypeFontEngine());
    // Queued ahead of the clicks, so that the menu is up when the first one arrives.
    host.QueueWait(4100);
    for (forms::Point p : clicks) {
      host.QueueClick(p.x, p.y);
      host.QueueWait(10);
    }
    EXPECT_EQ(skelder::RunLauncher(host, [this](std::int64_t, const std::string& line) { record_.push_back(line); }), 0);
    // Copied out because the host ends with this function, while the tests look at the requests
    // afterwards.
    requests_ = host.shell_requests();
  }

  // The files `folder` holds once `count` have arrived, waiting a few seconds at most.
  static std::vector<fs::path> AwaitFiles(const fs::path& folder, size_t count) {
    std::vector<fs::path> files;
    // The started programs run on their own after the launcher has quit, so their files can arrive
    // late. At the deadline the list may be short, which is why the caller checks its size.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline) {
      // Each round lists the folder afresh; without the clear, files seen earlier would be counted
      // twice.
      files.clear();
      for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() != ".part") files.push_back(entry.path());
      if (files.size() >= count) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return files;
  }

  static std::string Read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  fs::path app_;
  fs::path own_folder_;
  std::string old_path_;
  std::vector<forms::ShellRequest> requests_;
  std::vector<std::string> record_;
};

TEST_F(MenuShellTest, PlayStartsTheEngineInAppFolderOncePerClick) {
  fs::copy_file(STUB_ENGINE_PATH, app_ / "Data" / "Skelder Engine.com");
  setenv("STUB_ENGINE_OUT", (app_ / "reports").c_str(), 1);
  // With the process in another folder, a report naming the app folder as `cwd` shows that the
  // launch set it.
  fs::current_path("/");  // the launcher started from elsewhere

  RunClicking({kPlay, kPlay});

  ASSERT_EQ(requests_.size(), 2u);
  const std::vector<fs::path> reports = AwaitFiles(app_ / "reports", 2);
  ASSERT_EQ(reports.size(), 2u);
  // Directory order is unspecified, so both reports are held to the same expectations. The newline
  // at the end of each search text makes the match reach the end of the line, so a longer path
  // does not pass.
  for (const fs::path& report : reports) {
    const std::string text = Read(report);
    EXPECT_NE(text.find("cwd=" + app_.string() + "\n"), std::string::npos) << text;
    EXPECT_NE(text.find("arg=" + (app_ / "Data" / "Skelder Engine.com").string() + "\n"), std::string::npos) << text;
  }
}

TEST_F(MenuShellTest, WithoutTheEngineNothingStartsAndNoBoxShows) {
  setenv("STUB_ENGINE_OUT", (app_ / "reports").c_str(), 1);
  RunClicking({kPlay});
  // The click still has to produce a request; otherwise an empty folder would only show that the
  // button was missed.
  ASSERT_EQ(requests_.size(), 1u);
  // There is nothing to wait for when nothing should happen, so this gives an engine started by
  // mistake time to leave its report.
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  EXPECT_TRUE(fs::is_empty(app_ / "reports"));
  // Searching backwards from position 0 can match only at the start, so this asks whether the line
  // begins with "msgbox".
  for (const std::string& line : record_) EXPECT_EQ(line.rfind("msgbox", 0), std::string::npos) << line;
}

TEST_F(MenuShellTest, WebAndMailTargetsReachTheHandlerAsOneArgumentEach) {
  fs::copy_file(FAKE_XDG_OPEN_PATH, app_ / "bin" / "xdg-open");
  setenv("PATH", (app_ / "bin").c_str(), 1);
  const fs::path record = app_ / "reports" / "xdg-open.txt";
  setenv("FAKE_XDG_OPEN_OUT", record.c_str(), 1);

  RunClicking({kWebSite, kEmail});

  ASSERT_EQ(requests_.size(), 2u);
  // An argc of 2 is the program name and one argument, so a target split in two would not match.
  // The record's pid line comes before this text and is left out, as it differs on each run.
  const std::string expected = std::string("argc=2\narg=") + skelder::settings::kWebAddress + "\n";
  const std::string expected_mail = std::string("argc=2\narg=mailto:") + skelder::settings::kMailAddress + "\n";
  std::string text;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (std::chrono::steady_clock::now() < deadline) {
    text = fs::exists(record) ? Read(record) : "";
    // The two handlers are separate processes and may write in either order, so each record is
    // searched for on its own.
    if (text.find(expected) != std::string::npos && text.find(expected_mail) != std::string::npos) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_NE(text.find(expected), std::string::npos) << text;
  EXPECT_NE(text.find(expected_mail), std::string::npos) << text;
}

}  // namespace
