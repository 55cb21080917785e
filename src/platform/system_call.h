// For the platform layer's own use: calling the operating system and naming its failures.
#pragma once

#include <sys/stat.h>

#include <cerrno>
#include <string>
#include <string_view>

#include "platform/error.h"

namespace qv {

ErrorNumber ErrorNumberOf(int system_error);

// Whether the system refused this user the rights that the call needed.
bool IsRefusal(int system_error);
// The RunError for a failed call: a refusal where the system refused.
RunError SystemError(int system_error, std::string_view subject);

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
  if (result < 0) throw SystemError(errno, subject);
  return result;
}

// The name of a draft of the file `name`, to be written beside it and renamed over it. No two are alike, so a draft
// that a killed write left stands in no other write's way, and none fits the 8.3 rules, so no listing meets one.
std::string DraftName(std::string_view name);
bool IsDraftName(std::string_view name);

// False, with errno set, unless every byte went.
bool WriteWhole(int descriptor, std::string_view bytes);

// fcntl for one of the F_OFD_ commands. F_OFD_GETLK answers whether the lock could be had.
bool RegionLock(int descriptor, int command, int type, long offset, long size);

}  // namespace qv
