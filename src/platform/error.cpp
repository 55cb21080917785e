#include "platform/error.h"

#include <string>

namespace qv {

RunError::RunError(ErrorNumber number, std::string_view subject)
    : std::runtime_error("error " + std::to_string(static_cast<int>(number)) + (subject.empty() ? "" : ": ") +
                         std::string(subject)),
      number_(number) {}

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
