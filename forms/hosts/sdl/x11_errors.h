// Xlib's errors as the host can live with them.
#pragma once

namespace forms::sdl {

// SDL 2.26 wakes its own event wait by posting to a window from a second X connection; a window
// closed at that moment makes the post fail, and Xlib's default handler ends the process (the
// error surfaces as SDL shuts down). That failure alone is ignored, every other error goes on as
// before. Must run before SDL_Init, whose shutdown puts back the handler it found.
void TolerateWakeupsToClosedWindows();

}  // namespace forms::sdl
