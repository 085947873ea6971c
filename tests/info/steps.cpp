/*
 * Queues input for a launcher run and counts colours in its screenshots. The queued lambdas look
 * their window up only when their step is reached, and do nothing if it is gone.
 */
#include "tests/info/steps.h"

#include "menu/frmMenu.h"

namespace skelder::testing {

void ClickMenuButton(LauncherRun& run, const char* name) {
  const forms::Rect r = FaceRect(ButtonNamed(name), 15);
  run.Click(r.left + r.width / 2, r.top + r.height / 2);
}

void RaiseMenu(LauncherRun& run) {
  run.At([&run] {
    if (const frmMenu* menu = forms::Runtime::Current().Instance<frmMenu>()) run.host().RaiseWindow(menu->window());
  });
}

void CloseRequest(LauncherRun& run, const std::string& name) {
  run.host().QueueInput([name](forms::InputEvent& e) {
    const forms::Form* form = forms::Runtime::Current().FormNamed(name);
    if (!form || !form->window()) return false;
    e = {};
    e.kind = forms::InputEvent::Kind::Close;
    e.window = form->window();
    return true;
  });
}

int CountPixels(const forms::Bitmap& image, const forms::Rect& area, forms::Pixel colour) {
  // Clipping keeps the reads inside the image. The masks drop the top byte, so only the colour
  // itself has to match.
  const forms::Rect a = area.intersect(image.bounds());
  int n = 0;
  for (int y = a.top; y < a.bottom(); ++y)
    for (int x = a.left; x < a.right(); ++x) n += (image.at(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
  return n;
}

}  // namespace skelder::testing
