// skelder-replay: runs the launcher on the headless host from a script of input and waits,
// writing the record of what happened and the screenshots the script asks for.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "app/launcher.h"
#include "forms/hosts/freetype/freetype_fonts.h"
#include "forms/hosts/headless/headless_host.h"
#include "forms/runtime.h"
#include "tools/replay/script.h"
#include "winapi/winapi.h"

namespace {

constexpr const char* kUsage =
    "usage: skelder-replay [--screen WxH] [--twips-per-pixel N] [--app-folder DIR]\n"
    "                      [--shell-result N] [--fail-binding LIBRARY:ROUTINE] SCRIPT OUTDIR\n";

// The folder holding the running executable, read from the /proc link; "." when the link cannot be
// read.
std::string OwnFolder() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string(".") : exe.parent_path().string();
}

struct Options {
  forms::ScreenInfo screen;
  std::string app_folder = OwnFolder();
  int shell_result = 42;
  std::vector<std::pair<std::string, std::string>> failing;
  std::string script;
  std::string outdir;
};

// Cuts at the first colon, and both halves must be non-empty: "gdi32:BitBlt" gives "gdi32" and
// "BitBlt", while ":BitBlt" and "gdi32:" throw.
std::pair<std::string, std::string> SplitBinding(const std::string& s) {
  const auto colon = s.find(':');
  if (colon == std::string::npos || colon == 0 || colon + 1 == s.size())
    throw std::invalid_argument("expected LIBRARY:ROUTINE, got '" + s + "'");
  return {s.substr(0, colon), s.substr(colon + 1)};
}

Options ParseArguments(int argc, char** argv) {
  Options o;
  std::vector<std::string> positional;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Takes the word after the option and moves i onto it, so the loop does not read the value
    // again as an option or a positional argument.
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) throw std::invalid_argument(a + " needs a value");
      return argv[++i];
    };
    if (a == "--screen") {
      const std::string v = value();
      int w = 0, h = 0;
      char x = 0;
      std::istringstream in(v);
      // Reading h up to the end of the text sets eof, so "800x600" passes, while "800x600a" leaves
      // a character unread and is refused.
      if (!(in >> w >> x >> h) || x != 'x' || w <= 0 || h <= 0 || w > 16384 || h > 16384 || !in.eof())
        throw std::invalid_argument("--screen takes WxH, got '" + v + "'");
      o.screen.pixels = {w, h};
    } else if (a == "--twips-per-pixel") {
      o.screen.twips_per_pixel = std::stoi(value());
      if (o.screen.twips_per_pixel < 1 || o.screen.twips_per_pixel > 1440)
        throw std::invalid_argument("--twips-per-pixel must lie in 1..1440");
    } else if (a == "--app-folder") {
      o.app_folder = value();
    } else if (a == "--shell-result") {
      o.shell_result = std::stoi(value());
    } else if (a == "--fail-binding") {
      o.failing.push_back(SplitBinding(value()));
    } else if (a.rfind("--", 0) == 0) {
      // Tested after the known options, so only unknown "--" words get here; a word with a single
      // dash counts as positional.
      throw std::invalid_argument("unknown option " + a);
    } else {
      positional.push_back(a);
    }
  }
  if (positional.size() != 2) throw std::invalid_argument("expected SCRIPT and OUTDIR");
  o.script = positional[0];
  o.outdir = positional[1];
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  std::vector<skelder::replay::Step> steps;
  // Bad arguments, an unreadable script, a malformed step and an output folder that cannot be made
  // all end here with exit code 2, before a host exists.
  try {
    o = ParseArguments(argc, argv);
    std::ifstream in(o.script, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + o.script);
    std::stringstream text;
    text << in.rdbuf();
    steps = skelder::replay::ParseScript(text.str());
    std::filesystem::create_directories(o.outdir);
  } catch (const std::exception& e) {
    std::cerr << "skelder-replay: " << e.what() << "\n" << kUsage;
    return 2;
  }

  forms::HeadlessHost host(o.screen, o.app_folder, forms::MakeFreeTypeFontEngine());
  host.set_shell_result(o.shell_result);
  // Set before the launcher runs, so that its first call to a listed routine already fails.
  for (const auto& [library, routine] : o.failing) winapi::SetBindingFails(library, routine, true);

  // The whole script is queued on the host, in script order, before RunLauncher starts.
  for (const auto& s : steps) {
    using Kind = skelder::replay::Step::Kind;
    try {
      switch (s.kind) {
        case Kind::Wait: host.QueueWait(s.ms); break;
        case Kind::Key: host.QueueKey(s.text); break;
        case Kind::Move: host.QueueMove(s.x, s.y); break;
        case Kind::Click: host.QueueClick(s.x, s.y); break;
        case Kind::Close:
          // The form is looked up by name when the callback runs, not while the script is being
          // queued. With no such form the callback leaves e untouched and returns false.
          host.QueueInput([name = s.text](forms::InputEvent& e) {
            const forms::Form* f = forms::Runtime::Current().FormNamed(name);
            if (!f) return false;
            // Clears whatever the event held, so that only the kind and the window are set.
            e = {};
            e.kind = forms::InputEvent::Kind::Close;
            e.window = f->window();
            return true;
          });
          break;
        case Kind::Shot:
          // The path is fixed now, but the screenshot is taken when the action runs. ParseScript
          // admits no slash in a shot's name, so the PNG lands directly in the output folder.
          host.QueueAction([&host, path = o.outdir + "/" + s.text + ".png"] { forms::WritePng(host.Screenshot(), path); });
          break;
        case Kind::BindOk: {
          // ParseScript asks only for a colon somewhere, so a step such as "bind-ok :BitBlt" gets
          // this far; SplitBinding then throws and the catch below reports the script line.
          // Splitting inside the action would put that error off until the launcher is running.
          const auto [library, routine] = SplitBinding(s.text);
          host.QueueAction([library, routine] { winapi::SetBindingFails(library, routine, false); });
          break;
        }
      }
    } catch (const std::exception& e) {
      std::cerr << "skelder-replay: line " << s.line << ": " << e.what() << "\n";
      return 2;
    }
  }

  // Opened before the launcher starts, so an unwritable folder ends the run early. The callback
  // below holds the stream by reference, so it has to outlive RunLauncher.
  std::ofstream log(o.outdir + "/log.txt", std::ios::binary);
  if (!log) {
    std::cerr << "skelder-replay: cannot write " << o.outdir << "/log.txt\n";
    return 2;
  }
  return skelder::RunLauncher(host, [&log](std::int64_t t, const std::string& line) {
    log << t << ' ' << line << '\n';
    // Flushed after each line, so the record up to that point is in the file even if the process
    // dies later.
    log.flush();
  });
}
