// The Linux desktop host: the runtime's windows as SDL2 windows on X11 or Wayland, SDL's input,
// clock and audio, FreeType fonts and the desktop's shell.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "forms/host.h"
#include "forms/hosts/sdl/event_loop.h"
#include "forms/hosts/sdl/input_translator.h"
#include "forms/hosts/sdl/sound_player.h"
#include "forms/hosts/sdl/window_table.h"

namespace forms {

// SDL found no display to open; what() says why in one line ("no display (...)").
class NoDisplayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// SDL's state is global: one SdlHost at a time in a process.
class SdlHost final : public Host {
 public:
  // Throws NoDisplayError.
  SdlHost();
  ~SdlHost() override;
  SdlHost(const SdlHost&) = delete;
  SdlHost& operator=(const SdlHost&) = delete;

  ScreenInfo Screen() override;
  FrameMetrics Frames() override;
  std::string ExecutableFolder() override;
  FontEngine& Fonts() override { return *fonts_; }

  std::int64_t Now() override { return loop_.Now(); }
  WaitResult Wait(std::int64_t deadline, InputEvent& event) override { return loop_.Wait(deadline, event); }

  WindowId OpenWindow(const WindowSpec& spec) override { return windows_.Open(spec); }
  void UpdateWindow(WindowId id, const WindowSpec& spec) override { windows_.Update(id, spec); }
  void RaiseWindow(WindowId id) override { windows_.Raise(id); }
  void CloseWindow(WindowId id) override { windows_.Close(id); }
  void SetModal(WindowId modal) override { windows_.SetModal(modal); }
  void Present(WindowId id, const Bitmap& image, const Rect& client) override {
    windows_.Present(id, image, client);
  }

  void PlaySound(const std::string& resolved_file) override { sound_.Play(resolved_file); }
  std::int32_t ShellExecute(const ShellRequest& request) override;
  void SetClipboardText(const std::string& text) override;

  // For tests and tools: the parts as they stand.
  const sdl::WindowTable& windows() const { return windows_; }
  const sdl::SoundPlayer& sound() const { return sound_; }

 private:
  // First member: SDL is up before the others are made and down after they are gone.
  struct Session {
    Session();
    ~Session();
  } session_;
  std::unique_ptr<FontEngine> fonts_;
  sdl::WindowTable windows_;
  sdl::InputTranslator input_;
  sdl::EventLoop loop_;
  sdl::SoundPlayer sound_;
};

}  // namespace forms
