// How an operation fails, and how a run ends early.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace qv {

// The run-time error numbers, as the error box shows them.
enum class ErrorNumber {
  IllegalCall = 5,
  Overflow = 6,
  OutOfRange = 9,
  DivisionByZero = 11,
  DeviceTimeout = 24,
  DeviceFault = 25,
  OutOfPaper = 27,
  FileNotFound = 53,
  FileExists = 58,
  DiskFull = 61,
  InputPastEnd = 62,
  BadRecordNumber = 63,
  BadFileName = 64,
  TooManyFiles = 67,
  PermissionDenied = 70,  // Somebody else has the file open or locked.
  DiskNotReady = 71,
  DiskFailure = 72,
  AccessError = 75,
  PathNotFound = 76,
};

// The DOS error codes, for the services whose results are made of them.
enum class DosError {
  None = 0,
  FileNotFound = 2,
  PathNotFound = 3,
  TooManyFiles = 4,
  AccessDenied = 5,
  DriveNotReady = 21,
  GeneralFailure = 31,
  SharingViolation = 32,
  DiskFull = 39,
};

// The one exception of a failing operation.
class RunError : public std::runtime_error {
 public:
  explicit RunError(ErrorNumber number, std::string_view subject = {});

  // The system's refusal to let this user at a file or folder, which is not theirs to use. It is error 75, and says
  // "Permission denied" and the path in plain words.
  static RunError Refusal(std::string_view path);

  ErrorNumber Number() const { return number_; }
  DosError Dos() const;
  bool IsRefusal() const { return refusal_; }
  const std::string& Subject() const { return subject_; }

  // The stable number of the innermost step that was running; 0 outside any.
  int Step() const { return step_; }
  void NoteStep(int step) { step_ = step_ == 0 ? step : step_; }

 private:
  RunError(ErrorNumber number, std::string_view subject, std::string_view explanation);

  ErrorNumber number_;
  std::string subject_;
  bool refusal_ = false;
  int step_ = 0;
};

// Runs `work`; a RunError that leaves it carries `step` (a number or an enumerator) unless it has one already.
template <class StepNumber, class Work>
decltype(auto) AtStep(StepNumber step, Work&& work) {
  try {
    return work();
  } catch (RunError& error) {
    error.NoteStep(static_cast<int>(step));
    throw;
  }
}

// Thrown by every wait for a key once none can come: end of input, a hang-up or a request to terminate. A program
// that has an exit routine catches it and runs that; otherwise the run just ends.
struct InputClosed {};

// Thrown to end the run at once, from any depth. Only RunProgram catches it.
struct ProgramEnd {
  int Status = 0;
};

}  // namespace qv
