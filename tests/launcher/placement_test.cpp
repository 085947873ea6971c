// Where the windows go on the screen and what shows there.
#include <gtest/gtest.h>

#include <string>

#include "assets/pictures.h"
#include "tests/launcher/harness.h"

namespace skelder::testing {
namespace {

constexpr forms::Pixel kBlack = forms::MakePixel(0, 0, 0);

struct SplashPlace {
  std::string name;
  forms::ScreenInfo screen;
  std::int64_t when;     // a moment while the window is up
  std::string window;
  std::string place;     // the last place recorded before it shows, in twips
  forms::Rect outer;     // screen pixels
};

void PrintTo(const SplashPlace& c, std::ostream* os) { *os << c.name; }

// Centred by the outer size, the 3-pixel frame included; nothing clamped on a small screen.
const SplashPlace kSplashPlaces[] = {
    {"Logo640", {{640, 480}, 15}, 1000, "frmDirectX", "left=3247 top=2130 width=3105 height=2940",
     {216, 142, 207, 196}},
    {"Title640", {{640, 480}, 15}, 3000, "frmSplash1", "left=1140 top=900 width=7320 height=5400",
     {76, 60, 488, 360}},
    {"Logo1024", {{1024, 768}, 15}, 1000, "frmDirectX", "left=6127 top=4290 width=3105 height=2940",
     {408, 286, 207, 196}},
    {"Title1024", {{1024, 768}, 15}, 3000, "frmSplash1", "left=4020 top=3060 width=7320 height=5400",
     {268, 204, 488, 360}},
    {"TitleOverhangs320", {{320, 240}, 15}, 3000, "frmSplash1", "left=-1260 top=-900 width=7320 height=5400",
     {-84, -60, 488, 360}},
};

class SplashPlacement : public ::testing::TestWithParam<SplashPlace> {};

TEST_P(SplashPlacement, CentredByItsOuterSize) {
  const SplashPlace& c = GetParam();
  LauncherRun run(c.screen);
  forms::Rect outer;
  int windows = 0;
  run.Wait(c.when);
  run.At([&] {
    windows = static_cast<int>(run.host().windows().size());
    if (windows == 1) outer = run.host().spec(run.host().windows()[0])->outer;
  });
  run.Run();

  const int shown = run.IndexOf("show " + c.window + " modeless");
  ASSERT_GE(shown, 0);
  std::string place;
  for (int i = 0; i < shown; ++i)
    if (run.events()[i].line.rfind("window " + c.window + " ", 0) == 0) place = run.events()[i].line;
  EXPECT_EQ(place, "window " + c.window + " " + c.place);
  ASSERT_EQ(windows, 1);
  EXPECT_EQ(outer, c.outer) << outer.left << "," << outer.top << " " << outer.width << "x" << outer.height;
}

INSTANTIATE_TEST_SUITE_P(Launcher, SplashPlacement, ::testing::ValuesIn(kSplashPlaces),
                         [](const auto& info) { return info.param.name; });

// Each picture from the client area's top-left at one pixel per pixel: the logo loses its last
// column and two rows, the title shows a black strip of 5 pixels at its right.
TEST(SplashLook, PicturesFillTheClientAreasUnscaled) {
  LauncherRun run;
  forms::Bitmap logo_shot, title_shot;
  run.Wait(1000);
  run.At([&] { logo_shot = run.host().Screenshot(); });
  run.Wait(2000);
  run.At([&] { title_shot = run.host().Screenshot(); });
  run.Run();
  KeepShot(logo_shot, "logo_640x480");
  KeepShot(title_shot, "title_640x480");

  const forms::Bitmap& logo = assets::kStudioLogo.bitmap();
  ASSERT_EQ(logo.size(), (forms::Size{202, 192}));
  EXPECT_EQ(Differences(logo_shot, {219, 145, 201, 190},
                        [&](int x, int y) { return logo.at(x - 219, y - 145); }),
            "");

  const forms::Bitmap& title = assets::kTitle.bitmap();
  ASSERT_EQ(title.size(), (forms::Size{477, 356}));
  EXPECT_EQ(Differences(title_shot, {79, 63, 482, 354},
                        [&](int x, int y) { return x - 79 < 477 ? title.at(x - 79, y - 63) : kBlack; }),
            "");
}

struct MenuScreen {
  std::string name;
  forms::ScreenInfo screen;
};

void PrintTo(const MenuScreen& c, std::ostream* os) { *os << c.name; }

class MenuPlacement : public ::testing::TestWithParam<MenuScreen> {};

// The whole screen: the backdrop at its own size in the top-left corner, the faces over it at
// their twips, black beyond.
TEST_P(MenuPlacement, CoversTheScreenWithTheBackdropAtTheCorner) {
  const forms::ScreenInfo screen = GetParam().screen;
  LauncherRun run(screen);
  forms::Bitmap shot;
  std::vector<forms::Rect> outers;
  run.Wait(4500);
  run.At([&] {
    shot = run.host().Screenshot();
    for (forms::WindowId id : run.host().windows()) outers.push_back(run.host().spec(id)->outer);
  });
  run.Run();
  KeepShot(shot, "menu_" + GetParam().name);

  const forms::Size size = screen.pixels;
  ASSERT_EQ(outers.size(), 1u);
  EXPECT_EQ(outers[0], (forms::Rect{0, 0, size.width, size.height}));
  ASSERT_EQ(shot.size(), size);

  const forms::Bitmap& backdrop = assets::kMenuBackdrop.bitmap();
  ASSERT_EQ(backdrop.size(), (forms::Size{640, 480}));
  EXPECT_EQ(Differences(shot, shot.bounds(),
                        [&](int x, int y) {
                          for (const Button& b : kButtons) {
                            const forms::Rect r = FaceRect(b, screen.twips_per_pixel);
                            if (r.contains(x, y)) return b.face->bitmap().at(x - r.left, y - r.top);
                          }
                          return x < 640 && y < 480 ? backdrop.at(x, y) : kBlack;
                        }),
            "");
}

INSTANTIATE_TEST_SUITE_P(Launcher, MenuPlacement,
                         ::testing::Values(MenuScreen{"640x480", {{640, 480}, 15}},
                                           MenuScreen{"1024x768", {{1024, 768}, 15}},
                                           MenuScreen{"1024x768_12tpp", {{1024, 768}, 12}}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace skelder::testing
