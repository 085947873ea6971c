// Handing a target to the shell from the menu.
#pragma once

#include <string_view>

namespace skelder {

// The game engine, relative to the working folder of the request.
inline constexpr std::string_view kEngineTarget = "data\\Skelder Engine.com";
inline constexpr const char* kShellErrorMessage = "Skelder Has Encountered an Error, Please Retry later!";

// Asks the shell to open `target` with the menu as owner and AppFolder as working folder. An
// error raised while the request is made shows one message box; the shell's own answer,
// refusal or not, is not looked at.
void ShellOpen(std::string_view target);

}  // namespace skelder
