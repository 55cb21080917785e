/*
 * Makes a uniquely named folder and removes it again. mkdtemp replaces the X's within path_
 * itself; errors in removal are dropped, since destructors must not throw.
 */
#include "support/temporary_folder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace qv {

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "quorvanta-XXXXXX") {
  if (mkdtemp(path_.data()) == nullptr) throw std::system_error(errno, std::generic_category(), path_);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace qv
