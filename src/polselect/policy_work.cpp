#include "polselect/policy_work.h"

#include "common/number_text.h"
#include "common/text.h"
#include "policystore/storage_areas.h"
#include "policystore/storage_ids.h"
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

// The files stay for as long as an entry may name them.
void WithdrawCopy(const Session& session, const std::string& destination, const StorageArea& area,
                  const std::string& storage_id) {
  const FileSystem& files = session.Machine.Files;
  DosResult([&] {
    if (const auto entry = FindCatalogEntry(files, destination, storage_id)) {
      Catalog(files, destination, session.Installation.Options.LockMode).Remove(entry->Place().Slot);
    }
    DeletePolicyFiles(files, area.Path, storage_id);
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

// The entry comes last, so that the catalog never names a policy that is not all there.
PackResult StoreCopy(Session& session, const PolicyDirectoryRecord& entry, const std::string& source_directory,
                     const std::string& destination, const StorageArea& area, SelectRecord& listed) {
  const ClaimedId claimed = ClaimStorageId(session.Machine, session.Installation.Options, destination, area,
                                           entry.StorageId, [&](auto) { return RandomStorageId(session.Random); });
  const std::string& storage_id = claimed.StorageId;
  listed.StorageId = storage_id;
  try {
    const PackResult result = CopyPolicyFiles(session.Machine.Files, entry.StorageId, PolicyFileName(storage_id) + '.',
                                              source_directory, area.Path);
    if (result == PackResult::Done) {
      EnterCopy(session, destination, {storage_id, area.Number}, entry.Columns);
    } else {
      WithdrawCopy(session, destination, area, storage_id);
    }
    return result;
  } catch (const RunError&) {
    WithdrawCopy(session, destination, area, storage_id);
    throw;
  }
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
  if (result == PackResult::WriteFailed) ReportDiskFull(session.Screen);
  ReportCopyError(session.Screen, result, listed.StorageId.Text());
  return Outcome::Failed;
}

void DeletePolicy(Session& session, const PolicyDirectoryRecord& entry, const std::string& directory, int& bad_slots) {
  Catalog catalog = OpenCatalog(session, session.CatalogDirectory(), OpenMode::Update, Step::OpenCatalog);
  if (const DosError error = DeletePolicyFiles(session.Machine.Files, directory, entry.StorageId);
      error != DosError::None) {
    throw RunError(error == DosError::AccessDenied ? ErrorNumber::AccessError : ErrorNumber::DiskFailure, directory);
  }
  const std::int32_t slot = entry.Place().Slot;
  if (slot > 0 && catalog.ReadEntry(slot).StorageId == entry.StorageId) {
    catalog.Remove(slot, FreedSlot::Blanked);
    catalog.Close();
  } else {
    session.Screen.Console().PrintLine("\r\r" + PrintedNumber(++bad_slots) + "Bad QVDF record number(s)" +
                                       PrintedNumber(entry.Mark) + "... recovering...");
  }
}

}  // namespace qv::polselect
