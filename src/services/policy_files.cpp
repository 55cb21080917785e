#include "services/policy_files.h"

#include <algorithm>

#include "platform/dos_path.h"
#include "services/dos_calls.h"

namespace qv {

bool IsStorageId(std::string_view text) {
  return text.size() == StorageIdLength && text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::string PolicyFileName(std::string_view storage_id) { return std::string(PolicyFilePrefix).append(storage_id); }

std::vector<std::string> ListPolicyFiles(const FileSystem& files, std::string_view directory,
                                         std::string_view storage_id) {
  if (!IsStorageId(storage_id)) throw RunError(ErrorNumber::BadFileName, storage_id);
  std::vector<std::string> names = files.ListFiles(JoinPath(directory, "???" + std::string(storage_id) + ".*"));
  const auto policy_file = std::ranges::find(names, PolicyFileName(storage_id));
  if (policy_file != names.end()) std::rotate(policy_file, policy_file + 1, names.end());
  return names;
}

DosError DeletePolicyFiles(const FileSystem& files, std::string_view directory, std::string_view storage_id) {
  std::vector<std::string> names;
  DosError error = DosResult([&] { names = ListPolicyFiles(files, directory, storage_id); });
  for (; error == DosError::None && !names.empty(); names.pop_back()) {
    error = DeleteFileForce(files, JoinPath(directory, names.back()));
  }
  return error;
}

}  // namespace qv
