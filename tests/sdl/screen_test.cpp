// The display as the runtime measures it, and a host that finds no display.
#include <gtest/gtest.h>

#include <ostream>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "forms/hosts/sdl/screen.h"
#include "tests/sdl/host_fixture.h"

namespace sdl_test {
namespace {

struct DpiCase {
  float dpi;
  int twips;
};

class TwipsTest : public ::testing::TestWithParam<DpiCase> {};

TEST_P(TwipsTest, FollowsTheClassicSettings) {
  EXPECT_EQ(forms::sdl::TwipsPerPixel(GetParam().dpi), GetParam().twips) << GetParam().dpi << " dpi";
}

// A twip is 1/1440 inch, so 96 dpi gives 15 per pixel and 120 dpi gives 12. Other values snap to
// one of these two: 100 dpi would be 14.4 but gives 15, and 117.5 gives 12. Zero, negative and NaN
// readings fall back to 15; NaN fails every ordered comparison, so take care when changing the
// order of the tests.
INSTANTIATE_TEST_SUITE_P(Dpi, TwipsTest,
                         ::testing::Values(DpiCase{96, 15}, DpiCase{120, 12}, DpiCase{100, 15}, DpiCase{92, 15},
                                           DpiCase{117.5f, 12}, DpiCase{0, 15}, DpiCase{-1, 15},
                                           DpiCase{NAN, 15}));

TEST_F(HostTest, ScreenIsTheDisplaysSize) {
  const forms::ScreenInfo s = host_->Screen();
  EXPECT_EQ(s.pixels, x_.ScreenSize());
  EXPECT_TRUE(s.twips_per_pixel == 15 || s.twips_per_pixel == 12) << s.twips_per_pixel;
}

TEST(ExecutableFolder, IsTheTestsOwnFolder) {
  char exe[PATH_MAX];
  // readlink adds no terminating zero, so the string is built from the returned length.
  const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  ASSERT_GT(n, 0);
  const std::string path(exe, static_cast<size_t>(n));
  // The expected folder has no trailing slash.
  EXPECT_EQ(forms::sdl::ExecutableFolder(), path.substr(0, path.rfind('/')));
}

// Environment variables set for one test and put back after it.
class ScopedEnv {
 public:
  void Set(const char* name, const char* value) {
    // Only the first Set of a name saves the old value; a later one would otherwise record the
    // test's own setting as the original.
    if (!saved_.count(name)) {
      const char* old = std::getenv(name);
      // The text is copied because setenv may invalidate the pointer from getenv. An empty
      // optional records that the variable was unset, which differs from set but empty.
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    // A null value removes the variable.
    if (value) setenv(name, value, 1);
    else unsetenv(name);
  }
  ~ScopedEnv() {
    for (const auto& [name, value] : saved_) {
      if (value) setenv(name.c_str(), value->c_str(), 1);
      else unsetenv(name.c_str());
    }
  }

 private:
  std::map<std::string, std::optional<std::string>> saved_;
};

struct NoDisplayCase {
  const char* name;
  const char* display;
  const char* expected;  // what() starts with it
};

void PrintTo(const NoDisplayCase& c, std::ostream* os) { *os << c.name; }

class NoDisplayTest : public ::testing::TestWithParam<NoDisplayCase> {};

TEST_P(NoDisplayTest, SaysWhyInOneLine) {
  // Declared outside the try block, so the environment is put back after a throw and also when
  // GTEST_SKIP returns early.
  ScopedEnv env;
  env.Set("DISPLAY", GetParam().display);
  // Both are cleared so that SDL can't reach a Wayland display or a driver forced from outside,
  // leaving DISPLAY to decide.
  env.Set("WAYLAND_DISPLAY", nullptr);
  env.Set("SDL_VIDEODRIVER", nullptr);
  try {
    forms::SdlHost host;
    GTEST_SKIP() << "SDL opened a display without X11 or Wayland (a console driver)";
  } catch (const forms::NoDisplayError& e) {
    const std::string what = e.what();
    // rfind with position 0 can only match at the start, which makes this a prefix test.
    EXPECT_EQ(what.rfind(GetParam().expected, 0), 0u) << what;
    EXPECT_EQ(what.find('\n'), std::string::npos);
  }
}

// The second text stops before its closing bracket, so the message may go on with a further
// reason.
INSTANTIATE_TEST_SUITE_P(
    Display, NoDisplayTest,
    ::testing::Values(NoDisplayCase{"Unset", nullptr, "no display (DISPLAY/WAYLAND_DISPLAY unset)"},
                      NoDisplayCase{"Unreachable", ":12345", "no display (cannot open DISPLAY=:12345"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sdl_test
