// Every stored description of the launcher's windows, loaded and walked.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/settings.h"
#include "assets/pictures.h"
#include "forms/hosts/freetype/freetype_fonts.h"
#include "forms/hosts/headless/headless_host.h"
#include "forms/runtime.h"
#include "menu/frmMenu.h"
#include "splash/frmDirectX.h"
#include "splash/frmSplash1.h"
#include "tests/launcher/harness.h"

namespace skelder::testing {
namespace {

// The loader returns the base class, so one test body can walk forms of different types.
struct Described {
  std::string name;
  std::function<forms::Form&(forms::Runtime&)> load;
  const forms::Picture* picture;
  forms::Size picture_size;
  std::vector<std::string> names;  // controls, then timers, in stored order
};

void PrintTo(const Described& d, std::ostream* os) { *os << d.name; }

// The sizes are written out instead of read from the assets, so a picture swapped for one of
// another size fails the test. Names must stand in stored order, because they are compared as a
// sequence.
const Described kWindows[] = {
    {"frmDirectX", [](forms::Runtime& rt) -> forms::Form& { return rt.Load<frmDirectX>(); }, &assets::kStudioLogo,
     {202, 192}, {"Label1", "Timer1"}},
    {"frmSplash1", [](forms::Runtime& rt) -> forms::Form& { return rt.Load<frmSplash1>(); }, &assets::kTitle,
     {477, 356}, {"Label1", "Timer1"}},
    {"frmMenu", [](forms::Runtime& rt) -> forms::Form& { return rt.Load<frmMenu>(); }, &assets::kMenuBackdrop,
     {640, 480}, {"Image1", "Image2", "Image3", "Image4", "Image5", "Image6", "Image7"}},
};

class Description : public ::testing::TestWithParam<Described> {
 protected:
  // The order of these three members matters: the host is built from the folder's path and the
  // runtime from the host. Destruction runs backwards, so the folder is deleted last.
  AppFolder app_;
  forms::HeadlessHost host_{{{640, 480}, 15}, app_.path(), forms::MakeFreeTypeFontEngine()};
  forms::Runtime runtime_{host_, {settings::kTitle, &assets::kProgramIcon}};
};

TEST_P(Description, ControlsPicturesAndHandlersAreWhole) {
  const Described& d = GetParam();
  forms::Form& form = d.load(runtime_);
  EXPECT_EQ(form.name(), d.name);

  std::vector<std::string> names;
  for (const forms::Control* c : form.AllControls()) names.push_back(c->name());
  for (const forms::Timer* t : form.timers()) names.push_back(t->name());
  EXPECT_EQ(names, d.names);
  // A set drops repeats, so it comes out smaller than the list when two names match. This also
  // catches a repeat copied into the expected names, which the comparison above would let through.
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << "names repeat";

  for (const forms::Timer* t : form.timers()) {
    EXPECT_TRUE(static_cast<bool>(t->OnTimer)) << t->name();
    // Two seconds for each splash is what puts the title at 2000 and the menu at 4000 in the chain
    // tests. The menu lists no timers, so it passes this loop untouched.
    EXPECT_EQ(t->Interval(), 2000) << t->name();
    EXPECT_TRUE(t->Enabled()) << t->name();
  }

  std::vector<const forms::Image*> images;
  // The cast gives null for controls of other types, such as the labels, so a splash leaves the
  // list empty and the next loop has nothing to check.
  for (const forms::Control* c : form.AllControls())
    if (const auto* image = dynamic_cast<const forms::Image*>(c)) images.push_back(image);
  for (const forms::Image* image : images) {
    EXPECT_TRUE(static_cast<bool>(image->OnClick)) << image->name();
    // This one stops the test, since the next line dereferences the picture.
    ASSERT_NE(image->picture(), nullptr) << image->name();
    EXPECT_EQ(image->picture()->size(), (forms::Size{102, 20})) << image->name();
    // Width and height are in twips, at the 15 per pixel the host was given: 102 * 15 = 1530 and
    // 20 * 15 = 300.
    EXPECT_EQ(image->Width(), 1530) << image->name();
    EXPECT_EQ(image->Height(), 300) << image->name();
  }

  ASSERT_EQ(d.picture->size(), d.picture_size);
  // What the client area shows: black ground, the picture from its corner, the faces over it;
  // the labels show nothing.
  forms::PaintContext ctx = runtime_.Paint();
  const forms::Bitmap& image = form.Render(ctx);
  const forms::Rect client = form.ClientInImage();
  const forms::Bitmap& picture = d.picture->bitmap();
  EXPECT_EQ(Differences(image, client,
                        [&](int x, int y) {
                          // The rendered image can hold a frame around the client area, so its
                          // coordinates are shifted to count from the client's corner before any
                          // lookup.
                          const int cx = x - client.left, cy = y - client.top;
                          for (const forms::Image* i : images) {
                            const forms::Rect r = i->ClientRect();
                            if (r.contains(cx, cy)) return i->picture()->bitmap().at(cx - r.left, cy - r.top);
                          }
                          // A picture smaller than the client area leaves black beyond it: the
                          // title is 477 pixels wide, so column 477 and those to its right must be
                          // black.
                          if (cx < picture.width() && cy < picture.height()) return picture.at(cx, cy);
                          return forms::MakePixel(0, 0, 0);
                        }),
            "");
}

INSTANTIATE_TEST_SUITE_P(Launcher, Description, ::testing::ValuesIn(kWindows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace skelder::testing
