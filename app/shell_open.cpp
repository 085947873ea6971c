/*
 * Passes a target to ShellExecuteA inside an error trap and, if that raised an error, shows the
 * message box in a second trapped run, so that a failing box does not escape either.
 */
#include "app/shell_open.h"

#include <string>

#include "app/shared.h"
#include "forms/error.h"
#include "forms/runtime.h"
#include "menu/frmMenu.h"
#include "winapi/winapi.h"

namespace skelder {

void ShellOpen(std::string_view target) {
  forms::ErrorTrap trap;
  trap.Run([&] {
    const winapi::HWND owner = forms::Runtime::Current().Load<frmMenu>().hWnd();
    winapi::ShellExecuteA(owner, "Open", std::string(target), "", AppFolder(), winapi::SW_SHOWNORMAL);
  });
  if (trap.Number() != 0) trap.Run([] { forms::Runtime::Current().MsgBox(kShellErrorMessage); });
}

}  // namespace skelder
