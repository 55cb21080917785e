#include "shell/stored_policy_actions.h"

#include <utility>

#include "common/number_text.h"
#include "common/text.h"
#include "policystore/desk_leavings.h"
#include "policystore/policy_transfer.h"
#include "policystore/storage_ids.h"
#include "policystore/unfinished_copy.h"
#include "services/dos_calls.h"
#include "services/policy_files.h"
#include "shell/activity.h"
#include "shell/saved_policy_screens.h"
#include "shell/screens.h"
#include "shell/shell.h"

namespace qv::shell {
namespace {

bool IsOnDrive(std::string_view directory, std::string_view drive) {
  return CompareNoCase(Left(directory, 2), Left(drive, 2)) == 0;
}

// The ID to try after one that is taken.
std::string NextStorageId(Shell& shell, Purpose purpose, std::string_view catalog_directory, std::string_view taken) {
  const Installation& installation = shell.Installation;
  const bool counted = installation.Record.CountsStorageIds();
  if (counted && IsOnDrive(catalog_directory, installation.Drives.System)) {
    return CountStorageId(shell.Machine.Files, installation);
  }
  const bool in_sequence =
      counted || purpose == Purpose::CopyOfOpenPolicy ||
      (purpose == Purpose::CopyOfSavedPolicy && IsOnDrive(catalog_directory, installation.Drives.CopySource));
  return in_sequence ? FollowingStorageId(taken) : RandomStorageId(shell.Random);
}

// Copy All keeps a policy's ID where it can, and so does a copy to the drive that Copy All reads from.
std::string FirstStorageId(Shell& shell, Purpose purpose, std::string_view catalog_directory,
                           std::string_view source_id) {
  const bool kept = purpose == Purpose::CopyAll || IsOnDrive(catalog_directory, shell.Installation.Drives.CopySource);
  return kept && IsStorageId(source_id) ? std::string(source_id)
                                        : NextStorageId(shell, purpose, catalog_directory, source_id);
}

// When the area is full the operator is told, and the answer is F1.
std::optional<ClaimedId> ClaimIdInArea(Shell& shell, Purpose purpose, std::string_view catalog_directory,
                                       const StorageArea& area, std::string_view source_id) {
  std::string first = FirstStorageId(shell, purpose, catalog_directory, source_id);
  if (!HasRoomForPolicy(shell.Machine.Files, area.Path)) {
    Refuse(shell.Screen, R"(\3\y Storage Disk Full\ \2Please use a new disk)");
    return std::nullopt;
  }
  NoteLockDirectory(shell.Machine, shell.Installation, catalog_directory);
  return ClaimStorageId(
      shell.Machine, shell.Installation.Options, catalog_directory, area, std::move(first),
      [&](std::string_view taken) { return NextStorageId(shell, purpose, catalog_directory, taken); });
}

// Lists the policy in memory, and gives its slot.
std::int32_t EnterInCatalog(Shell& shell, std::string_view catalog_directory, EntryMode mode,
                            const PolicyPlace& place) {
  Catalog catalog = OpenPolicyDirectory(shell, catalog_directory);
  const std::int32_t slot = catalog.Add(mode, place, ColumnsOfPolicy(shell.Policy.Texts, shell.Installation.Record));
  catalog.Close();
  return slot;
}

void AnnounceCopy(Screen& screen, std::string_view storage_id) {
  ClearShellWindow(screen);
  screen.Select(Color::Normal);
  screen.Console().PrintLine("New Storage ID " + PlaceholderNumber(storage_id));
  screen.Console().PrintLine();
  screen.PrintMarkup(R"(\5\P\0)");
  screen.Console().Show();
}

// After a failure, the key with which the operator leaves its message is the answer.
PackResult PackPolicyFileSet(Shell& shell, const StoredPolicy& source, const StoredPolicy& copy) {
  AnnounceCopy(shell.Screen, copy.Place.StorageId);
  // So that the next start clears what a copy that is cut off leaves in the area.
  NoteUnfinishedCopy(shell.Machine, shell.Installation, copy);
  const PackResult result =
      StorePolicyCopy(shell.Machine.Files, source.Place.StorageId, source.Directory,
                      {copy.CatalogDirectory, shell.Installation.Options.LockMode, copy.Directory, copy.Place.StorageId,
                       copy.Place.StorageArea},
                      [&] { EnterInCatalog(shell, copy.CatalogDirectory, EntryMode::Copy, copy.Place); });

  if (result == PackResult::Done) {
    ForgetUnfinishedCopy(shell.Machine, shell.Installation);
    shell.Screen.SetAnswer("");
    return result;
  }
  // Whatever the undoing missed goes now, while the disk that the copy went to is still in its drive.
  ClearUnfinishedCopy(shell.Machine, shell.Installation);
  if (result == PackResult::WriteFailed) {
    Tell(shell.Screen, R"(\3\y Storage DISK Full\ \2Please use a new disk\ \ Press F1 to Cancel)");
  } else {
    ReportCopyError(shell.Screen, static_cast<int>(result));
  }
  return result;
}

}  // namespace

std::optional<Reservation> SavePolicyToArea(Shell& shell, std::string_view catalog_directory, const StorageArea& area) {
  std::optional<ClaimedId> claimed = ClaimIdInArea(shell, Purpose::NewPolicy, catalog_directory, area, "");
  if (!claimed) return std::nullopt;
  PolicyPlace place{claimed->StorageId, area.Number};
  // So that the next start takes back the placeholder of a new policy that is cut off before its first save.
  NoteUnsavedPolicy(shell.Machine, shell.Installation, {std::string(catalog_directory), area.Path, place});
  place.Slot = EnterInCatalog(shell, catalog_directory, EntryMode::NewPolicy, place);
  return Reservation{place, std::move(claimed->Lock)};
}

std::optional<StorageArea> PickTargetArea(Shell& shell, std::string_view catalog_directory) {
  std::optional<StorageArea> area = PickStorageArea(shell, catalog_directory, AreaAccess::ByFullPath);
  if (!area) Refuse(shell.Screen, R"(\3No Policy Storage Areas Exist)");
  return area;
}

void CopySavedPolicy(Shell& shell, Purpose purpose, const StoredPolicy& source, std::string& target_catalog) {
  PackResult result = PackResult::Done;
  do {
    // A target that was ready when it was named may have gone by the next copy, or with the disk that was changed.
    if (!IsDriveReady(shell, target_catalog)) {
      target_catalog = AskTargetDrive(shell, source.Directory);
      if (target_catalog.empty()) return;
    }
    const std::optional<StorageArea> area = PickTargetArea(shell, target_catalog);
    if (!area) return;
    const std::optional<ClaimedId> claimed =
        ClaimIdInArea(shell, purpose, target_catalog, *area, source.Place.StorageId);
    if (!claimed) return;
    result =
        PackPolicyFileSet(shell, source, {std::string(target_catalog), area->Path, {claimed->StorageId, area->Number}});
  } while (result == PackResult::WriteFailed && !shell.Screen.Back());  // The operator has put in a new disk.
}

bool TransferOpenPolicy(Shell& shell, std::string_view from, std::string_view to) {
  const int error = TransferPolicyFiles(shell.Machine.Files, shell.HandOff.StorageId, from, to);
  if (error != 0) ReportCopyError(shell.Screen, error);
  return error == 0;
}

void DeleteSavedPolicy(Shell& shell, const StoredPolicy& policy, const LoggedPolicy& logged) {
  const PolicyPlace& place = policy.Place;
  // The slot goes before the files, not after them: then no slot ever names a missing file, and what a delete that is
  // cut off leaves, files that no list shows, the note clears at the next start.
  NoteUnfinishedDelete(shell.Machine, shell.Installation, policy);

  // Where policies are not locked, somebody else may have freed the slot already, and even filled it again.
  Catalog catalog = OpenPolicyDirectory(shell, policy.CatalogDirectory);
  if (place.Slot > 0) {
    const PolicyDirectoryRecord entry = catalog.ReadEntry(place.Slot);
    if (entry.IsInUse() && entry.Place().StorageId == place.StorageId) catalog.Remove(place.Slot);
  }
  catalog.Close();
  // Out of the catalog, the policy is deleted, whatever becomes of its files.
  LogEvent(shell, events::PolicyDeleted(logged));

  // An entry whose storage ID is damaged has no files that we could name, but it can still leave the catalog.
  const DosError error = IsStorageId(place.StorageId)
                             ? DeletePolicyFiles(shell.Machine.Files, policy.Directory, place.StorageId)
                             : DosError::None;
  // The files that stay are listed nowhere, and the note stays for the next start to remove them.
  if (error != DosError::None) {
    Refuse(shell.Screen, R"(\3\y could not be Deleted.  Error Code)" + SignedText(static_cast<int>(error)));
    return;
  }
  ForgetUnfinishedDelete(shell.Machine, shell.Installation);
}

}  // namespace qv::shell
