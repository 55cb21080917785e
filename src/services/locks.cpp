#include "services/locks.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "common/checked.h"
#include "common/text.h"
#include "platform/clock.h"
#include "platform/dos_path.h"
#include "services/dos_calls.h"

namespace qv {
namespace {

// An owner's name is a directory's: eight characters, a dot and three more.
constexpr int LongestOwnerName = 11;
constexpr int DigestLength = 5;

// The letter of the work drive that QVD names; nothing when it names none.
std::string DeskLetter(const Machine& machine) {
  const char letter = CharAt(ToUpper(machine.Environment.Get("QVD")), 1);
  return letter >= 'A' && letter <= 'Z' ? std::string{letter} : std::string();
}

// Letters and digits that tell one name from another: the 32-bit FNV-1a hash of its bytes, in base 36 from its lowest
// digit. It is the same in every build, since locks outlast the program that took them.
std::string Digest(std::string_view name) {
  constexpr std::string_view Digits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  constexpr auto Base = static_cast<std::uint32_t>(Digits.size());
  std::uint32_t hash = 2166136261U;
  for (const char code : name) hash = (hash ^ static_cast<unsigned char>(code)) * 16777619U;
  std::string digest;
  for (int place = 0; place < DigestLength; ++place, hash /= Base) digest += Digits[hash % Base];
  return digest;
}

// Several desks may work on one machine at once, so the name that stands for the machine's is the desk's: its work
// drive's letter, then the machine's name. A desk that starts again is given the same. Where the two do not fit in
// an owner's name, the machine's gives its end up to a digest of the whole, case-blind, so that machines named alike
// to their last characters still differ.
std::string DeskName(const Machine& machine, int mode) {
  const std::string host = TrimRight(machine.NetworkName);
  const std::string cut = mode == FileServerLockMode ? Mid(host, 2) : host;
  // Cut to nothing, a name of one character would tell no machine from another, so it stays.
  std::string name = DeskLetter(machine) + (cut.empty() ? host : cut);
  if (Length(name) <= LongestOwnerName) return name;
  return Left(name, LongestOwnerName - DigestLength) + Digest(ToUpper(name));
}

// Any number of desks may be given one user name, or names alike in their first characters or apart only in case, so
// the name keeps what of the user's fits between the desk's work drive letter and a digest of all that makes the desk:
// its work drive, the user's name as given and its machine. A desk that starts again is given the same; a work drive
// is one whatever the case of its letter.
std::string UserName(const Machine& machine, std::string_view user) {
  const std::string desk = ToUpper(TrimRight(machine.Environment.Get("QVD"))) + '\0' + std::string(user) + '\0' +
                           TrimRight(machine.NetworkName);
  const std::string letter = DeskLetter(machine);
  return letter + Left(Trim(user), LongestOwnerName - DigestLength - Length(letter)) + Digest(desk);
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
  const std::string user = TrimRight(machine.Environment.Get("QVU"));
  // Blanks name nobody, so they leave the name to the desk.
  std::string name = user.empty() ? DeskName(machine, mode) : UserName(machine, user);
  // A name that is a directory's already stays whole. In any other, a character that no name may hold, a dot among
  // them, gives way before the name is cut to eight and three: otherwise no lock could be taken at all, and a name
  // such as ".." would make anyone's lock look like ours.
  if (CanonicalName(name) == ToUpper(name)) return name;
  std::ranges::replace_if(
      name, [](char code) { return !IsNameCharacter(code); }, '_');
  // No name begins with blanks, and eight of them would leave nothing before the dot.
  name = Trim(name);
  if (name.size() > 8) name = Left(name, 8) + '.' + Mid(name, 9, 3);
  return name.empty() ? "_" : name;  // Nor is there a name without a character.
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

LockHolder FindLockHolder(const Machine& machine, const LockEntry& lock) {
  const FileSystem& files = machine.Files;
  if (!files.IsDirectory(lock.Path())) return LockHolder::Nobody;
  if (GetFileAttr(files, OwnerPath(machine, lock)) != NoAttributes) return LockHolder::Us;
  return StaysOwnerless(files, lock) ? LockHolder::Nobody : LockHolder::Another;
}

LockResult CreateLockDir(const Machine& machine, const LockEntry& lock) {
  switch (MakeDir(machine.Files, OwnerPath(machine, lock))) {
    case DosError::None:
      return LockResult::Taken;
    case DosError::FileNotFound:
    case DosError::AccessDenied:
      return LockResult::AlreadyOurs;
    case DosError::PathNotFound:
    case DosError::DriveNotReady:  // A drive that is missing, or gone, is a missing path too.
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
