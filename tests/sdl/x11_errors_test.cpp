// The one X error the host lets pass: a post to a window that was just closed.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/sdl/host_fixture.h"

namespace sdl_test {
namespace {

// Xlib's default handler ends the process with status 1: each case runs in a child.
class X11ErrorTest : public HostTest {
 protected:
  void SetUp() override {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    HostTest::SetUp();
  }
};

TEST_F(X11ErrorTest, PostToAClosedWindowLeavesTheProgramRunning) {
  EXPECT_EXIT(
      {
        PostToClosedWindow();
        host_.reset();  // SDL's shutdown puts back the handler it found, which must still be ours
        PostToClosedWindow();
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(X11ErrorTest, OtherErrorsStillEndIt) {
  EXPECT_EXIT(
      {
        MapClosedWindow();
        std::exit(0);
      },
      ::testing::ExitedWithCode(1), "BadWindow");
}

}  // namespace
}  // namespace sdl_test
