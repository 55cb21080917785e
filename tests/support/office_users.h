// Users of one machine who share an installation through a group, as the README tells. Only root can act as them, and
// they need no entry in the user database.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>

namespace qv {

struct UnixUser {
  uid_t Id = 0;
  gid_t Group = 0;
};

inline constexpr gid_t OfficeGroup = 64100;
inline constexpr UnixUser FirstClerk{64001, OfficeGroup};
inline constexpr UnixUser SecondClerk{64002, OfficeGroup};
inline constexpr UnixUser Outsider{64003, 64200};

bool CanActAsOthers();

// Gives up root for good. False when that failed.
bool BecomeUser(UnixUser user);

// Runs `job` in a child process as the user. False when it could not become them, or the job threw.
bool RunAs(UnixUser user, const std::function<void()>& job);

// Makes the folder the office's group's, with the set-group-ID bit, and lets everyone reach it through its parent.
void ShareWithOffice(const std::filesystem::path& folder);

}  // namespace qv
