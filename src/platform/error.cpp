/*
 * Builds the exception that carries an error number and its subject, and translates that number
 * into a DOS code. The public constructor and Refusal both go through the private one, which
 * composes the message.
 */
#include "platform/error.h"

#include <string>

namespace qv {

RunError::RunError(ErrorNumber number, std::string_view subject)
    : RunError(number, subject, "error " + std::to_string(static_cast<int>(number))) {}

// Number 53 with subject "C:\X" reads "error 53: C:\X"; an empty subject leaves out the colon as
// well.
RunError::RunError(ErrorNumber number, std::string_view subject, std::string_view explanation)
    : std::runtime_error(std::string(explanation) + (subject.empty() ? "" : ": ") + std::string(subject)),
      number_(number),
      subject_(subject) {}

RunError RunError::Refusal(std::string_view path) {
  RunError refusal(ErrorNumber::AccessError, path, "Permission denied");
  refusal.refusal_ = true;
  return refusal;
}

// Several numbers share a code, so the way back is not unique. A bad file name counts as a path
// not found, on which callers that test for paths depend.
DosError RunError::Dos() const {
  switch (number_) {
    case ErrorNumber::FileNotFound:
      return DosError::FileNotFound;
    case ErrorNumber::PathNotFound:
    case ErrorNumber::BadFileName:
      return DosError::PathNotFound;
    case ErrorNumber::TooManyFiles:
      return DosError::TooManyFiles;
    case ErrorNumber::AccessError:
    case ErrorNumber::FileExists:
      return DosError::AccessDenied;
    case ErrorNumber::DiskNotReady:
      return DosError::DriveNotReady;
    case ErrorNumber::PermissionDenied:
      return DosError::SharingViolation;
    case ErrorNumber::DiskFull:
      return DosError::DiskFull;
    default:
      return DosError::GeneralFailure;
  }
}

}  // namespace qv
