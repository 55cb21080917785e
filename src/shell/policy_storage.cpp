#include "shell/policy_storage.h"

#include <optional>
#include <string>

#include "common/dates.h"
#include "policystore/request_queue.h"
#include "policystore/storage_ids.h"
#include "policystore/unfinished_copy.h"
#include "services/dos_calls.h"
#include "services/operator_check.h"
#include "services/packed_policy.h"
#include "services/policy_files.h"
#include "services/program_start.h"
#include "shell/activity.h"
#include "shell/policy_memory.h"
#include "shell/screens.h"
#include "shell/shell.h"
#include "shell/stored_policy_actions.h"

namespace qv::shell {
namespace {

void BeginNewPolicy(Shell& shell) {
  shell.Policy = {};
  shell.Policy.Texts.InceptionDate = "0";  // What the catalog lists until a date is entered.
  shell.Policy.Texts.RatedBy = shell.HandOff.OperatorId;
  shell.Policy.History.Created = DateText(Today(shell.Machine.Clock));
  shell.Session = {};
  shell.HandOff.SaveRequested = false;
}

// A failure is silent, for the files just stay unpacked.
void PackOnLeaving(Shell& shell, const StoredPolicy& policy) {
  const FileSystem& files = shell.Machine.Files;
  const std::string& storage_id = policy.Place.StorageId;
  if (!shell.Installation.Options.PacksPolicies()) return;
  DosResult([&] {
    if (!HoldsPolicyFile(shell.Machine.Files, policy.Directory, storage_id)) return;
    if (ListPolicyFiles(files, policy.Directory, storage_id).size() < 2) return;
    ShowStandby(shell.Screen);
    PackPolicyInPlace(files, storage_id, policy.Directory);
  });
}

// Work on a packed policy would destroy it, so the shell ends rather than go on with one.
void EnsureUnpacked(const FileSystem& files, const StoredPolicy& policy) {
  const std::string& storage_id = policy.Place.StorageId;
  if (!IsPackedPolicy(files, storage_id, policy.Directory)) return;
  const PackResult result = UnpackPolicyFiles(files, storage_id, policy.Directory);
  if (result == PackResult::Done) return;
  throw RunError(result == PackResult::WriteFailed ? ErrorNumber::DiskFull : ErrorNumber::DiskFailure,
                 PolicyFileName(storage_id));
}

// Makes the policy's area the policy work drive again, with the policy's files in it. The work file says so before
// any file is deleted, so that a shell that is cut off resumes where a whole copy lies.
bool ReturnToArea(Shell& shell, const StoredPolicy& policy) {
  const std::string& storage_id = policy.Place.StorageId;
  const std::optional<std::string> home =
      LocateStorageArea(shell, policy.CatalogDirectory, policy.Place.StorageArea, AreaAccess::ByDrive);
  if (!home) return false;

  const FileSystem& files = shell.Machine.Files;
  const bool away =
      !IsSameDirectory(files, policy.Directory, *home) && HoldsPolicyFile(files, policy.Directory, storage_id);
  if (away && !TransferOpenPolicy(shell, policy.Directory, *home)) return false;
  SetPolicyWorkDrive(shell, *home);
  if (away) DeletePolicyFiles(files, policy.Directory, storage_id);
  return true;
}

// On the local drive, or made on the policy work drive for want of a path file.
bool MayBeAway(const FileSystem& files, const Drives& drives, const StoredPolicy& policy) {
  return policy.Directory == drives.LocalPolicyWork || !files.Exists(PathFilePath(policy.CatalogDirectory));
}

// What was saved away from home is lost unless it gets there, so not even an error may end the work on it.
bool ReturnOrStayOpen(Shell& shell, const StoredPolicy& policy) {
  try {
    if (ReturnToArea(shell, policy)) return true;
  } catch (const RunError& error) {
    shell.Errors.Show(error);
  }
  SetPolicyWorkDrive(shell, policy.Directory);
  EnsureUnpacked(shell.Machine.Files, policy);
  return false;
}

// A new session begins with every drive at its top, not in the policy's area.
void ReenterArea(Shell& shell) {
  const StoredPolicy policy = OpenPolicy(shell.Installation.Drives, shell.HandOff);
  if (HoldsPolicyFile(shell.Machine.Files, policy.Directory, policy.Place.StorageId)) return;
  const AreaLocation home = qv::LocateStorageArea(shell.Machine.Files, policy.CatalogDirectory,
                                                  policy.Place.StorageArea, AreaAccess::ByDrive);
  if (home.Fault == AreaFault::None) SetPolicyWorkDrive(shell, home.Path);
}

}  // namespace

void ChooseStorageArea(Shell& shell) {
  Screen& screen = shell.Screen;
  if (screen.Back()) {
    DiscardNewPolicy(shell);
    screen.SetAnswer(KeyToken1);
    return;
  }

  const Drives& drives = shell.Installation.Drives;
  while (!IsDriveReady(shell, drives.System)) continue;
  std::optional<StorageArea> area = PickStorageArea(shell, drives.System, AreaAccess::ByDrive);
  if (!area) {
    Refuse(screen, R"(\3No Usable Policy Storage Areas Exist)");
    return;
  }
  // Without a path file a new policy is made on the policy work drive.
  if (!shell.Machine.Files.Exists(PathFilePath(drives.System))) area->Path = drives.PolicyWork;
  SetPolicyWorkDrive(shell, area->Path);

  BeginNewPolicy(shell);
  std::optional<Reservation> reservation = SavePolicyToArea(shell, drives.System, *area);
  if (!reservation) return;
  SetOpenPlace(shell.HandOff, reservation->Place);
  shell.Policy.Texts.PolicyNumber = PlaceholderNumber(shell.HandOff.StorageId);
  StartPolicyCapture(shell);
  LogEvent(shell, events::StorageIdGiven(shell.HandOff.StorageId));
  reservation->Lock.Keep();
  screen.SetAnswer("");
}

void MoveToLocalDrive(Shell& shell) {
  const StoredPolicy policy = OpenPolicy(shell.Installation.Drives, shell.HandOff);
  const std::string local = shell.Installation.Drives.LocalPolicyWork;
  if (local.empty() || IsSameDirectory(shell.Machine.Files, local, policy.Directory)) return;
  // Whatever lies there under this ID was left by an earlier policy.
  DeletePolicyFiles(shell.Machine.Files, local, policy.Place.StorageId);
  SetPolicyWorkDrive(shell, local);
}

void SavePolicyAndCatalog(Shell& shell) {
  SavePolicyFile(shell);

  const StoredPolicy policy = OpenPolicy(shell.Installation.Drives, shell.HandOff);
  const CatalogColumns columns = ColumnsOfPolicy(shell.Policy.Texts, shell.Installation.Record);
  Catalog catalog = OpenPolicyDirectory(shell, policy.CatalogDirectory);
  const PolicyDirectoryRecord entry = catalog.ReadEntry(policy.Place.Slot);
  if (entry.IsInUse() && entry.Place().StorageId != policy.Place.StorageId) {
    // Where policies are not locked, this one can be deleted while it is open, and its slot go to another.
    shell.HandOff.SetCatalogSlot(catalog.Add(EntryMode::Copy, policy.Place, columns));
  } else if (!catalog.IsUpToDate(policy.Place, columns)) {
    catalog.WriteCatalogEntry(EntryMode::Update, policy.Place, columns);
  }
  catalog.Close();
  // From its first save on, a new policy is a policy like any other.
  if (entry.Mark == PolicyDirectoryRecord::PlaceholderMark) ForgetUnsavedPolicy(shell.Machine, shell.Installation);
}

void CopyOpenPolicy(Shell& shell) {
  const StoredPolicy policy = OpenPolicy(shell.Installation.Drives, shell.HandOff);
  std::string target = policy.CatalogDirectory;
  CopySavedPolicy(shell, Purpose::CopyOfOpenPolicy, policy, target);
}

void DiscardNewPolicy(Shell& shell) {
  const StoredPolicy policy = OpenPolicy(shell.Installation.Drives, shell.HandOff);
  DeleteSavedPolicy(shell, policy, LoggedOpenPolicy(shell.HandOff, shell.Policy.Texts));
  ForgetUnsavedPolicy(shell.Machine, shell.Installation);
  ReleasePolicyLock(shell);
}

bool PutPolicyBack(Shell& shell) {
  const StoredPolicy policy = OpenPolicy(shell.Installation.Drives, shell.HandOff);
  PackOnLeaving(shell, policy);
  if (!MayBeAway(shell.Machine.Files, shell.Installation.Drives, policy)) {
    ReturnToArea(shell, policy);
  } else if (!ReturnOrStayOpen(shell, policy)) {
    return false;
  }

  ReleasePolicyLock(shell);
  CapturePrinter(shell.Machine.Residents, shell.Installation.Options, policy.Place.StorageId, CaptureOperation::End);
  shell.Policy.Texts.RatingPlan = RatingPlan::None;
  SendKeyRecorderCommand(shell.Machine.Residents, PlanLaunchCode(static_cast<char>(RatingPlan::None)));
  return true;
}

bool ResumeStoredPolicy(Shell& shell) {
  if (!IsStorageId(shell.HandOff.StorageId)) return true;  // Loading it will say that there is no such policy.
  ReenterArea(shell);

  const StoredPolicy policy = OpenPolicy(shell.Installation.Drives, shell.HandOff);
  if (LocksPolicies(shell.Machine, shell.Installation.Options, policy.Directory) &&
      !IsOurs(ClaimLockDir(shell.Machine, LockOf(shell.Installation.Options, policy)))) {
    RefusePolicy(shell.Screen, "is busy");
    return false;
  }
  EnsureUnpacked(shell.Machine.Files, policy);
  return true;
}

void ReleasePolicyLock(const Shell& shell) {
  // Freed whatever drive the policy lies on: a new policy given up on the local drive keeps no lock in its area.
  const Installation& installation = shell.Installation;
  if (installation.Options.UsesLocks() && IsStorageId(shell.HandOff.StorageId)) {
    ReleaseLockDir(shell.Machine, LockOf(installation.Options, OpenPolicy(installation.Drives, shell.HandOff)));
  }
}

void RunDelayedTransfer(Shell& shell) {
  const std::string& operator_id = shell.HandOff.OperatorId;
  const std::string password = OperatorPassword(shell.Machine.Files, shell.Installation, operator_id);
  ToggleInterfaceRequest(shell.Machine, shell.Installation, shell.HandOff.CatalogSlot(), shell.Policy.Texts,
                         {operator_id, password});
}

}  // namespace qv::shell
