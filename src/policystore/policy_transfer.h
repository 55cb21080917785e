// Carrying a policy's files to another directory: to a workstation's local drive and back, or into an area as a copy.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/file_system.h"
#include "services/packed_policy.h"

namespace qv {

// Makes the policy's files in `to` the same as those in `from`, which stay as they are. Whatever fails, and whenever,
// `to` holds the policy it had before, or the new one, whole. Gives 0, or the number to show the operator.
[[nodiscard]] int TransferPolicyFiles(const FileSystem& files, std::string_view storage_id, std::string_view from,
                                      std::string_view to);

// Where a copy goes, under a storage ID that has been claimed for it.
struct CopyTarget {
  std::string CatalogDirectory;
  int LockMode = 0;
  std::string AreaPath;
  std::string StorageId;
  std::int16_t StorageArea = 0;
};

// Packs the policy into the area and only then has `enter` put it in the catalog, which so never lists a policy that
// is not all there. A copy that fails is undone; what `enter` throws passes.
[[nodiscard]] PackResult StorePolicyCopy(const FileSystem& files, std::string_view storage_id, std::string_view from,
                                         const CopyTarget& target, const std::function<void()>& enter);

}  // namespace qv
