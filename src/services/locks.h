// Locks between machines. A lock is a directory that holds one directory named after its owner; making a directory is
// atomic on a shared drive, and that is the whole protocol. Nobody waits for a lock, and it outlasts the program that
// took it. See docs/formats/locks.md.
#pragma once

#include <string>
#include <utility>

#include "platform/machine.h"

namespace qv {

// In this lock mode shared files get the shareable mark, and a machine's name counts from its second character.
inline constexpr int FileServerLockMode = 1;

struct LockEntry {
  std::string Drive;  // "X", "X:" or a directory with its final "\".
  std::string Name;   // "WORK.LOK"
  int Mode = 0;       // The installation's lock mode, which shapes the owner's name.

  std::string Path() const;
};

enum class LockResult {
  Taken = 0,
  AlreadyOurs = 1,
  Refused = 8,  // Somebody else holds it, or the path to it is missing.
  Failed = 16,
};

constexpr bool IsOurs(LockResult result) { return result == LockResult::Taken || result == LockResult::AlreadyOurs; }

enum class ReleaseResult { Released = 0, OwnerNotRemoved = 1, LockRemains = 8 };

// The desk's own, which no other desk bears, whatever QVU each is given; a desk that starts again bears it again. From
// its work drive, QVU and its machine. Always one name that a directory can bear.
std::string LockOwnerName(const Machine& machine, int mode);

LockResult TakeLockDir(const Machine& machine, const LockEntry& lock);

// As TakeLockDir, and also takes over a lock without an owner, which a program leaves when it is cut off between the
// two directories. Nobody could ever get that one back.
LockResult ClaimLockDir(const Machine& machine, const LockEntry& lock);

enum class LockHolder { Nobody, Us, Another };

// Who holds the lock, found by looking at it, without making or removing anything. A lock that stays without an
// owner is nobody's: a program was cut off between its two directories.
LockHolder FindLockHolder(const Machine& machine, const LockEntry& lock);

// Registers this user in a standing directory, beside any others. Refused: that directory is missing.
LockResult CreateLockDir(const Machine& machine, const LockEntry& lock);

// Undoes either. The lock remains while it has another owner.
ReleaseResult ReleaseLockDir(const Machine& machine, const LockEntry& lock);

// Releases a lock that the caller holds, on every way out.
class LockGuard {
 public:
  LockGuard() = default;  // Guards nothing.
  LockGuard(const Machine& machine, LockEntry lock) : machine_(&machine), lock_(std::move(lock)) {}
  LockGuard(LockGuard&& other) noexcept;
  LockGuard& operator=(LockGuard&& other) = delete;
  ~LockGuard();

  // The lock is to outlive the guard, and perhaps the program.
  void Keep() { machine_ = nullptr; }

 private:
  const Machine* machine_ = nullptr;
  LockEntry lock_;
};

}  // namespace qv
