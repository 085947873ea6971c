// One window of a label, a command button and a picture box drawn with the real fonts, written
// to RENDER_OUTPUT for a person to look at.
#include <gtest/gtest.h>

#include "forms/color.h"
#include "forms/hosts/freetype/freetype_fonts.h"
#include "forms/look/classic.h"
#include "tests/runtime/harness.h"

namespace runtime_test {
namespace {

// Sizes are in twips and the test below runs at 15 to the pixel, so the 4560 x 2280 picture box is
// 304 x 152 pixels. The test's sample points follow from these numbers and those in Draw(); change
// them together.
struct Sampler : forms::Form {
  explicit Sampler(forms::Runtime& rt)
      : Form(rt, {.name = "frmSampler",
                  .caption = "Runtime sampler",
                  .border = forms::BorderStyle::FixedDialog,
                  .min_button = false,
                  .max_button = false,
                  .left = 600,
                  .top = 600,
                  .width = 4800,
                  .height = 3000}),
        lblHello(*this, {.name = "lblHello",
                         .left = 120,
                         .top = 120,
                         .width = 2400,
                         .height = 255,
                         .caption = "Hello from the label"}),
        cmdOK(*this, {.name = "cmdOK", .left = 3360, .top = 120, .caption = "OK", .is_default = true}),
        picDraw(*this, {.name = "picDraw",
                        .left = 120,
                        .top = 600,
                        .width = 4560,
                        .height = 2280,
                        .back_color = forms::RGB(255, 255, 255)}) {}
  // Coordinates count from inside the sunken edge. At 15 twips per pixel the text starts at (10,
  // 10), the red box covers x 10 to 100 and y 40 to 80, and the green one starts at x 110.
  void Draw() {
    picDraw.set_ForeColor(forms::RGB(0, 0, 128));
    picDraw.set_CurrentX(150);
    picDraw.set_CurrentY(150);
    picDraw.Print("Printed at (150, 150)");
    picDraw.FilledBox(150, 600, 1500, 1200, forms::RGB(255, 0, 0));
    picDraw.FilledBox(1650, 600, 3000, 1200, forms::RGB(0, 160, 0));
  }
  forms::Label lblHello;
  forms::CommandButton cmdOK;
  forms::PictureBox picDraw;
};

// Pixels of `image` inside `r` that are darker than mid grey.
int DarkPixels(const forms::Bitmap& image, const forms::Rect& r) {
  int n = 0;
  for (int y = r.top; y < r.bottom(); ++y)
    for (int x = r.left; x < r.right(); ++x) {
      const forms::Pixel p = image.at(x, y);
      // The comparison adds 1 or 0. Strong colours count as dark too, since pure red sums to 255
      // and the green box to 160, so a rectangle meant to find letters must stay clear of the
      // boxes.
      n += forms::PixelRed(p) + forms::PixelGreen(p) + forms::PixelBlue(p) < 3 * 100;
    }
  return n;
}

TEST(RenderTest, DrawsTheControlsWithRealFonts) {
  Desk desk({{640, 480}, 15}, forms::MakeFreeTypeFontEngine());
  Sampler& w = desk.runtime.Load<Sampler>();
  desk.runtime.Show(w, forms::ShowMode::Modeless);
  w.Draw();
  // Drawing changes the picture box's own pixels; Refresh() brings them into the window's image,
  // so it comes before WindowImage().
  w.picDraw.Refresh();
  const forms::Bitmap image = desk.host.WindowImage(w.window());
  // Written ahead of the expectations, so there is a picture to look at when one of them fails.
  forms::WritePng(image, RENDER_OUTPUT);

  const forms::Rect client = w.ClientInImage();
  const forms::Rect label = w.lblHello.ClientRect().offset(client.left, client.top);
  EXPECT_GT(DarkPixels(image, label), 20) << "no letters in the label";
  const forms::Rect button = w.cmdOK.ClientRect().offset(client.left, client.top);
  // Four pixels off each side keep the button's edge lines out of the count.
  const forms::Rect caption{button.left + 4, button.top + 4, button.width - 8, button.height - 8};
  EXPECT_GT(DarkPixels(image, caption), 5) << "no caption on the button";
  // The sunken edge: shadow on the top-left outer line, white inside it at the bottom-right.
  const forms::Rect pic = w.picDraw.ClientRect().offset(client.left, client.top);
  EXPECT_EQ(image.at(pic.left, pic.top + 10), forms::look::kButtonShadow);
  const forms::Rect inner{pic.left + 2, pic.top + 2, pic.width - 4, pic.height - 4};
  // This strip ends at y 23, above the boxes that start at 40 and would count as dark.
  EXPECT_GT(DarkPixels(image, {inner.left + 10, inner.top + 10, 200, 14}), 20) << "nothing printed";
  // This is the red box's top-left corner: 150 / 15 = 10 and 600 / 15 = 40.
  EXPECT_EQ(image.at(inner.left + 10, inner.top + 40), forms::MakePixel(255, 0, 0));
  EXPECT_EQ(image.at(inner.left + 150, inner.top + 60), forms::MakePixel(0, 160, 0));
}

}  // namespace
}  // namespace runtime_test
