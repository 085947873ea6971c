// The launcher as a whole, started on a host.
#pragma once

#include "forms/host.h"
#include "forms/runtime.h"

namespace skelder {

// Runs the launcher from its start-up window until no window is left; the process's exit status.
// `recorder`, when given, hears every event as it happens.
int RunLauncher(forms::Host& host, forms::Recorder recorder = nullptr);

}  // namespace skelder
