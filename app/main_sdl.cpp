// The Linux program: the launcher on the SDL2 desktop host.
#include <cstdio>
#include <memory>

#include "app/launcher.h"
#include "forms/hosts/sdl/sdl_host.h"

int main() {
  std::unique_ptr<forms::SdlHost> host;
  try {
    host = std::make_unique<forms::SdlHost>();
  } catch (const forms::NoDisplayError& e) {
    std::fprintf(stderr, "skelder: %s\n", e.what());
    return 2;
  }
  return skelder::RunLauncher(*host);
}
