#include "services/locks.h"

#include <algorithm>

#include "common/text.h"
#include "services/dos_calls.h"

namespace qv {
namespace {

constexpr int LongestUserName = 15;

std::string UserName(const Machine& machine, int mode) {
  const std::string host = TrimRight(Left(machine.NetworkName, LongestUserName));
  const std::string user = machine.Environment.Get("QVU");
  std::string name = host;
  if (!user.empty()) {
    name = TrimRight(Left(user, LongestUserName));
  } else if (mode == FileServerLockMode) {
    name = Mid(host, 2, 11);
  }
  return name.empty() ? host : name;
}

std::string OwnerPath(const Machine& machine, const LockEntry& lock) {
  return lock.Path() + '\\' + LockOwnerName(machine, lock.Mode);
}

}  // namespace

std::string LockEntry::Path() const { return TrimRight(Drive) + (Contains(Drive, ":") ? "" : ":") + Name; }

std::string LockOwnerName(const Machine& machine, int mode) {
  std::string name = UserName(machine, mode);
  if (name.size() > 8) name = Left(name, 8) + '.' + Mid(name, 9, 3);

  // An entry that names the lock itself, or a place outside it, would make anyone's lock look like ours.
  std::fill_n(name.begin(), std::min(name.find_first_not_of('.'), name.size()), '_');
  std::ranges::replace_if(
      name, [](char code) { return code == '/' || code == '\\' || code == ':'; }, '_');
  return name.empty() ? "_" : name;
}

LockResult TakeLockDir(const Machine& machine, const LockEntry& lock) {
  const FileSystem& files = machine.Files;
  if (MakeDir(files, lock.Path()) != DosError::None) {
    return GetFileAttr(files, OwnerPath(machine, lock)) == NoAttributes ? LockResult::Refused : LockResult::AlreadyOurs;
  }
  if (MakeDir(files, OwnerPath(machine, lock)) == DosError::None) return LockResult::Taken;
  RemoveDir(files, lock.Path());  // Without an owner it would block everyone for good.
  return LockResult::Failed;
}

LockResult CreateLockDir(const Machine& machine, const LockEntry& lock) {
  switch (MakeDir(machine.Files, OwnerPath(machine, lock))) {
    case DosError::None:
      return LockResult::Taken;
    case DosError::FileNotFound:
    case DosError::AccessDenied:
      return LockResult::AlreadyOurs;
    case DosError::PathNotFound:
    case DosError::DriveNotReady:
      return LockResult::Refused;
    default:
      return LockResult::Failed;
  }
}

ReleaseResult ReleaseLockDir(const Machine& machine, const LockEntry& lock) {
  const DosError owner = RemoveDir(machine.Files, OwnerPath(machine, lock));
  if (RemoveDir(machine.Files, lock.Path()) != DosError::None) return ReleaseResult::LockRemains;
  return owner == DosError::None ? ReleaseResult::Released : ReleaseResult::OwnerNotRemoved;
}

LockGuard::LockGuard(LockGuard&& other) noexcept
    : machine_(std::exchange(other.machine_, nullptr)), lock_(std::move(other.lock_)) {}

LockGuard::~LockGuard() {
  if (machine_ != nullptr) ReleaseLockDir(*machine_, lock_);
}

}  // namespace qv
