// For the platform layer's own use: calling the operating system and naming its failures.
#pragma once

#include <sys/stat.h>

#include <cerrno>
#include <string_view>

#include "platform/error.h"

namespace qv {

ErrorNumber ErrorNumberOf(int system_error);

// What is made, before the umask: an office shares its files through a group, and nobody else reads them.
inline constexpr mode_t OfficeFileMode = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP;
inline constexpr mode_t OwnerFileMode = S_IRUSR | S_IWUSR;
inline constexpr mode_t OfficeDirectoryMode = S_IRWXU | S_IRWXG;

// The process's umask, left as it was.
mode_t CreationMask();

// Calls again for as long as a signal interrupts.
template <class Call>
auto Uninterrupted(Call call) {
  for (;;) {
    const auto result = call();
    if (result >= 0 || errno != EINTR) return result;
  }
}

// The result of a call that reports failure as -1 and errno.
template <class Call>
auto Checked(std::string_view subject, Call call) {
  const auto result = Uninterrupted(call);
  if (result < 0) throw RunError(ErrorNumberOf(errno), subject);
  return result;
}

// False, with errno set, unless every byte went.
bool WriteWhole(int descriptor, std::string_view bytes);

// fcntl for one of the F_OFD_ commands. F_OFD_GETLK answers whether the lock could be had.
bool RegionLock(int descriptor, int command, int type, long offset, long size);

}  // namespace qv
