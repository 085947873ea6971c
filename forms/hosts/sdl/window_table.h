// The host's top-level windows: one SDL window for each window the runtime opens.
#pragma once

#include <SDL_video.h>

#include <memory>
#include <vector>

#include "forms/host.h"
#include "forms/hosts/sdl/window_placement.h"

namespace forms::sdl {

struct HostWindow {
  WindowId id = 0;
  SDL_Window* window = nullptr;
  WindowSpec spec;  // its icon pointer is not kept: the runtime owns that bitmap
  WindowPlacement place;
  const Bitmap* icon = nullptr;  // the icon last set: the runtime owns it, so it is only compared
  bool presented = false;
};

class WindowTable {
 public:
  explicit WindowTable(bool trace_present);
  ~WindowTable();
  WindowTable(const WindowTable&) = delete;
  WindowTable& operator=(const WindowTable&) = delete;

  // Returns 0 when SDL cannot make the window.
  WindowId Open(const WindowSpec& spec);
  void Update(WindowId id, const WindowSpec& spec);
  void Raise(WindowId id);
  void Close(WindowId id);
  void SetModal(WindowId id);
  void Present(WindowId id, const Bitmap& image, const Rect& client);
  // The window system lost what it showed (uncovered, remapped): show the last pixels again.
  void Repaint(Uint32 sdl_window_id);

  const HostWindow* Find(WindowId id) const;
  const HostWindow* FindSdl(Uint32 sdl_window_id) const;
  WindowId modal() const { return modal_; }
  bool empty() const { return order_.empty(); }
  std::vector<WindowId> TopToBottom() const;

 private:
  HostWindow* Get(WindowId id);
  bool Create(HostWindow& w);
  void Recreate(HostWindow& w, const WindowPlacement& place);
  void SetIcon(HostWindow& w, const Bitmap* icon);
  void ApplyModal();
  void FocusTop();

  std::vector<std::unique_ptr<HostWindow>> order_;  // bottom to top
  WindowId next_id_ = 1;
  WindowId modal_ = 0;
  bool trace_present_ = false;
};

// The screen the runtime lays its windows out on.
Rect DisplayRect();

}  // namespace forms::sdl
