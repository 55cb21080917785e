// The modes of what the programs make, under a umask of the test's choosing.
#pragma once

#include <sys/stat.h>

#include <sstream>
#include <string>

namespace qv {

// Sets the umask while it lives. Programs started meanwhile take it with them.
class Umask {
 public:
  explicit Umask(mode_t mask) : before_(umask(mask)) {}
  Umask(const Umask&) = delete;
  Umask& operator=(const Umask&) = delete;
  ~Umask() { umask(before_); }

 private:
  mode_t before_;
};

// As in "660".
inline std::string ModeOf(const std::string& host_path) {
  struct stat status = {};
  if (stat(host_path.c_str(), &status) != 0) return "missing";
  std::ostringstream mode;
  mode << std::oct << (status.st_mode & ACCESSPERMS);
  return mode.str();
}

}  // namespace qv
