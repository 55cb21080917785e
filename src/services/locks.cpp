#include "services/locks.h"

#include <algorithm>
#include <optional>

#include "common/text.h"
#include "platform/clock.h"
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

// Nothing when the lock cannot be looked into.
std::optional<std::size_t> OwnerCount(const FileSystem& files, const LockEntry& lock) {
  std::optional<std::size_t> count;
  DosResult([&] { count = files.ListDirectories(lock.Path() + '\\').size(); });
  return count;
}

// Every lock lacks an owner for a moment, as it is taken and as it is freed.
bool StaysOwnerless(const FileSystem& files, const LockEntry& lock) {
  constexpr int Looks = 50;
  for (int look = 0; look < Looks; ++look, PauseBeforeRetry()) {
    if (OwnerCount(files, lock) != 0U) return false;
  }
  return true;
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

LockResult ClaimLockDir(const Machine& machine, const LockEntry& lock) {
  const LockResult result = TakeLockDir(machine, lock);
  const bool adopted = result == LockResult::Refused && StaysOwnerless(machine.Files, lock) &&
                       MakeDir(machine.Files, OwnerPath(machine, lock)) == DosError::None;
  if (result != LockResult::Taken && !adopted) return result;

  // Each makes its own entry before it looks for another's, so two never both stay.
  if (OwnerCount(machine.Files, lock) == 1U) return LockResult::Taken;
  ReleaseLockDir(machine, lock);
  return LockResult::Refused;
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
