#include "shell/stored_policy_actions.h"

#include <utility>

#include "common/number_text.h"
#include "common/text.h"
#include "policystore/storage_ids.h"
#include "services/dos_calls.h"
#include "services/packed_policy.h"
#include "services/policy_files.h"
#include "shell/activity.h"
#include "shell/screens.h"
#include "shell/shell.h"

namespace qv::shell {
namespace {

bool IsOnDrive(std::string_view directory, std::string_view drive) {
  return CompareNoCase(Left(directory, 2), Left(drive, 2)) == 0;
}

// Copy All keeps a policy's ID, and so does a copy to the drive that Copy All reads from.
std::string FirstIdOfCopy(Shell& shell, Purpose purpose, std::string_view target_catalog, std::string_view source_id) {
  const bool kept = purpose == Purpose::CopyAll || IsOnDrive(target_catalog, shell.Installation.Drives.CopySource);
  return kept && IsStorageId(source_id) ? std::string(source_id)
                                        : NextStorageId(shell, purpose, target_catalog, source_id);
}

PackResult PackPolicyFileSet(Shell& shell, const StoredPolicy& source, const StoredPolicy& copy) {
  Screen& screen = shell.Screen;
  ClearShellWindow(screen);
  screen.Select(Color::Normal);
  screen.Console().PrintLine("New Storage ID " + PlaceholderNumber(copy.Place.StorageId));
  screen.Console().PrintLine();
  screen.PrintMarkup(R"(\5\P\0)");
  screen.Console().Show();
  return CopyPolicyFiles(shell.Machine.Files, source.Place.StorageId, PolicyFileName(copy.Place.StorageId) + ".",
                         source.Directory, copy.Directory);
}

void RollBackAreaCopy(Shell& shell, const StoredPolicy& copy, PackResult result) {
  DeletePolicyFiles(shell.Machine.Files, copy.Directory, copy.Place.StorageId);
  Catalog catalog = OpenPolicyDirectory(shell, copy.CatalogDirectory);
  catalog.Remove(copy.Place.Slot);
  catalog.Close();

  if (result == PackResult::WriteFailed) {
    Tell(shell.Screen, R"(\3\y Storage DISK Full\ \2Please use a new disk\ \ Press F1 to Cancel)");
  } else {
    ReportCopyError(shell.Screen, static_cast<int>(result));
  }
}

}  // namespace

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

std::optional<Reservation> SavePolicyToArea(Shell& shell, Purpose purpose, std::string_view catalog_directory,
                                            const StorageArea& area, std::string_view candidate) {
  if (!HasRoomForPolicy(shell.Machine.Files, area.Path)) {
    Refuse(shell.Screen, R"(\3\y Storage Disk Full\ \2Please use a new disk)");
    return std::nullopt;
  }
  Catalog catalog = OpenPolicyDirectory(shell, catalog_directory);
  ClaimedId claimed =
      ClaimStorageId(shell.Machine, shell.Installation.Options, catalog_directory, area, std::string(candidate),
                     [&](std::string_view taken) { return NextStorageId(shell, purpose, catalog_directory, taken); });

  PolicyPlace place{claimed.StorageId, area.Number};
  const EntryMode mode = purpose == Purpose::NewPolicy ? EntryMode::NewPolicy : EntryMode::Copy;
  place.Slot = catalog.Add(mode, place, ColumnsOfPolicy(shell));
  catalog.Close();
  return Reservation{place, std::move(claimed.Lock)};
}

std::optional<StorageArea> PickTargetArea(Shell& shell, std::string_view catalog_directory) {
  std::optional<StorageArea> area = PickStorageArea(shell, catalog_directory, AreaAccess::ByFullPath);
  if (!area) Refuse(shell.Screen, R"(\3No Policy Storage Areas Exist)");
  return area;
}

void CopySavedPolicy(Shell& shell, Purpose purpose, const StoredPolicy& source, std::string_view target_catalog) {
  PackResult result = PackResult::Done;
  do {
    const std::optional<StorageArea> area = PickTargetArea(shell, target_catalog);
    if (!area) return;
    const std::optional<Reservation> reservation = SavePolicyToArea(
        shell, purpose, target_catalog, *area, FirstIdOfCopy(shell, purpose, target_catalog, source.Place.StorageId));
    if (!reservation) return;

    const StoredPolicy copy{std::string(target_catalog), area->Path, reservation->Place};
    shell.Screen.SetAnswer("");
    result = PackPolicyFileSet(shell, source, copy);
    if (result != PackResult::Done) RollBackAreaCopy(shell, copy, result);
  } while (result == PackResult::WriteFailed && !shell.Screen.Back());  // The operator has put in a new disk.
}

void DeleteSavedPolicy(Shell& shell, const StoredPolicy& policy, const LoggedPolicy& logged) {
  const PolicyPlace& place = policy.Place;
  // An entry whose storage ID is damaged has no files that we could name, but it can still leave the catalog.
  const DosError error = IsStorageId(place.StorageId)
                             ? DeletePolicyFiles(shell.Machine.Files, policy.Directory, place.StorageId)
                             : DosError::None;
  if (error != DosError::None) {
    Refuse(shell.Screen, R"(\3\y could not be Deleted.  Error Code)" + SignedText(static_cast<int>(error)));
    return;
  }

  // Where policies are not locked, somebody else may have freed the slot already, and even filled it again.
  Catalog catalog = OpenPolicyDirectory(shell, policy.CatalogDirectory);
  if (place.Slot > 0) {
    const PolicyDirectoryRecord entry = catalog.ReadEntry(place.Slot);
    if (entry.IsInUse() && entry.Place().StorageId == place.StorageId) catalog.Remove(place.Slot);
  }
  catalog.Close();
  LogEvent(shell, events::PolicyDeleted(logged));
}

}  // namespace qv::shell
