#include "policystore/policy_transfer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/checked.h"
#include "common/number_text.h"
#include "platform/dos_path.h"
#include "policystore/catalog.h"
#include "services/dos_calls.h"
#include "services/policy_files.h"

namespace qv {
namespace {

// Where the files wait until all have arrived, under names that cannot be taken for those of a policy.
std::string WaitingPath(std::string_view directory, std::string_view storage_id, int index) {
  return JoinPath(directory, std::string(storage_id) + "." + ZeroPadded(index, 3));
}

// The files stay for as long as an entry may name them. Only the copy's own area is looked in: another area's
// policy may have the same storage ID.
void RollBackAreaCopy(const FileSystem& files, const CopyTarget& target) {
  DosResult([&] {
    if (const auto entry = FindCatalogEntry(files, target.CatalogDirectory, target.StorageId, target.StorageArea)) {
      Catalog(files, target.CatalogDirectory, target.LockMode).Remove(entry->Place().Slot);
    }
    DeletePolicyFiles(files, target.AreaPath, target.StorageId);
  });
}

}  // namespace

int TransferPolicyFiles(const FileSystem& files, std::string_view storage_id, std::string_view from,
                        std::string_view to) {
  std::vector<std::string> names;
  FileCopy copied = FileCopy::Done;
  const DosError error = DosResult([&] {
    names = ListPolicyFiles(files, from, storage_id);
    if (names.empty() || names.back() != PolicyFileName(storage_id)) throw RunError(ErrorNumber::FileNotFound, from);
    for (int index = 0; index < Length(names); ++index) {
      copied = CopyFileAsm(files, JoinPath(from, At(names, index)), WaitingPath(to, storage_id, index));
      if (copied != FileCopy::Done) return;
    }

    // Once packed, the old policy no longer depends on the files beside it, so only the last rename replaces it.
    if (ListPolicyFiles(files, to, storage_id).size() > 1) PackPolicyInPlace(files, storage_id, to);
    for (int index = 0; index < Length(names); ++index) {
      files.RenameOver(WaitingPath(to, storage_id, index), JoinPath(to, At(names, index)));
    }
    for (const std::string& name : ListPolicyFiles(files, to, storage_id)) {
      if (std::ranges::find(names, name) == names.end()) files.Remove(JoinPath(to, name));
    }
  });

  const int result = copied != FileCopy::Done ? static_cast<int>(copied) : static_cast<int>(error);
  for (int index = 0; result != 0 && index < Length(names); ++index) {
    DeleteFileForce(files, WaitingPath(to, storage_id, index));
  }
  return result;
}

PackResult StorePolicyCopy(const FileSystem& files, std::string_view storage_id, std::string_view from,
                           const CopyTarget& target, const std::function<void()>& enter) {
  const PackResult result =
      CopyPolicyFiles(files, storage_id, PolicyFileName(target.StorageId) + '.', from, target.AreaPath);
  if (result != PackResult::Done) {
    // Nothing is listed yet. An entry of this ID now is another area's policy, which the area's lock let through.
    DosResult([&] { DeletePolicyFiles(files, target.AreaPath, target.StorageId); });
    return result;
  }
  try {
    enter();
  } catch (const RunError&) {
    RollBackAreaCopy(files, target);
    throw;
  }
  return PackResult::Done;
}

}  // namespace qv
