/*
 * Keeps the list of open windows in stacking order, last on top, and turns the runtime's requests
 * into SDL calls. Requests find their entry by id; PlaceWindow decides position and flags, and the
 * stored placement is what Update compares with to see what changed. Pixels arrive through Present
 * and stay in SDL's window surface, from which Repaint shows them again and Recreate saves them.
 * Opening, raising or closing a window ends by giving the top one the focus.
 */
#include "forms/hosts/sdl/window_table.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "forms/hosts/sdl/surface_copy.h"

namespace forms::sdl {

Rect DisplayRect() {
  SDL_Rect r{0, 0, 640, 480};
  SDL_GetDisplayBounds(0, &r);
  return {r.x, r.y, r.w, r.h};
}

WindowTable::WindowTable(bool trace_present) : trace_present_(trace_present) {}

WindowTable::~WindowTable() {
  for (auto& w : order_) SDL_DestroyWindow(w->window);
}

HostWindow* WindowTable::Get(WindowId id) {
  for (auto& w : order_)
    if (w->id == id) return w.get();
  return nullptr;
}

const HostWindow* WindowTable::Find(WindowId id) const {
  for (const auto& w : order_)
    if (w->id == id) return w.get();
  return nullptr;
}

const HostWindow* WindowTable::FindSdl(Uint32 sdl_window_id) const {
  for (const auto& w : order_)
    if (SDL_GetWindowID(w->window) == sdl_window_id) return w.get();
  return nullptr;
}

std::vector<WindowId> WindowTable::TopToBottom() const {
  std::vector<WindowId> ids;
  for (auto it = order_.rbegin(); it != order_.rend(); ++it) ids.push_back((*it)->id);
  return ids;
}

bool WindowTable::Create(HostWindow& w) {
  const Rect& a = w.place.area;
  w.window = SDL_CreateWindow(w.spec.title.c_str(), a.left, a.top, std::max(1, a.width), std::max(1, a.height),
                              w.place.flags);
  if (!w.window) return false;
  // The surface is made now, before any modal owner is set: nothing may re-create the X
  // window after that, or the window manager hint goes with it.
  SDL_GetWindowSurface(w.window);
  // SetIcon does nothing when the pointer equals the stored one, so the stored one is cleared
  // first to get the icon onto the new SDL window.
  const Bitmap* icon = w.icon;
  w.icon = nullptr;
  SetIcon(w, icon);
  return true;
}

WindowId WindowTable::Open(const WindowSpec& spec) {
  auto w = std::make_unique<HostWindow>();
  w->id = next_id_;
  w->spec = spec;
  w->spec.icon = nullptr;
  w->icon = spec.icon;
  w->place = PlaceWindow(spec, DisplayRect());
  if (!Create(*w)) return 0;
  // A failed open uses up no id; counting starts at 1, which leaves 0 free to mean failure.
  ++next_id_;
  order_.push_back(std::move(w));
  FocusTop();
  return order_.back()->id;
}

void WindowTable::SetIcon(HostWindow& w, const Bitmap* icon) {
  if (icon == w.icon) return;
  w.icon = icon;
  if (!icon || icon->empty()) return;
  // SDL copies the pixels and only reads them here.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(icon->pixels().data()), icon->width(),
                                                      icon->height(), 32, icon->width() * 4,
                                                      SDL_PIXELFORMAT_ARGB8888);
  if (!s) return;
  SDL_SetWindowIcon(w.window, s);
  SDL_FreeSurface(s);
}

void WindowTable::Recreate(HostWindow& w, const WindowPlacement& place) {
  // The surface dies with the window, so its pixels are copied out before the destroy.
  const Bitmap kept = w.presented ? CopyFromSurface(SDL_GetWindowSurface(w.window)) : Bitmap();
  const Rect old_shown = w.place.shown;
  SDL_DestroyWindow(w.window);
  w.place = place;
  w.icon = nullptr;
  if (!Create(w)) {
    // Close frees the entry w refers to, so nothing may touch w afterwards, and Update has to look
    // the id up again.
    Close(w.id);
    return;
  }
  if (w.presented) {
    const Rect& s = w.place.shown;
    SDL_Surface* surface = SDL_GetWindowSurface(w.window);
    // `kept` starts at the old shown corner, not at the image's. Going from shown corner (4, 23)
    // to (0, 0) gives an origin of (-4, -23), so the old pixels land 4 columns right and 23 rows
    // down, and the new margin waits for the next Present.
    CopyToSurface(kept, {s.left - old_shown.left, s.top - old_shown.top, s.width, s.height}, surface);
    SDL_UpdateWindowSurface(w.window);
  }
}

