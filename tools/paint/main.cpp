// skelder-paint OUTDIR: paints the launcher's pictures, icon, sounds and credits into OUTDIR.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "app/settings.h"
#include "forms/bitmap.h"
#include "tools/paint/credits.h"
#include "tools/paint/icons.h"
#include "tools/paint/pictures.h"
#include "tools/paint/sounds.h"

namespace fs = std::filesystem;

// Runs every painter in turn and writes each result below OUTDIR. It returns 2 for a wrong
// argument count, 1 when a standard exception stops the work and 0 on success. Files written
// before a failure stay in place.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: skelder-paint OUTDIR\n");
    return 2;
  }
  try {
    const fs::path out = argv[1];
    // The folders come before any writer runs. Missing parents, OUTDIR included, are created too,
    // and existing folders are no error, so the tool can be run again over old output.
    for (const char* sub : {"pictures", "icons", "sound"}) fs::create_directories(out / sub);
    // The logo is kept in a variable because the menu backdrop needs it again.
    const paint::Canvas logo = paint::PaintStudioLogo();
    forms::WritePng(logo.ToBitmap(), (out / "pictures/studio_logo.png").string());
    forms::WritePng(paint::PaintTitle().ToBitmap(), (out / "pictures/title.png").string());
    forms::WritePng(paint::PaintBackdrop(logo).ToBitmap(), (out / "pictures/menu_backdrop.png").string());
    const std::string short_name = skelder::settings::kAuthorShortName;
    const struct {
      const char* file;
      std::string label;
    } faces[] = {{"button_play", "PLAY Game"},           {"button_website", "Web-Site"},
                 {"button_about", "About " + short_name}, {"button_credits", "Game Credit's"},
                 {"button_email", "Email " + short_name}, {"button_requirements", "Requirement's"},
                 {"button_quit", "Quit - Exit"}};
    // The file name gets its folder and extension here: button_play becomes
    // pictures/button_play.png.
    for (const auto& f : faces)
      forms::WritePng(paint::PaintButtonFace(f.label).ToBitmap(),
                      (out / "pictures" / (std::string(f.file) + ".png")).string());
    forms::WritePng(paint::PaintRequirementsPage().ToBitmap(), (out / "pictures/requirements.png").string());
    const paint::IndexedIcon icon = paint::PaintProgramIcon();
    // The .ico and the PNG come from the same IndexedIcon, so their pixels agree.
    paint::WriteIco({icon}, 8, (out / "icons/skelder.ico").string());
    paint::WriteIconPng(icon, (out / "icons/skelder.png").string());
    const std::vector<paint::IndexedIcon> system = paint::PaintSystemIcons();
    paint::WriteIco(system, 4, (out / "icons/system.ico").string());
    // The file names rely on PaintSystemIcons returning the 16-pixel icon first and the 32-pixel
    // one second.
    paint::WriteIconPng(system[0], (out / "icons/system16.png").string());
    paint::WriteIconPng(system[1], (out / "icons/system32.png").string());
    paint::WriteWav(paint::StudioSting(), (out / "sound/Verrin.wav").string());
    paint::WriteWav(paint::ViolentHit(), (out / "sound/violent.wav").string());
    paint::WriteWav(paint::Click(), (out / "sound/Click.wav").string());
    paint::WriteCredits((out / "credits.txt").string());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "skelder-paint: %s\n", e.what());
    return 1;
  }
  return 0;
}
