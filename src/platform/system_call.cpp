#include "platform/system_call.h"

#include <fcntl.h>
#include <unistd.h>

namespace qv {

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

mode_t CreationMask() {
  const mode_t mask = umask(0);
  umask(mask);
  return mask;
}

bool WriteWhole(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = Uninterrupted([&] { return write(descriptor, bytes.data(), bytes.size()); });
    if (count == 0) errno = ENOSPC;
    if (count <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
  return true;
}

bool RegionLock(int descriptor, int command, int type, long offset, long size) {
  struct flock lock = {.l_type = static_cast<short>(type), .l_whence = SEEK_SET, .l_start = offset, .l_len = size};
  if (Uninterrupted([&] { return fcntl(descriptor, command, &lock); }) != 0) return false;
  if (command != F_OFD_GETLK || lock.l_type == F_UNLCK) return true;
  errno = EAGAIN;
  return false;
}

}  // namespace qv
