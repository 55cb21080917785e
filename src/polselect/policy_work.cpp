#include "polselect/policy_work.h"

#include "common/number_text.h"
#include "common/text.h"
#include "policystore/desk_leavings.h"
#include "policystore/policy_transfer.h"
#include "policystore/storage_areas.h"
#include "policystore/storage_ids.h"
#include "policystore/unfinished_copy.h"
#include "services/dos_calls.h"
#include "services/packed_policy.h"
#include "services/policy_files.h"

namespace qv::polselect {
namespace {

void ReportDiskFull(Screen& screen) {
  screen.ShowScreenTitle();
  screen.DriveScreen(Field::DiskFull, {}, {.KeyLabel1 = Field::AnyKey});
}

void ReportFullVolume(Screen& screen, std::string_view area_path) {
  screen.ShowScreenTitle();
  screen.Print(Color::NoticeEmphasis,
               "There is insufficient space on the volume containing " + Left(area_path, 2) + ".\r\r");
  screen.Print(Color::Normal, "All policy area paths on this volume should be changed to Read/Write status.\r\r");
  screen.DriveScreen(Field::AnyKey);
}

void ReportCopyError(Screen& screen, PackResult error, const std::string& storage_id) {
  screen.ShowScreenTitle();
  screen.Print(Color::Highlight, "Error Code " + PrintedNumber(static_cast<int>(error)) + " While Copying Policy ");
  screen.Print(Color::Normal, '"' + storage_id + "\r\r");
  screen.DriveScreen(Field::AnyKey);
}

std::optional<StorageArea> FindRoom(Session& session, const std::string& destination) {
  FileSystem& files = session.Machine.Files;
  std::optional<StorageArea> area =
      PickStorageArea(files, session.Random, destination, AreaAccess::ByFullPath,
                      [&](const AreaRefusal& refusal) { ReportFullVolume(session.Screen, refusal.Path); });
  if (area && !HasRoomForPolicy(files, files.FullPath(area->Path))) {
    ReportDiskFull(session.Screen);
    area.reset();
  }
  return area;
}

// Waits while another user keeps the catalog closed to others.
Catalog OpenCatalog(const Session& session, const std::string& directory, OpenMode mode, Step step) {
  return AtStep(step, [&] {
    session.Machine.Files.OpenWhenFree(CatalogPath(directory), mode, Sharing::DenyNone);
    return Catalog(session.Machine.Files, directory, session.Installation.Options.LockMode);
  });
}

// When this returns, the entry and its index key are on disk.
void EnterCopy(const Session& session, const std::string& destination, const PolicyPlace& place,
               const CatalogColumns& columns) {
  const FileSystem& files = session.Machine.Files;
  Catalog catalog = OpenCatalog(session, destination, OpenMode::Random, Step::OpenDestinationCatalog);
  catalog.Add(EntryMode::Copy, place, columns, UsedSlot::GoPastEnd);
  catalog.Close();
  if (files.Exists(IndexPath(destination))) files.Open(IndexPath(destination), OpenMode::Update).Sync();
  files.SyncDirectory(destination);  // The catalog itself may be new.
}

PackResult StoreCopy(Session& session, const PolicyDirectoryRecord& entry, const std::string& source_directory,
                     const std::string& destination, const StorageArea& area, SelectRecord& listed) {
  const InstallOptions& options = session.Installation.Options;
  NoteLockDirectory(session.Machine, session.Installation, destination);
  const ClaimedId claimed = ClaimStorageId(session.Machine, options, destination, area, entry.StorageId,
                                           [&](auto) { return RandomStorageId(session.Random); });
  listed.StorageId = claimed.StorageId;
  const PolicyPlace place{claimed.StorageId, area.Number};
  // Beyond the copy itself: a note on the work drive, so that the next start clears what a copy that is cut off leaves.
  NoteUnfinishedCopy(session.Machine, session.Installation, {destination, area.Path, place});
  const PackResult result = StorePolicyCopy(session.Machine.Files, entry.StorageId, source_directory,
                                            {destination, options.LockMode, area.Path, claimed.StorageId, area.Number},
                                            [&] { EnterCopy(session, destination, place, entry.Columns); });
  if (result == PackResult::Done) ForgetUnfinishedCopy(session.Machine, session.Installation);
  return result;
}

}  // namespace

Outcome CopyPolicy(Session& session, const PolicyDirectoryRecord& entry, const std::string& source_directory,
                   const std::string& destination, SelectRecord& listed) {
  PackResult result = PackResult::Done;
  try {
    const std::optional<StorageArea> area = FindRoom(session, destination);
    if (!area) return Outcome::Failed;
    result = StoreCopy(session, entry, source_directory, destination, *area, listed);
  } catch (const RunError& error) {
    const bool no_catalog = error.Step() == static_cast<int>(Step::OpenDestinationCatalog);
    if (no_catalog && error.Dos() != DosError::DiskFull) throw;  // No later copy could work either.
    result = static_cast<PackResult>(error.Dos());
  }
  if (result == static_cast<PackResult>(DosError::DiskFull)) result = PackResult::WriteFailed;
  if (result == PackResult::Done) return Outcome::Copied;
  // Whatever the undoing missed goes now, before a later copy's note takes the place of this one.
  ClearUnfinishedCopy(session.Machine, session.Installation);
  if (result == PackResult::WriteFailed) ReportDiskFull(session.Screen);
  ReportCopyError(session.Screen, result, listed.StorageId.Text());
  return Outcome::Failed;
}

void DeletePolicy(Session& session, const PolicyDirectoryRecord& entry, const std::string& directory, int& bad_slots) {
  const Machine& machine = session.Machine;
  // Opened before anything goes, so that a catalog that cannot be written stops the delete with the policy whole.
  Catalog catalog = OpenCatalog(session, session.CatalogDirectory(), OpenMode::Update, Step::OpenCatalog);
  // The slot goes before the files, so that it never names a missing file; the note clears at the next start the
  // files that a delete cut off in between leaves.
  NoteUnfinishedDelete(machine, session.Installation,
                       {session.CatalogDirectory(), directory, {entry.StorageId, entry.StorageArea}});
  const std::int32_t slot = entry.Place().Slot;
  // A slot that holds another policy counts as a bad number: that policy keeps its slot.
  if (slot > 0 && catalog.ReadEntry(slot).StorageId == entry.StorageId) {
    catalog.Remove(slot, FreedSlot::Blanked);
    catalog.Close();
  } else {
    session.Screen.Console().PrintLine("\r\r" + PrintedNumber(++bad_slots) + "Bad QVDF record number(s)" +
                                       PrintedNumber(entry.Mark) + "... recovering...");
  }
  if (const DosError error = DeletePolicyFiles(machine.Files, directory, entry.StorageId); error != DosError::None) {
    throw RunError(error == DosError::AccessDenied ? ErrorNumber::AccessError : ErrorNumber::DiskFailure, directory);
  }
  ForgetUnfinishedDelete(machine, session.Installation);
}

}  // namespace qv::polselect
