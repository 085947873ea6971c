// A host without a display: a screen of any size, a virtual clock, scripted input, and a
// recording of sounds and shell requests. Tests and the replay tool run the program on it.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forms/host.h"

namespace forms {

class HeadlessHost : public Host {
 public:
  HeadlessHost(ScreenInfo screen, std::string executable_folder, std::unique_ptr<FontEngine> fonts);
  ~HeadlessHost() override;

  // --- the script, run as the program waits ---
  void QueueWait(std::int64_t ms);
  // A character key ("a", "space", "enter", "esc", "backspace") or a named non-character key
  // ("left", "f1", "shift"). Throws std::invalid_argument for a name it does not know.
  void QueueKey(const std::string& name);
  void QueueMove(int x, int y);   // screen pixels
  void QueueClick(int x, int y);  // screen pixels, left button
  // Input made when the step is reached; false makes nothing (e.g. no such window).
  void QueueInput(std::function<bool(InputEvent&)> make);
  // Something to do when the step is reached, at that moment of the clock (a screenshot).
  void QueueAction(std::function<void()> action);

  // --- what happened ---
  const std::vector<std::string>& sounds() const { return sounds_; }  // resolved paths; "" default
  const std::vector<ShellRequest>& shell_requests() const { return shell_; }
  void set_shell_result(std::int32_t r) { shell_result_ = r; }
  std::string clipboard() const { return clipboard_; }
  WindowId active_window() const;
  WindowId modal_window() const { return modal_; }
  std::vector<WindowId> windows() const;  // bottom to top
  const WindowSpec* spec(WindowId id) const;

  // The screen as the windows cover it, bottom to top, on the desktop colour.
  Bitmap Screenshot() const;
  // One window's outer image as last presented.
  Bitmap WindowImage(WindowId id) const;

  // --- Host ---
  ScreenInfo Screen() override { return screen_; }
  FrameMetrics Frames() override { return {}; }
  std::string ExecutableFolder() override { return folder_; }
  FontEngine& Fonts() override { return *fonts_; }
  std::int64_t Now() override { return now_; }
  WaitResult Wait(std::int64_t deadline, InputEvent& event) override;
  WindowId OpenWindow(const WindowSpec& spec) override;
  void UpdateWindow(WindowId id, const WindowSpec& spec) override;
  void RaiseWindow(WindowId id) override;
  void CloseWindow(WindowId id) override;
  void SetModal(WindowId modal) override { modal_ = modal; }
  void Present(WindowId id, const Bitmap& image, const Rect& client) override;
  void PlaySound(const std::string& resolved_file) override { sounds_.push_back(resolved_file); }
  std::int32_t ShellExecute(const ShellRequest& request) override;
  void SetClipboardText(const std::string& text) override { clipboard_ = text; }

 private:
  struct Window {
    WindowId id;
    WindowSpec spec;
    Bitmap image;
    Rect client;  // within image
  };
  struct Step {
    std::int64_t wait = 0;                    // a wait step when > 0
    std::function<bool(InputEvent&)> input;   // an input step
    std::function<void()> action;             // an action step
  };
  Window* Find(WindowId id);
  const Window* Find(WindowId id) const;
  // The top window under a screen point, and the point in its client pixels.
  bool WindowAt(int x, int y, InputEvent& event) const;

  ScreenInfo screen_;
  std::string folder_;
  std::unique_ptr<FontEngine> fonts_;
  std::int64_t now_ = 0;
  std::deque<Step> steps_;
  std::vector<Window> windows_;  // bottom to top
  WindowId next_id_ = 1;
  WindowId modal_ = 0;
  int buttons_ = 0;
  std::vector<std::string> sounds_;
  std::vector<ShellRequest> shell_;
  std::int32_t shell_result_ = 42;
  std::string clipboard_;
};

}  // namespace forms
