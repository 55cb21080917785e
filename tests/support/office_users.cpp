/*
 * Lets a test running as root do work under other user and group IDs. RunAs forks, so the switch
 * made by BecomeUser ends with the child and the test stays root.
 */
#include "support/office_users.h"

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace qv {

bool CanActAsOthers() { return geteuid() == 0; }

bool BecomeUser(UnixUser user) {
  const gid_t groups[] = {user.Group};
  // The user ID changes last: once root is gone, the process may no longer set its groups.
  return setgroups(1, groups) == 0 && setgid(user.Group) == 0 && setuid(user.Id) == 0;
}

bool RunAs(UnixUser user, const std::function<void()>& job) {
  const pid_t child = fork();
  if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
  if (child == 0) {
    int status = 1;
    try {
      if (BecomeUser(user)) {
        job();
        status = 0;
      }
    } catch (...) {
    }
    _exit(status);
  }
  int status = -1;
  // A signal can interrupt the wait, which then starts again.
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void ShareWithOffice(const std::filesystem::path& folder) {
  const auto checked = [&](int result, const char* call) {
    if (result != 0) throw std::system_error(errno, std::generic_category(), call);
  };
  std::filesystem::create_directories(folder);
  // Others need search permission on the parent to reach the shared folder.
  checked(chmod(folder.parent_path().c_str(), 0755), "chmod");
  checked(chown(folder.c_str(), 0, OfficeGroup), "chown");
  checked(chmod(folder.c_str(), 02770), "chmod");
}

}  // namespace qv
