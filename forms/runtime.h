// The forms runtime: one instance of each window class, show and unload, the single event loop
// with its timers, message boxes, text files and the record of what happened.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "forms/form.h"
#include "forms/host.h"
#include "forms/text_files.h"

namespace forms {

enum class ShowMode { Modeless = 0, Modal = 1 };

// Application settings fixed when the program is built.
struct AppInfo {
  std::string title;
  const Picture* icon = nullptr;  // the program's icon, for windows that store none
};

// Everything observable that happened, one line each ("load frmMenu", "sound ... default=no").
using Recorder = std::function<void(std::int64_t time_ms, const std::string& line)>;

class Runtime {
 public:
  Runtime(Host& host, AppInfo app);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The runtime that is running the program; the Windows routines' stand-ins reach it here.
  static Runtime& Current();

  // Loads and shows the start-up window, runs the event loop until no window is loaded (0) or
  // an untrapped error has ended the program (1). A host that shuts down ends it too (0).
  template <class StartUp>
  int Run() {
    return RunProgram([this] { Show<StartUp>(); });
  }

  template <class T>
  T& Load() {
    if (Form* f = Find(typeid(T))) return static_cast<T&>(*f);
    return static_cast<T&>(Adopt(typeid(T), [this] { return std::unique_ptr<Form>(new T(*this)); }));
  }
  template <class T>
  void Show(ShowMode mode = ShowMode::Modeless) {
    Show(Load<T>(), mode);
  }
  template <class T>
  void Unload() {
    if (Form* f = Find(typeid(T))) Unload(*f);
  }
  template <class T>
  bool IsLoaded() const {
    return Find(typeid(T)) != nullptr;
  }
  template <class T>
  T* Instance() const {
    return static_cast<T*>(Find(typeid(T)));
  }

  Form* FormNamed(const std::string& name) const;  // a loaded window by its class name

  void Show(Form& form, ShowMode mode);
  void Unload(Form& form);
  bool IsLoaded(const Form& form) const;

  // A message box given only a prompt: modal, OK alone, no icon, the title as caption.
  void MsgBox(const std::string& prompt);

  // Application facts.
  std::string AppPath();
  const std::string& Title() const { return app_.title; }
  float ScreenWidth();   // twips
  float ScreenHeight();  // twips
  int TwipsPerPixel() const { return screen_.twips_per_pixel; }
  TextFiles& Files() { return files_; }
  Host& host() { return host_; }

  // The one place where twips and pixels meet.
  int ToPixels(double twips) const;
  double ToTwips(double pixels) const { return pixels * screen_.twips_per_pixel; }
  double PointsToPixels(double points) const { return points * 20.0 / screen_.twips_per_pixel; }

  // Surfaces by device-context handle, windows by handle.
  std::intptr_t RegisterSurface(Surface* s);
  void UnregisterSurface(std::intptr_t dc);
  Surface* SurfaceFor(std::intptr_t dc) const;
  std::uint32_t NewWindowHandle() { return next_hwnd_ += 4; }
  Form* FormFor(std::uint32_t hwnd) const;

  // The record of what happened.
  void AddRecorder(Recorder r) { recorders_.push_back(std::move(r)); }
  void Record(const std::string& line);

  // Repaints `form` on the host at once.
  void Refresh(Form& form);
  // A window's place changed: tell the host and the record.
  void Moved(Form& form);

  PaintContext Paint() { return {host_.Fonts(), screen_.twips_per_pixel}; }
  const Picture* DefaultIcon() const { return app_.icon; }

 private:
  struct Loaded {
    std::type_index type;
    std::unique_ptr<Form> form;
    int busy = 0;        // handlers of this window on the stack
    bool loading = true; // its load handler has not ended: no ticks yet
    bool shown = false;
  };

  int RunProgram(const std::function<void()>& start);
  Form* Find(std::type_index type) const;
  Form& Adopt(std::type_index type, const std::function<std::unique_ptr<Form>()>& make);
  Loaded* Entry(const Form& form);

  // Runs one handler of `form`: keeps the window alive while it runs, and turns an untrapped
  // error into the program's end.
  void Dispatch(Form& form, const std::function<void()>& handler);
  void PumpUntil(const std::function<bool()>& done);
  void HandleInput(const InputEvent& e);
  void HandleMouse(Form& form, const InputEvent& e);
  void HandleKey(Form& form, const InputEvent& e);
  void FireDueTimers();
  std::int64_t NextDue() const;
  void PresentAll();
  void Bury();
  Form* FormOfWindow(WindowId id) const;
  Form* ModalTop() const;
  void Activate();
  [[noreturn]] void ReportAndEnd(int number, const std::string& description);
  void RecordPlace(Form& form);

  Host& host_;
  AppInfo app_;
  ScreenInfo screen_;
  TextFiles files_;
  std::vector<std::unique_ptr<Loaded>> loaded_;     // load order
  std::vector<std::unique_ptr<Loaded>> graveyard_;  // unloaded, a handler still running
  std::vector<Form*> modal_;                        // modal stack
  std::vector<Form*> zorder_;                       // shown windows, the active one last
  std::map<std::intptr_t, Surface*> surfaces_;
  std::intptr_t next_dc_ = 0x1000;
  std::uint32_t next_hwnd_ = 0x10000;
  std::vector<Recorder> recorders_;
  bool ending_ = false;
};

}  // namespace forms
