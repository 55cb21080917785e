#include "policystore/storage_ids.h"

#include <utility>

#include "common/layout.h"
#include "common/number_text.h"
#include "platform/dos_path.h"
#include "policystore/catalog.h"
#include "services/dos_calls.h"
#include "services/policy_files.h"

namespace qv {
namespace {

constexpr int StorageIdCount = 100'000;

// A lock that is refused and yet not there was freed just then, or cannot be made. This often, it is the latter.
constexpr int MostUnexplainedRefusals = 5;

std::string IdAfter(std::int32_t number) {
  return ZeroPadded((number % StorageIdCount + StorageIdCount + 1) % StorageIdCount, StorageIdLength);
}

bool IsUnused(const FileSystem& files, std::string_view catalog_directory, const StorageArea& area,
              const std::string& storage_id) {
  if (FindCatalogEntry(files, catalog_directory, storage_id)) return false;
  return !files.IsDirectory(area.Path) || ListPolicyFiles(files, area.Path, storage_id).empty();
}

// Another machine that has just counted may put the read-only mark back between our lifting it and the open.
File OpenMarkedFile(const FileSystem& files, const std::string& path) {
  for (int tries_left = 20;; PauseBeforeRetry()) {
    ClearFileAttr(files, path, ReadOnlyAttribute);
    try {
      return files.Open(path, OpenMode::Update);
    } catch (const RunError& error) {
      if (error.Number() != ErrorNumber::AccessError || --tries_left == 0) throw;
    }
  }
}

}  // namespace

std::string RandomStorageId(Random& random) { return ZeroPadded(random.Below(StorageIdCount), StorageIdLength); }

std::string FollowingStorageId(std::string_view storage_id) { return IdAfter(WholeValue(storage_id)); }

std::string CountStorageId(const FileSystem& files, const Installation& installation) {
  constexpr int Offset = InstallationRecord::StorageIdCounterPosition - 1;
  const std::string path = installation.InstallationPath();
  File file = OpenMarkedFile(files, path);
  std::string counter = file.ReadAt(Offset, sizeof(std::int32_t));
  std::string storage_id = IdAfter(Int32At(counter, 1));
  PutInt32(counter, 1, WholeValue(storage_id));
  file.WriteAt(Offset, counter);
  file.Close();

  SetFileAttr(files, path, ShareableAttribute | (installation.Options.MarksReadOnly() ? ReadOnlyAttribute : 0));
  return storage_id;
}

LockEntry PolicyLock(std::string_view catalog_directory, std::string_view storage_id, int storage_area, int lock_mode) {
  return {JoinPath(catalog_directory, ""), std::string(storage_id) + NumberText(storage_area) + ".LOK", lock_mode};
}

bool LocksPolicies(const Machine& machine, const InstallOptions& options, std::string_view area_path) {
  return options.UsesLocks() && IsNetworkDrive(machine, area_path);
}

ClaimedId ClaimStorageId(const Machine& machine, const InstallOptions& options, std::string_view catalog_directory,
                         const StorageArea& area, std::string candidate,
                         const std::function<std::string(std::string_view)>& next) {
  const bool locking = LocksPolicies(machine, options, area.Path);
  int unexplained = 0;
  for (int tries = 0; tries < StorageIdCount; ++tries, candidate = next(candidate)) {
    const LockEntry lock = PolicyLock(catalog_directory, candidate, area.Number, options.LockMode);
    const LockResult result = locking ? TakeLockDir(machine, lock) : LockResult::Taken;
    if (!IsOurs(result) && !machine.Files.IsDirectory(lock.Path()) && ++unexplained == MostUnexplainedRefusals) {
      throw RunError(ErrorNumber::PathNotFound, lock.Path());
    }
    // A lock that was ours already may be that of the open policy, so it is left alone as well.
    if (result != LockResult::Taken) continue;

    LockGuard guard = locking ? LockGuard(machine, lock) : LockGuard();
    if (IsUnused(machine.Files, catalog_directory, area, candidate)) return {candidate, std::move(guard)};
  }
  // As many tries as there are IDs: the catalog is all but full, and searching on might never end.
  throw RunError(ErrorNumber::TooManyFiles, catalog_directory);
}

}  // namespace qv
