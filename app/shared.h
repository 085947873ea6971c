// The steps many window handlers share.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "forms/form.h"

namespace skelder {

// The folder that holds the program's executable, read anew at each use.
std::string AppFolder();

// Places `window` in the middle of the screen by its outer size, in twips; nothing is clamped.
void CenterOnScreen(forms::Form& window);

// The edge that centres `window` twips on `screen` twips, as CenterOnScreen works it out.
std::int32_t CenteredEdge(float screen, float window);

// Starts AppFolder + `relative_path` playing and returns at once, whatever became of it.
void PlaySoundCue(std::string_view relative_path);

// The sound cues, spelled as the files are named on the installation media.
inline constexpr std::string_view kStudioSound = "\\Sound\\Verrin.wav";
inline constexpr std::string_view kMenuSound = "\\sound\\violent.wav";
inline constexpr std::string_view kClickSound = "\\sound\\Click.wav";

}  // namespace skelder
