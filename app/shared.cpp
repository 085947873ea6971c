#include "app/shared.h"

#include "forms/numbers.h"
#include "forms/runtime.h"
#include "winapi/winapi.h"

namespace skelder {

std::string AppFolder() { return forms::Runtime::Current().AppPath(); }

// Single precision, rounded half to even, then halved in whole numbers toward zero.
std::int32_t CenteredEdge(float screen, float window) { return forms::IntDiv(forms::CLng(screen - window), 2); }

void CenterOnScreen(forms::Form& window) {
  forms::Runtime& rt = window.runtime();
  window.set_Left(CenteredEdge(rt.ScreenWidth(), static_cast<float>(window.Width())));
  window.set_Top(CenteredEdge(rt.ScreenHeight(), static_cast<float>(window.Height())));
}

void PlaySoundCue(std::string_view relative_path) {
  winapi::sndPlaySoundA(AppFolder() + std::string(relative_path), winapi::SND_ASYNC);
}

}  // namespace skelder
