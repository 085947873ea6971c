/*
 * Runs a program against a queue of scripted steps instead of a real display. The Queue calls only
 * append steps; Wait carries them out in order, and it alone moves the virtual clock. Input steps
 * look up their target window when they are reached, so they see whatever the program has opened,
 * raised or closed by then. The order of windows_ is the stacking order, and its last entry is
 * both topmost and active. Modal window, sounds, clipboard and shell requests are just recorded
 * for the caller to read.
 */
#include "forms/hosts/headless/headless_host.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <stdexcept>

namespace forms {

namespace {

constexpr Pixel kDesktop = MakePixel(0, 128, 128);  // the classic desktop's teal

struct KeyStroke {
  int key = 0;        // virtual-key code
  std::uint32_t ch = 0;  // character, 0 for a key that gives none
  int modifiers = 0;
};

// Prefixes are stripped in the order ctrl, shift, alt, and must be written that way round. The
// size test leaves at least one character, so "ctrl++" means Ctrl with the plus key. "ctrl+c" ends
// as key 67 with character 3, since 'C' - 'A' + 1 = 3.
KeyStroke ParseKey(std::string name) {
  KeyStroke k;
  // Modifier prefixes: "ctrl+c", "shift+tab".
  for (auto [prefix, bit] : {std::pair{"ctrl+", kCtrl}, {"shift+", kShift}, {"alt+", kAlt}}) {
    while (name.size() > std::string(prefix).size() && name.rfind(prefix, 0) == 0) {
      k.modifiers |= bit;
      name.erase(0, std::string(prefix).size());
    }
  }
  static const std::map<std::string, std::pair<int, std::uint32_t>> kNamed = {
      {"space", {vk::Space, ' '}},   {"enter", {vk::Return, '\r'}}, {"esc", {vk::Escape, 27}},
      {"backspace", {vk::Back, 8}},  {"tab", {vk::Tab, 0}},         {"left", {vk::Left, 0}},
      {"right", {vk::Right, 0}},     {"up", {vk::Up, 0}},           {"down", {vk::Down, 0}},
      {"home", {vk::Home, 0}},       {"end", {vk::End, 0}},         {"pageup", {vk::PageUp, 0}},
      {"pagedown", {vk::PageDown, 0}}, {"insert", {vk::Insert, 0}}, {"delete", {vk::Delete, 0}},
      {"shift", {vk::Shift, 0}},     {"ctrl", {vk::Control, 0}},    {"alt", {vk::Menu, 0}}};
  if (auto it = kNamed.find(name); it != kNamed.end()) {
    k.key = it->second.first;
    k.ch = it->second.second;
  } else if (name.size() >= 2 && name[0] == 'f' && std::all_of(name.begin() + 1, name.end(), ::isdigit) &&
             std::stoi(name.substr(1)) >= 1 && std::stoi(name.substr(1)) <= 12) {
    k.key = vk::F1 + std::stoi(name.substr(1)) - 1;
  } else if (name.size() == 1 && std::isprint(static_cast<unsigned char>(name[0]))) {
    const unsigned char c = static_cast<unsigned char>(name[0]);
    // Punctuation has no key code here, so its KeyDown carries key 0 and only the character tells
    // what was typed.
    k.key = std::isalnum(c) ? std::toupper(c) : 0;
    k.ch = c;
    if (std::isupper(c)) k.modifiers |= kShift;
  } else {
    throw std::invalid_argument("unknown key '" + name + "'");
  }
  // Ctrl with a letter gives a control character, which no window here reads as typing.
  if ((k.modifiers & kCtrl) && k.ch) k.ch = (k.key >= 'A' && k.key <= 'Z') ? static_cast<std::uint32_t>(k.key - 'A' + 1) : 0;
  // With Alt held the character is dropped, so QueueKey makes a KeyDown and no KeyChar.
  if (k.modifiers & kAlt) k.ch = 0;
  return k;
}

}  // namespace

HeadlessHost::HeadlessHost(ScreenInfo screen, std::string executable_folder, std::unique_ptr<FontEngine> fonts)
    : screen_(screen), folder_(std::move(executable_folder)), fonts_(std::move(fonts)) {}

HeadlessHost::~HeadlessHost() = default;

// --- the script ---

void HeadlessHost::QueueWait(std::int64_t ms) {
  // A step of zero length would be neither a wait, an input nor an action, so it is not queued.
  if (ms > 0) steps_.push_back({ms, nullptr, nullptr});
}

void HeadlessHost::QueueKey(const std::string& name) {
  // Parsed now rather than when the step is reached, so an unknown name throws at the call that
  // queued it.
  const KeyStroke k = ParseKey(name);
  // Every key goes down; one that gives a character then gives it. Both go to the window that
  // is active when the step is reached.
  for (auto kind : {InputEvent::Kind::KeyDown, InputEvent::Kind::KeyChar}) {
    if (kind == InputEvent::Kind::KeyChar && !k.ch) break;
    QueueInput([this, k, kind](InputEvent& e) {
      e = {};
      e.kind = kind;
      e.window = active_window();
      e.key = kind == InputEvent::Kind::KeyDown ? k.key : 0;
      e.ch = kind == InputEvent::Kind::KeyChar ? k.ch : 0;
      e.modifiers = k.modifiers;
      // With no window open the step makes nothing, and Wait goes on to the next one.
      return e.window != 0;
    });
  }
}

void HeadlessHost::QueueMove(int x, int y) {
  QueueInput([this, x, y](InputEvent& e) {
    e = {};
    e.kind = InputEvent::Kind::MouseMove;
    e.buttons = buttons_;
    return WindowAt(x, y, e);
  });
}

// Move, press and release are three separate steps, each finding its window anew. If the program
// opens a window over the point in answer to the press, the release goes to that window.
void HeadlessHost::QueueClick(int x, int y) {
  QueueMove(x, y);
  for (auto kind : {InputEvent::Kind::MouseDown, InputEvent::Kind::MouseUp}) {
    QueueInput([this, x, y, kind](InputEvent& e) {
      e = {};
      e.kind = kind;
      e.button = kLeftButton;
      // Set before the hit test, so the button state stays right even when the click lands on no
      // client area.
      buttons_ = kind == InputEvent::Kind::MouseDown ? kLeftButton : 0;
      e.buttons = buttons_;
      return WindowAt(x, y, e);
    });
  }
}

void HeadlessHost::QueueInput(std::function<bool(InputEvent&)> make) { steps_.push_back({0, std::move(make), nullptr}); }

void HeadlessHost::QueueAction(std::function<void()> action) { steps_.push_back({0, nullptr, std::move(action)}); }

// Input that falls due at the same moment as a tick is delivered first, as the desktop's
// message queue hands out input before timer messages.
WaitResult HeadlessHost::Wait(std::int64_t deadline, InputEvent& event) {
  while (!steps_.empty()) {
    Step& step = steps_.front();
    if (step.input) {
      // Taken out of the queue before it is called, so the callback can queue further steps
      // without disturbing the one being run.
      auto make = std::move(step.input);
      steps_.pop_front();
      if (make(event)) return WaitResult::Event;
      // An input that came to nothing takes no time; the next step runs at the same moment.
      continue;
    }
    if (step.action) {
      auto action = std::move(step.action);
      steps_.pop_front();
      action();
      continue;
    }
    // A negative deadline means none, and the wait then runs in full. Otherwise a wait reaching
    // the deadline is split: at 100 with a wait of 50 and a deadline of 130, the clock stops at
    // 130 and 20 stays queued. A deadline already past leaves both the clock and the wait as they
    // are.
    if (deadline >= 0 && deadline <= now_ + step.wait) {
      step.wait -= std::max<std::int64_t>(0, deadline - now_);
      now_ = std::max(now_, deadline);
      if (step.wait == 0) steps_.pop_front();
      // When the wait ends exactly at the deadline and input follows, the loop goes round to
      // deliver it before the timeout. An action in that place is left for the next call.
      if (!steps_.empty() && steps_.front().input) continue;
      return WaitResult::Timeout;
    }
    now_ += step.wait;
    steps_.pop_front();
  }
  // An exhausted script ends the run, even if the caller still has a deadline pending.
  return WaitResult::Shutdown;
}

// --- windows ---

HeadlessHost::Window* HeadlessHost::Find(WindowId id) {
  for (Window& w : windows_)
    if (w.id == id) return &w;
  return nullptr;
}
const HeadlessHost::Window* HeadlessHost::Find(WindowId id) const {
  for (const Window& w : windows_)
    if (w.id == id) return &w;
  return nullptr;
}

// Ids start at 1, so 0 can stand for no window.
WindowId HeadlessHost::active_window() const { return windows_.empty() ? 0 : windows_.back().id; }

std::vector<WindowId> HeadlessHost::windows() const {
  std::vector<WindowId> ids;
  for (const Window& w : windows_) ids.push_back(w.id);
  return ids;
}

// The pointer leads into windows_, so it holds only until a window is opened, raised or closed.
const WindowSpec* HeadlessHost::spec(WindowId id) const {
  const Window* w = Find(id);
  return w ? &w->spec : nullptr;
}

WindowId HeadlessHost::OpenWindow(const WindowSpec& spec) {
  // Added at the end, so a new window is on top and active at once; its image stays empty until
  // the first Present.
  windows_.push_back({next_id_++, spec, {}, {}});
  return windows_.back().id;
}

void HeadlessHost::UpdateWindow(WindowId id, const WindowSpec& spec) {
  if (Window* w = Find(id)) w->spec = spec;
}

// Moving the entry to the end puts it on top and makes it active, while the others keep their
// order.
void HeadlessHost::RaiseWindow(WindowId id) {
  auto it = std::find_if(windows_.begin(), windows_.end(), [id](const Window& w) { return w.id == id; });
  if (it == windows_.end()) return;
  Window w = std::move(*it);
  windows_.erase(it);
  windows_.push_back(std::move(w));
}

void HeadlessHost::CloseWindow(WindowId id) {
  windows_.erase(std::remove_if(windows_.begin(), windows_.end(), [id](const Window& w) { return w.id == id; }),
                 windows_.end());
  // Closing the modal window ends its modality, so modal_window() does not go on naming a window
  // that is gone.
  if (modal_ == id) modal_ = 0;
}

void HeadlessHost::Present(WindowId id, const Bitmap& image, const Rect& client) {
  if (Window* w = Find(id)) {
    w->image = image;
    w->client = client;
  }
}

// Searches from the top down and stops at the first window whose outer rectangle holds the point,
// so a covered window gets nothing. The event is filled in only on success: with the client corner
// at (104, 130), screen point (110, 140) becomes (6, 10).
bool HeadlessHost::WindowAt(int x, int y, InputEvent& event) const {
  for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) {
    if (!it->spec.outer.contains(x, y)) continue;
    const Rect client = it->spec.client;
    if (!client.contains(x, y)) return false;  // the frame: nothing there acts
    event.window = it->id;
    event.x = x - client.left;
    event.y = y - client.top;
    return true;
  }
  return false;
}

// Nothing is launched; the request is recorded and the caller gets the result chosen with
// set_shell_result.
std::int32_t HeadlessHost::ShellExecute(const ShellRequest& request) {
  shell_.push_back(request);
  return shell_result_;
}

// --- capture ---

Bitmap HeadlessHost::Screenshot() const {
  Bitmap screen(screen_.pixels.width, screen_.pixels.height, kDesktop);
  // Drawn in stacking order, so later windows cover earlier ones.
  for (const Window& w : windows_) screen.blit(w.image, w.spec.outer.left, w.spec.outer.top);
  return screen;
}

Bitmap HeadlessHost::WindowImage(WindowId id) const {
  const Window* w = Find(id);
  return w ? w->image : Bitmap();
}

}  // namespace forms
