// The host's clock and its sleep between events.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>

#include "tests/sdl/host_fixture.h"

namespace sdl_test {
namespace {

double CpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// With a window SDL sleeps on the X connection; without one it has its own wait.
class WaitTest : public HostTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    if (IsSkipped()) return;
    if (GetParam()) OpenPainted("waiting", {10, 10, 50, 50}, 0, 0);
    Collect(100);  // what opening the window brought
  }
};

TEST_P(WaitTest, ReturnsTimeoutAtTheDeadline) {
  forms::InputEvent e;
  const std::int64_t deadline = host_->Now() + 100;
  const auto start = std::chrono::steady_clock::now();
  ASSERT_EQ(host_->Wait(deadline, e), forms::WaitResult::Timeout);
  const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
  EXPECT_GE(host_->Now(), deadline);
  EXPECT_GE(waited.count(), 95);
  EXPECT_LT(host_->Now(), deadline + 100);  // generous: a loaded machine wakes late
}

TEST_P(WaitTest, PastDeadlineReturnsAtOnce) {
  forms::InputEvent e;
  const std::int64_t before = host_->Now();
  EXPECT_EQ(host_->Wait(before - 10, e), forms::WaitResult::Timeout);
  EXPECT_LT(host_->Now(), before + 50);
}

// A sanity check against busy waiting, not a timing test: a 5 ms timer for one second.
TEST_P(WaitTest, FiveMillisecondTicksSleepInBetween) {
  forms::InputEvent e;
  const double cpu_before = CpuSeconds();
  const std::int64_t start = host_->Now();
  int ticks = 0;
  while (host_->Now() < start + 1000)
    if (host_->Wait(host_->Now() + 5, e) == forms::WaitResult::Timeout) ++ticks;
  const double cpu = CpuSeconds() - cpu_before;
  const double wall = static_cast<double>(host_->Now() - start) / 1000.0;
  EXPECT_GE(ticks, 100) << "a 5 ms timer ticked only " << ticks << " times in a second";
  EXPECT_LT(cpu / wall, 0.25) << cpu << " s of CPU in " << wall << " s";
}

INSTANTIATE_TEST_SUITE_P(Wait, WaitTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "WithWindow" : "WithoutWindow"; });

TEST_F(HostTest, ClockCountsRealMilliseconds) {
  const std::int64_t t0 = host_->Now();
  const auto start = std::chrono::steady_clock::now();
  while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(200)) {
  }
  const std::int64_t elapsed = host_->Now() - t0;
  EXPECT_GE(elapsed, 199);
  EXPECT_LE(elapsed, 250);
  EXPECT_LT(t0, 1000) << "the clock starts with the host";
}

}  // namespace
}  // namespace sdl_test
