/*
 * Builds a runtime on the host and runs it from frmDirectX, attaching the recorder first so that
 * it also hears the start-up events.
 */
#include "app/launcher.h"

#include "app/settings.h"
#include "assets/pictures.h"
#include "forms/runtime.h"
#include "splash/frmDirectX.h"

namespace skelder {

int RunLauncher(forms::Host& host, forms::Recorder recorder) {
  forms::Runtime runtime(host, {settings::kTitle, &assets::kProgramIcon});
  if (recorder) runtime.AddRecorder(std::move(recorder));
  return runtime.Run<frmDirectX>();
}

}  // namespace skelder
