#include "app/shared.h"

#include "forms/numbers.h"
#include "forms/runtime.h"
#include "winapi/winapi.h"

namespace skelder {

std::string AppFolder() { return forms::Runtime::Current().AppPath(); }

void CenterOnScreen(forms::Form& window) {
  forms::Runtime& rt = window.runtime();
  // Single precision, rounded half to even, then halved in whole numbers toward zero.
  const float width_gap = rt.ScreenWidth() - static_cast<float>(window.Width());
  window.set_Left(forms::IntDiv(forms::CLng(width_gap), 2));
  const float height_gap = rt.ScreenHeight() - static_cast<float>(window.Height());
  window.set_Top(forms::IntDiv(forms::CLng(height_gap), 2));
}

void PlaySoundCue(std::string_view relative_path) {
  winapi::sndPlaySoundA(AppFolder() + std::string(relative_path), winapi::SND_ASYNC);
}

}  // namespace skelder
