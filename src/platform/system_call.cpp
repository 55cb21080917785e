/*
 * Wraps system calls and turns their errors into the suite's own. WriteWhole and RegionLock return
 * false with the reason in errno, from which SystemError can make the exception. Drafts carry a
 * recognisable name, so that DraftName and IsDraftName must keep to the same pattern.
 */
#include "platform/system_call.h"

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <cstdint>
#include <ctime>

namespace qv {
namespace {

constexpr std::string_view DraftEnding = ".new";

}  // namespace

ErrorNumber ErrorNumberOf(int system_error) {
  switch (system_error) {
    case ENOENT:
      return ErrorNumber::FileNotFound;
    case ENOTDIR:
    case ELOOP:
    case ENAMETOOLONG:
      return ErrorNumber::PathNotFound;
    case EEXIST:
      return ErrorNumber::FileExists;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return ErrorNumber::DiskFull;
    case EMFILE:
    case ENFILE:
      return ErrorNumber::TooManyFiles;
    case EAGAIN:
    case EBUSY:
    case ETXTBSY:
      return ErrorNumber::PermissionDenied;
    case ENODEV:
    case ENXIO:
    case ENOMEDIUM:
    case ESTALE:
    case EHOSTDOWN:
    case ENOTCONN:
      return ErrorNumber::DiskNotReady;
    case EACCES:
    case EPERM:
    case EROFS:
    case EBADF:
    case EISDIR:
    case ENOTEMPTY:
    case EXDEV:
      return ErrorNumber::AccessError;
    default:
      return ErrorNumber::DiskFailure;
  }
}

bool IsRefusal(int system_error) { return system_error == EACCES || system_error == EPERM; }

RunError SystemError(int system_error, std::string_view subject) {
  // Checked first, because ErrorNumberOf would make a plain AccessError of both codes.
  if (IsRefusal(system_error)) return RunError::Refusal(subject);
  return RunError(ErrorNumberOf(system_error), subject);
}

std::string DraftName(std::string_view name) {
  constexpr std::string_view Digits = "0123456789abcdef";
  // Another draft of the same name, unlikely as it is, makes the write try another.
  std::uint32_t bits = 0;
  // Without waiting, this fails while the system has no random bits ready; the process number and
  // processor time then serve instead.
  if (getrandom(&bits, sizeof bits, GRND_NONBLOCK) != sizeof bits) {
    bits = static_cast<std::uint32_t>(getpid()) ^ static_cast<std::uint32_t>(clock());
  }
  std::string name_of_draft = '.' + std::string(name) + '.';
  // The lowest digit comes first: for the name "a", bits 0x1A2B3C4D give ".a.d4c3b2a1.new".
  for (int count = 0; count < 8; ++count, bits >>= 4) name_of_draft += Digits[bits & 0xF];
  return name_of_draft.append(DraftEnding);
}

bool IsDraftName(std::string_view name) { return name.starts_with('.') && name.ends_with(DraftEnding); }

mode_t CreationMask() {
  // The mask can be read only by setting another, so the second call puts it back.
  const mode_t mask = umask(0);
  umask(mask);
  return mask;
}

bool WriteWhole(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = Uninterrupted([&] { return write(descriptor, bytes.data(), bytes.size()); });
    // A write of nothing sets no errno; this makes it count as a full disk.
    if (count == 0) errno = ENOSPC;
    if (count <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
  return true;
}

bool RegionLock(int descriptor, int command, int type, long offset, long size) {
  // The fields not named become zero, as the F_OFD commands require of l_pid.
  struct flock lock = {.l_type = static_cast<short>(type), .l_whence = SEEK_SET, .l_start = offset, .l_len = size};
  if (Uninterrupted([&] { return fcntl(descriptor, command, &lock); }) != 0) return false;
  // F_OFD_GETLK succeeds even when the region is taken and tells so in l_type. Such a conflict
  // becomes EAGAIN, which ErrorNumberOf maps to PermissionDenied.
  if (command != F_OFD_GETLK || lock.l_type == F_UNLCK) return true;
  errno = EAGAIN;
  return false;
}

}  // namespace qv