void WindowTable::Update(WindowId id, const WindowSpec& spec) {
  HostWindow* w = Get(id);
  if (!w) return;
  const WindowPlacement place = PlaceWindow(spec, DisplayRect());
  const WindowSpec old = w->spec;
  // Stored before any Recreate, because Create takes the title from here.
  w->spec = spec;
  w->spec.icon = nullptr;
  if ((place.flags & kCreationOnlyFlags) != (w->place.flags & kCreationOnlyFlags)) {
    const Bitmap* icon = spec.icon;
    Recreate(*w, place);
    // The entry is gone if the new window could not be made.
    if ((w = Get(id)) == nullptr) return;
    SetIcon(*w, icon);
    // The new SDL window has no modal tie yet, so it is set again.
    ApplyModal();
    FocusTop();
    return;
  }
  if (spec.title != old.title) SDL_SetWindowTitle(w->window, spec.title.c_str());
  if ((place.flags & SDL_WINDOW_BORDERLESS) != (w->place.flags & SDL_WINDOW_BORDERLESS))
    SDL_SetWindowBordered(w->window, (place.flags & SDL_WINDOW_BORDERLESS) ? SDL_FALSE : SDL_TRUE);
  if ((place.flags & SDL_WINDOW_RESIZABLE) != (w->place.flags & SDL_WINDOW_RESIZABLE))
    SDL_SetWindowResizable(w->window, (place.flags & SDL_WINDOW_RESIZABLE) ? SDL_TRUE : SDL_FALSE);
  const Rect& a = place.area;
  if (a.width != w->place.area.width || a.height != w->place.area.height)
    SDL_SetWindowSize(w->window, std::max(1, a.width), std::max(1, a.height));
  if (a.left != w->place.area.left || a.top != w->place.area.top) SDL_SetWindowPosition(w->window, a.left, a.top);
  w->place = place;
  SetIcon(*w, spec.icon);
}

void WindowTable::Raise(WindowId id) {
  auto it = std::find_if(order_.begin(), order_.end(), [id](const auto& w) { return w->id == id; });
  if (it == order_.end()) return;
  // Moves the one entry to the end and keeps the order of the rest: raising A in A, B, C gives B,
  // C, A.
  std::rotate(it, it + 1, order_.end());
  FocusTop();
}

void WindowTable::Close(WindowId id) {
  auto it = std::find_if(order_.begin(), order_.end(), [id](const auto& w) { return w->id == id; });
  if (it == order_.end()) return;
  SDL_DestroyWindow((*it)->window);
  order_.erase(it);
  if (modal_ == id) modal_ = 0;
  FocusTop();
}

void WindowTable::SetModal(WindowId id) {
  modal_ = Get(id) ? id : 0;
  ApplyModal();
}

// WM_TRANSIENT_FOR names one window, so the modal window is made transient for its owner, the
// window it came up over; the other windows lose their input here in the host.
void WindowTable::ApplyModal() {
  if (!modal_) return;
  HostWindow* owner = nullptr;
  // The list runs bottom to top, so the last entry before the modal one is the window directly
  // beneath it.
  for (auto& w : order_) {
    if (w->id == modal_) break;
    owner = w.get();
  }
  if (!owner) {  // raised below others it was opened over: any other window will do
    for (auto& w : order_)
      if (w->id != modal_) owner = w.get();
  }
  if (owner) SDL_SetWindowModalFor(Get(modal_)->window, owner->window);
}

// Without a window manager nobody else moves the keyboard focus, and a destroyed focus window
// leaves the keyboard with none.
void WindowTable::FocusTop() {
  if (order_.empty()) return;
  SDL_Window* top = order_.back()->window;
  SDL_RaiseWindow(top);
  SDL_SetWindowInputFocus(top);
}

void WindowTable::Present(WindowId id, const Bitmap& image, const Rect& client) {
  HostWindow* w = Get(id);
  if (!w) return;
  // A decorated window shows the client part alone, and the caller's rectangle replaces the one
  // worked out from the spec. Recreate later relies on it as the origin of the saved pixels.
  if (w->place.decorated) w->place.shown = w->place.client = client;
  SDL_Surface* surface = SDL_GetWindowSurface(w->window);
  if (!surface) return;
  CopyToSurface(image, w->place.shown, surface);
  SDL_UpdateWindowSurface(w->window);
  if (trace_present_ && !w->presented) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::fprintf(stderr, "skelder-trace: first present window=%u size=%dx%d realtime=%lld.%09ld\n", id,
                 surface->w, surface->h, static_cast<long long>(now.tv_sec), now.tv_nsec);
  }
  // From here on Repaint and Recreate treat the surface as holding real pixels.
  w->presented = true;
}

void WindowTable::Repaint(Uint32 sdl_window_id) {
  const HostWindow* w = FindSdl(sdl_window_id);
  if (w && w->presented) SDL_UpdateWindowSurface(w->window);
}

}  // namespace forms::sdl
