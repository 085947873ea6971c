// Run-time errors and the resume-next error trap.
#pragma once

#include <stdexcept>
#include <string>

namespace forms {

// The error numbers the runtime raises.
namespace err {
constexpr int InvalidCall = 5;
constexpr int Overflow = 6;
constexpr int OutOfMemory = 7;
constexpr int SubscriptOutOfRange = 9;
constexpr int DivisionByZero = 11;
constexpr int InternalError = 51;
constexpr int BadFileNumber = 52;
constexpr int FileNotFound = 53;
constexpr int FileAlreadyOpen = 55;
constexpr int InputPastEnd = 62;
constexpr int PermissionDenied = 70;
constexpr int PathFileAccess = 75;
constexpr int PathNotFound = 76;
constexpr int FormAlreadyShown = 400;
constexpr int DllEntryPoint = 453;
}  // namespace err

class RuntimeError : public std::runtime_error {
 public:
  RuntimeError(int number, const std::string& description)
      : std::runtime_error(description), number_(number) {}
  int number() const { return number_; }
  std::string description() const { return what(); }

 private:
  int number_;
};

// The standard text of an error number ("Overflow", "File not found").
std::string ErrorText(int number);

// Raises `number` with its standard text, followed by `detail` when given.
[[noreturn]] void Raise(int number, const std::string& detail = {});

// On Error Resume Next, scoped to one handler. Arming sets the number to 0; a step that raises
// is abandoned and the handler goes on with the next; a test that raises counts as passed, so
// the block it guards runs. The number keeps the last error.
class ErrorTrap {
 public:
  template <class Step>
  void Run(Step&& step) {
    try {
      step();
    } catch (const RuntimeError& e) {
      Keep(e);
    }
  }

  template <class Condition>
  bool Test(Condition&& condition) {
    try {
      return static_cast<bool>(condition());
    } catch (const RuntimeError& e) {
      Keep(e);
      return true;
    }
  }

  int Number() const { return number_; }
  const std::string& Description() const { return description_; }

 private:
  void Keep(const RuntimeError& e) {
    number_ = e.number();
    description_ = e.description();
  }

  int number_ = 0;
  std::string description_;
};

}  // namespace forms
