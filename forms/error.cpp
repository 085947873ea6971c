/*
 * Turns error numbers into messages and throws them: Raise takes the standard text from ErrorText,
 * adds the caller's detail and throws a RuntimeError, the one type ErrorTrap catches.
 */
#include "forms/error.h"

namespace forms {

std::string ErrorText(int number) {
  switch (number) {
    case err::InvalidCall: return "Invalid procedure call or argument";
    case err::Overflow: return "Overflow";
    case err::OutOfMemory: return "Out of memory";
    case err::SubscriptOutOfRange: return "Subscript out of range";
    case err::DivisionByZero: return "Division by zero";
    case err::InternalError: return "Internal error";
    case err::BadFileNumber: return "Bad file name or number";
    case err::FileNotFound: return "File not found";
    case err::FileAlreadyOpen: return "File already open";
    case err::InputPastEnd: return "Input past end of file";
    case err::PermissionDenied: return "Permission denied";
    case err::PathFileAccess: return "Path/File access error";
    case err::PathNotFound: return "Path not found";
    case err::FormAlreadyShown: return "Form already displayed; can't show modally";
    case err::DllEntryPoint: return "Can't find DLL entry point";
    // Numbers outside the list get this general text, so Raise accepts any number.
    default: return "Application-defined or object-defined error";
  }
}

void Raise(int number, const std::string& detail) {
  std::string text = ErrorText(number);
  // Raise(53, "a.txt") reads "File not found: a.txt"; without detail the colon is left out too.
  if (!detail.empty()) text += ": " + detail;
  throw RuntimeError(number, text);
}

}  // namespace forms
