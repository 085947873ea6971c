// A fresh SdlHost on the test's X display, and the X server's view of it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "forms/hosts/sdl/sdl_host.h"
#include "tests/sdl/x11_probe.h"

namespace sdl_test {

constexpr forms::Pixel kRed = forms::MakePixel(255, 0, 0);
constexpr forms::Pixel kGreen = forms::MakePixel(0, 255, 0);
constexpr forms::Pixel kBlue = forms::MakePixel(0, 0, 255);
constexpr forms::Pixel kYellow = forms::MakePixel(255, 255, 0);

inline bool HaveDisplay() {
  const char* d = std::getenv("DISPLAY");
  return d && *d;
}

class HostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HaveDisplay()) GTEST_SKIP() << "no DISPLAY: run under Xvfb (tests/sdl/run_under_xvfb.sh)";
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    host_ = std::make_unique<forms::SdlHost>();
    ASSERT_TRUE(x_.ok());
  }

  // A window of `title` at `outer` whose runtime-drawn frame is `frame` pixels on each side
  // (and `caption` more at the top), open and presented: frame red, caption blue, client green.
  forms::WindowId OpenPainted(const std::string& title, forms::Rect outer, int frame, int caption,
                              bool title_bar = false, forms::BorderStyle border = forms::BorderStyle::FixedDialog) {
    forms::WindowSpec spec;
    spec.title = title;
    spec.outer = outer;
    spec.client = {outer.left + frame, outer.top + frame + caption, outer.width - 2 * frame,
                   outer.height - 2 * frame - caption};
    spec.title_bar = title_bar;
    spec.border = border;
    return OpenAndPresent(spec);
  }

  forms::WindowId OpenAndPresent(const forms::WindowSpec& spec) {
    const forms::WindowId id = host_->OpenWindow(spec);
    host_->Present(id, Painted(spec), ClientInImage(spec));
    return id;
  }

  static forms::Rect ClientInImage(const forms::WindowSpec& spec) {
    return spec.client.offset(-spec.outer.left, -spec.outer.top);
  }

  static forms::Bitmap Painted(const forms::WindowSpec& spec) {
    forms::Bitmap image(spec.outer.width, spec.outer.height, kRed);
    const forms::Rect client = ClientInImage(spec);
    image.fill({client.left, 0, client.width, client.top}, kBlue);
    image.fill({0, 0, image.width(), client.left}, kRed);
    image.fill(client, kGreen);
    return image;
  }

  // Every event until the host has been quiet for `quiet_ms`, or `max_ms` have passed.
  std::vector<forms::InputEvent> Collect(int quiet_ms = 300, int max_ms = 3000) {
    std::vector<forms::InputEvent> events;
    const std::int64_t end = host_->Now() + max_ms;
    forms::InputEvent e;
    while (host_->Now() < end) {
      const forms::WaitResult r = host_->Wait(std::min(end, host_->Now() + quiet_ms), e);
      if (r != forms::WaitResult::Event) break;
      events.push_back(e);
    }
    return events;
  }

  std::unique_ptr<forms::SdlHost> host_;
  X11Probe x_;
};

}  // namespace sdl_test
