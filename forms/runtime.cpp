/*
 * Runs the program's windows: it loads, shows and unloads forms, waits for input and timers, and
 * passes each event to a handler through Dispatch. A modal Show runs a nested PumpUntil on the
 * same stack, so handlers can be suspended while others run. Unloaded forms therefore move from
 * loaded_ to graveyard_ and are destroyed by Bury only when none of their handlers is active.
 * Runtime errors caught in handlers are shown in a message box and then end the program by an
 * exception that unwinds to RunProgram.
 */
#include "forms/runtime.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "forms/error.h"
#include "forms/message_box.h"
#include "forms/quote.h"

namespace forms {

namespace {

Runtime* g_current = nullptr;

// Unwinds every handler and nested loop back to Run.
struct ProgramEnd {
  int exit_code;
};
// Thrown when the host shuts down; unlike ProgramEnd it carries no exit code, and RunProgram then
// records no "end" line.
struct HostShutdown {};

// Keeps a window's object alive while one of its handlers runs.
struct BusyGuard {
  explicit BusyGuard(int& n) : n_(n) { ++n_; }
  ~BusyGuard() { --n_; }
  int& n_;
};

}  // namespace

Runtime::Runtime(Host& host, AppInfo app) : host_(host), app_(std::move(app)), screen_(host.Screen()) {
  g_current = this;
}

Runtime::~Runtime() {
  // Forms are destroyed here, while the runtime's other members and the current-runtime pointer
  // still exist.
  loaded_.clear();
  graveyard_.clear();
  if (g_current == this) g_current = nullptr;
}

Runtime& Runtime::Current() {
  if (!g_current) Raise(err::InternalError, "no forms runtime is running");
  return *g_current;
}

int Runtime::ToPixels(double twips) const {
  // Floor rather than a plain cast, so negative positions round the same way: at 15 twips per
  // pixel, -20 gives floor(-0.83) = -1, where a cast would give 0.
  return static_cast<int>(std::floor(twips / screen_.twips_per_pixel + 0.5));
}

std::string Runtime::AppPath() { return host_.ExecutableFolder(); }
float Runtime::ScreenWidth() { return static_cast<float>(screen_.pixels.width * screen_.twips_per_pixel); }
float Runtime::ScreenHeight() { return static_cast<float>(screen_.pixels.height * screen_.twips_per_pixel); }

void Runtime::Record(const std::string& line) {
  const std::int64_t now = host_.Now();
  for (const Recorder& r : recorders_) r(now, line);
}

// --- surfaces and handles ---

std::intptr_t Runtime::RegisterSurface(Surface* s) {
  // The counter moves on with every registration, so a handle that was unregistered is not passed
  // to the next surface.
  next_dc_ += 4;
  surfaces_[next_dc_] = s;
  return next_dc_;
}
void Runtime::UnregisterSurface(std::intptr_t dc) { surfaces_.erase(dc); }
Surface* Runtime::SurfaceFor(std::intptr_t dc) const {
  auto it = surfaces_.find(dc);
  return it == surfaces_.end() ? nullptr : it->second;
}

Form* Runtime::FormFor(std::uint32_t hwnd) const {
  for (const auto& e : loaded_)
    if (e->form->hWnd() == hwnd) return e->form.get();
  return nullptr;
}

// --- the windows ---

Form* Runtime::Find(std::type_index type) const {
  for (const auto& e : loaded_)
    if (e->type == type) return e->form.get();
  return nullptr;
}

Form* Runtime::FormNamed(const std::string& name) const {
  for (const auto& e : loaded_)
    if (e->form->name() == name) return e->form.get();
  return nullptr;
}

// Compares addresses only and never reads the form passed in. Null means the form is no longer
// loaded.
Runtime::Loaded* Runtime::Entry(const Form& form) {
  for (auto& e : loaded_)
    if (e->form.get() == &form) return e.get();
  return nullptr;
}

bool Runtime::IsLoaded(const Form& form) const {
  return std::any_of(loaded_.begin(), loaded_.end(), [&](const auto& e) { return e->form.get() == &form; });
}

Form& Runtime::Adopt(std::type_index type, const std::function<std::unique_ptr<Form>()>& make) {
  auto entry = std::make_unique<Loaded>(Loaded{type, nullptr});
  try {
    entry->form = make();
  } catch (const RuntimeError& e) {
    // ReportAndEnd always throws, so the code below runs only with a form that was made.
    ReportAndEnd(e.number(), e.description());
  } catch (const std::exception& e) {
    ReportAndEnd(err::InternalError, e.what());
  }
  // The reference stays good when the owning pointer moves into loaded_, and later into graveyard_
  // if Form_Load unloads the form.
  Loaded& loaded = *entry;
  Form& form = *loaded.form;
  loaded_.push_back(std::move(entry));
  Record("load " + form.name());
  RecordPlace(form);
  Dispatch(form, [&form] { form.Form_Load(); });
  // Until now the form's timers were held back, even if Form_Load opened a message box and pumped
  // events. The entry still exists here because Bury spares busy forms and nothing pumps after
  // Dispatch returns.
  loaded.loading = false;
  return form;
}

void Runtime::Show(Form& form, ShowMode mode) {
  Loaded* e = Entry(form);
  if (!e) return;  // its load handler unloaded it
  if (mode == ShowMode::Modal && e->shown) Raise(err::FormAlreadyShown);
  Record("show " + form.name() + (mode == ShowMode::Modal ? " modal" : " modeless"));
  if (!e->shown) {
    e->shown = true;
    // Focus is set before the window opens. Painting waits for the next turn of the event loop,
    // where PresentAll handles shown windows that are dirty.
    form.FocusFirst();
    form.set_window(host_.OpenWindow(form.Spec()));
    form.Invalidate();
  } else {
    host_.RaiseWindow(form.window());
  }
  // zorder_ runs from back to front without duplicates, so a form shown again is taken out before
  // it is appended.
  zorder_.erase(std::remove(zorder_.begin(), zorder_.end(), &form), zorder_.end());
  zorder_.push_back(&form);
  Activate();
  if (mode == ShowMode::Modeless) return;

  modal_.push_back(&form);
  host_.SetModal(form.window());
  // Blocks here until some handler unloads the form. The loop tests this before it buries
  // anything, and the cleanup after it uses only the form's address.
  PumpUntil([&] { return !IsLoaded(form); });
  modal_.erase(std::remove(modal_.begin(), modal_.end(), &form), modal_.end());
  // Hands modality back to the box underneath when modal windows were nested, or clears it with 0.
  host_.SetModal(ModalTop() ? ModalTop()->window() : 0);
}

void Runtime::Unload(Form& form) {
  auto it = std::find_if(loaded_.begin(), loaded_.end(), [&](const auto& e) { return e->form.get() == &form; });
  if (it == loaded_.end()) return;
  std::unique_ptr<Loaded> entry = std::move(*it);
  // Removed from loaded_ before the host is called, so a second Unload of the same form finds
  // nothing and returns.
  loaded_.erase(it);
  if (entry->shown) host_.CloseWindow(form.window());
  zorder_.erase(std::remove(zorder_.begin(), zorder_.end(), &form), zorder_.end());
  // The caller may be one of this form's own handlers, as with the OK button of a message box, so
  // destruction is left to Bury.
  graveyard_.push_back(std::move(entry));
  Record("unload " + form.name());
  Activate();
}

void Runtime::Moved(Form& form) {
  Loaded* e = Entry(form);
  // A form moved during Form_Load has no host window yet; its place is still recorded, and the
  // window later opens from Spec.
  if (e && e->shown) host_.UpdateWindow(form.window(), form.Spec());
  RecordPlace(form);
}

void Runtime::RecordPlace(Form& form) {
  auto whole = [](double v) { return std::to_string(static_cast<long long>(std::llround(v))); };
  Record("window " + form.name() + " left=" + whole(form.Left()) + " top=" + whole(form.Top()) +
         " width=" + whole(form.Width()) + " height=" + whole(form.Height()));
}

void Runtime::Bury() {
  // A busy count above zero means a handler of that form is still on the stack, perhaps suspended
  // in a nested loop.
  graveyard_.erase(std::remove_if(graveyard_.begin(), graveyard_.end(), [](const auto& e) { return e->busy == 0; }),
                   graveyard_.end());
}

Form* Runtime::FormOfWindow(WindowId id) const {
  for (const auto& e : loaded_)
    if (e->shown && e->form->window() == id) return e->form.get();
  return nullptr;
}

Form* Runtime::ModalTop() const { return modal_.empty() ? nullptr : modal_.back(); }

void Runtime::Activate() {
  // The last form in zorder_ is the front one and the only one marked active.
  for (Form* f : zorder_) f->set_active(f == zorder_.back());
}

void Runtime::Refresh(Form& form) {
  Loaded* e = Entry(form);
  if (!e || !e->shown) return;
  PaintContext ctx = Paint();
  const Bitmap& image = form.Render(ctx);
  host_.Present(form.window(), image, form.ClientInImage());
}

void Runtime::PresentAll() {
  for (const auto& e : loaded_)
    if (e->shown && e->form->dirty()) Refresh(*e->form);
}

// --- the event loop ---

void Runtime::Dispatch(Form& form, const std::function<void()>& handler) {
  Loaded* e = nullptr;
  // The graveyard is searched too, because a form may have been unloaded while code that
  // dispatches to it is still running.
  for (auto* list : {&loaded_, &graveyard_})
    for (auto& entry : *list)
      if (entry->form.get() == &form) e = entry.get();
  if (!e) return;
  // Held through the catch blocks as well, so the form also survives the nested loop of an error
  // report.
  BusyGuard guard(e->busy);
  try {
    handler();
  } catch (const RuntimeError& error) {
    ReportAndEnd(error.number(), error.description());
  } catch (const std::bad_alloc&) {
    ReportAndEnd(err::OutOfMemory, ErrorText(err::OutOfMemory));
  } catch (const ProgramEnd&) {
    // End signals pass through every nested Dispatch untouched, so only RunProgram turns them into
    // a result.
    throw;
  } catch (const HostShutdown&) {
    throw;
  } catch (const std::exception& error) {
    ReportAndEnd(err::InternalError, error.what());
  }
}

std::int64_t Runtime::NextDue() const {
  // -1 stands for no timer due; a negative due time on a timer likewise means it is not running.
  std::int64_t next = -1;
  if (ending_) return next;  // no more ticks: waiting on a due one would spin under the report
  for (const auto& e : loaded_) {
    if (e->loading) continue;
    for (const Timer* t : e->form->timers())
      if (t->due() >= 0 && (next < 0 || t->due() < next)) next = t->due();
  }
  return next;
}

void Runtime::FireDueTimers() {
  if (ending_) return;
  const std::int64_t now = host_.Now();
  // Collected first because handlers may load or unload forms, which would invalidate an iteration
  // over loaded_. Each pair is checked again before use, the form by address before its timer is
  // touched.
  std::vector<std::pair<Form*, Timer*>> due;
  for (const auto& e : loaded_) {
    if (e->loading) continue;
    for (Timer* t : e->form->timers())
      if (t->due() >= 0 && t->due() <= now) due.emplace_back(e->form.get(), t);
  }
  for (auto [form, timer] : due) {
    // An earlier handler of this round may have unloaded the window or stopped the timer.
    if (!IsLoaded(*form) || timer->due() < 0 || timer->due() > now) continue;
    timer->Ticked(now);
    if (timer->OnTimer) Dispatch(*form, timer->OnTimer);
  }
}

void Runtime::PumpUntil(const std::function<bool()>& done) {
  // Ends when the last form is gone even if done never turns true, which is how the main loop
  // finishes.
  while (!loaded_.empty() && !done()) {
    // Bury comes first to free forms unloaded by the previous event, then changes are painted
    // before the thread waits again.
    Bury();
    PresentAll();
    InputEvent event;
    const WaitResult r = host_.Wait(NextDue(), event);
    if (r == WaitResult::Shutdown) throw HostShutdown{};
    // Ticks come only when no input is waiting, as the desktop hands out timer messages last.
    if (r == WaitResult::Event) HandleInput(event);
    else FireDueTimers();
  }
}

int Runtime::RunProgram(const std::function<void()>& start) {
  g_current = this;
  int exit_code = 0;
  bool ended = true;
  try {
    start();
    PumpUntil([] { return false; });
  } catch (const ProgramEnd& end) {
    exit_code = end.exit_code;
  } catch (const HostShutdown&) {
    ended = false;
  }
  // Host windows are closed from the newest form to the oldest, and while the forms still exist to
  // supply their window ids.
  for (auto it = loaded_.rbegin(); it != loaded_.rend(); ++it)
    if ((*it)->shown) host_.CloseWindow((*it)->form->window());
  loaded_.clear();
  graveyard_.clear();
  modal_.clear();
  zorder_.clear();
  files_.CloseAll();
  if (ended) Record("end");
  return exit_code;
}

void Runtime::HandleInput(const InputEvent& e) {
  Form* form = FormOfWindow(e.window);
  if (!form) return;  // a window that is gone
  // This also drops Close events, so a window behind a modal one cannot be closed by the user.
  if (ModalTop() && ModalTop() != form) return;  // no other window takes input
  switch (e.kind) {
    case InputEvent::Kind::Close:
      Dispatch(*form, [this, form] { Unload(*form); });
      break;
    case InputEvent::Kind::KeyDown:
    case InputEvent::Kind::KeyChar:
      Dispatch(*form, [this, form, &e] { HandleKey(*form, e); });
      break;
    default:
      Dispatch(*form, [this, form, &e] { HandleMouse(*form, e); });
      break;
  }
}

void Runtime::HandleMouse(Form& form, const InputEvent& e) {
  const int x = e.x, y = e.y;
  // A control pressed with the mouse keeps receiving moves and the release even when the pointer
  // leaves it.
  Control* target = form.captured() ? form.captured() : form.HitTest(x, y);
  if (target && !target->Enabled()) target = nullptr;
  const Rect at = target ? target->ClientRect() : Rect{};
  // Relative to the control, and negative during a drag beyond its edge: left 40 and pointer 35
  // give -5.
  const int cx = x - at.left, cy = y - at.top;
  switch (e.kind) {
    case InputEvent::Kind::MouseDown:
      if (zorder_.empty() || zorder_.back() != &form) {
        zorder_.erase(std::remove(zorder_.begin(), zorder_.end(), &form), zorder_.end());
        zorder_.push_back(&form);
        Activate();
      }
      if (!target) return;
      form.set_captured(target);
      target->MouseDown(cx, cy, e.button, e.modifiers);
      break;
    case InputEvent::Kind::MouseUp:
      // Released before the control is told, since its handler may open a message box and pump
      // further mouse events.
      form.set_captured(nullptr);
      if (target) target->MouseUp(cx, cy, e.button, e.modifiers);
      break;
    case InputEvent::Kind::MouseMove:
      if (target) {
        target->MouseMove(cx, cy, e.buttons, e.modifiers);
      } else {
        const float tpp = static_cast<float>(screen_.twips_per_pixel);
        // The form gets moves that hit no enabled control, in twips rather than pixels.
        form.Form_MouseMove(e.buttons, e.modifiers, x * tpp, y * tpp);
      }
      break;
    case InputEvent::Kind::Wheel:
      // The wheel follows the focus; the control under the pointer gets it only when nothing has
      // focus.
      if (Control* c = form.focused() ? form.focused() : target) c->Wheel(e.wheel);
      break;
    default:
      break;
  }
}

void Runtime::HandleKey(Form& form, const InputEvent& e) {
  Control* focused = form.focused();
  if (e.kind == InputEvent::Kind::KeyDown) {
    if (e.key == vk::Tab) {
      form.FocusNext((e.modifiers & kShift) != 0);
      return;
    }
    if (focused) focused->KeyDown(e.key, e.modifiers);
    return;
  }
  // Key press: only keys that give a character.
  if (e.ch == '\t' || e.ch == 0) return;
  if (e.ch == '\r') {
    // Enter goes to the default button ahead of the focused control, and without such a button it
    // continues as an ordinary character.
    if (CommandButton* b = form.DefaultButton()) {
      b->Click();
      return;
    }
  }
  if (e.ch == 27) {
    if (CommandButton* b = form.CancelButton()) {
      b->Click();
      return;
    }
  }
  int key_ascii = static_cast<int>(e.ch);
  if (form.KeyPreview() || !focused) {
    form.Form_KeyPress(key_ascii);
    // Form_KeyPress can replace the character or set it to 0 to swallow it. It may also unload the
    // form, after which the focused control must not be used.
    if (key_ascii == 0 || !IsLoaded(form)) return;
  }
  if (focused) focused->KeyChar(static_cast<unsigned>(key_ascii));
}

// --- message boxes and errors ---

void Runtime::MsgBox(const std::string& prompt) {
  Record("msgbox caption=" + Quote(app_.title) + " prompt=" + Quote(prompt) + " buttons=ok icon=none");
  // At most one message box is loaded at a time. Replacing an open one makes its modal wait
  // finish, but only after the new box closes and control returns to that older loop.
  if (Form* open = Find(typeid(MessageBoxForm))) Unload(*open);
  MessageBoxForm& box = static_cast<MessageBoxForm&>(
      Adopt(typeid(MessageBoxForm), [&] { return std::make_unique<MessageBoxForm>(*this, app_.title, prompt); }));
  Show(box, ShowMode::Modal);
}

void Runtime::ReportAndEnd(int number, const std::string& description) {
  // A second error while the first is being reported ends the program at once instead of opening
  // another box.
  if (ending_) throw ProgramEnd{1};
  ending_ = true;  // no more ticks: the program is over once the report is read
  Record("error " + std::to_string(number) + " " + Quote(description));
  try {
    // Returns only once the box has been unloaded, since it is shown modally. A host shutdown
    // during that wait is absorbed below, so the program still ends with exit code 1.
    MsgBox("Run-time error '" + std::to_string(number) + "':\n\n" + description);
  } catch (const HostShutdown&) {
  }
  throw ProgramEnd{1};
}

}  // namespace forms
