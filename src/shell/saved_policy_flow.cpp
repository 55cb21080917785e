#include "shell/saved_policy_flow.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/layout.h"
#include "common/text.h"
#include "platform/dos_path.h"
#include "policystore/desk_leavings.h"
#include "policystore/storage_ids.h"
#include "services/dos_calls.h"
#include "services/policy_files.h"
#include "shell/policy_memory.h"
#include "shell/policy_pull.h"
#include "shell/premium_screens.h"
#include "shell/saved_policy_screens.h"
#include "shell/shell.h"
#include "shell/step_numbers.h"
#include "shell/stored_policy_actions.h"

// Throughout, an answer of F1 leads to the previous question and any other to the saved-policy menu.

namespace qv::shell {
namespace {

// A catalog that fits on one page of the list is shown whole.
constexpr int MostSlotsWithoutSearch = 10;

// The guard frees the lock again. When the policy is busy the operator is told, and the answer is F1.
std::optional<LockGuard> LockSavedPolicy(Shell& shell, const StoredPolicy& policy) {
  if (!LocksPolicies(shell.Machine, shell.Installation.Options, policy.Directory)) return LockGuard();
  const LockEntry lock = LockOf(shell.Installation.Options, policy);
  NoteLockDirectory(shell.Machine, shell.Installation, policy.CatalogDirectory);
  // Freed whatever the network mode: a lock left behind would keep the policy busy on every other desk for good.
  if (IsOurs(ClaimLockDir(shell.Machine, lock))) return LockGuard(shell.Machine, lock);
  RefusePolicy(shell.Screen, "is busy");
  return std::nullopt;
}

// Somebody else may have changed or deleted the policy between the list and the lock. An old placeholder, whose mark is
// its only number, names no slot to read again.
bool IsStillAsListed(Shell& shell, const StoredPolicy& policy, std::string_view listed) {
  if (!LocksPolicies(shell.Machine, shell.Installation.Options, policy.Directory) || policy.Place.Slot < 1) return true;
  const std::string stored = OpenPolicyDirectory(shell, policy.CatalogDirectory).ReadSlot(policy.Place.Slot);
  if (EntryIdentity(stored) == EntryIdentity(listed)) return true;
  RefusePolicy(shell.Screen, "has been deleted");
  return false;
}

bool ReloadPolicyFile(Shell& shell, const StoredPolicy& policy) {
  return LoadPolicyFile(shell, policy.Directory, policy.Place.StorageId);
}

void CopyListedPolicy(Shell& shell, const StoredPolicy& policy, std::string& target) {
  if (target.empty()) target = AskTargetDrive(shell, policy.Directory);
  if (!target.empty()) CopySavedPolicy(shell, Purpose::CopyOfSavedPolicy, policy, target);
}

// Does what the menu item says. All but a pull lead back to the list.
PullOutcome ActOnListedPolicy(Shell& shell, CatalogDirectories& directories, std::string_view listed) {
  const auto entry = Decode<PolicyDirectoryRecord>(listed);
  const PolicyPlace place = entry.Place();
  SetOpenPlace(shell.HandOff, place);

  const bool pulling = shell.Has(Mode::PullPolicy);
  const std::optional<std::string> area = LocateStorageArea(shell, directories.Source, place.StorageArea,
                                                            pulling ? AreaAccess::ByDrive : AreaAccess::ByFullPath);
  if (!area) return PullOutcome::None;
  const StoredPolicy policy{directories.Source, *area, place};
  std::optional<LockGuard> lock = LockSavedPolicy(shell, policy);
  if (!lock || !IsStillAsListed(shell, policy, listed)) return PullOutcome::None;

  if (pulling) {
    SetPolicyWorkDrive(shell, *area);
    return PullChosenPolicy(shell, *lock);
  }
  if (shell.Has(Mode::DeletePolicy)) {
    const CatalogColumns& columns = entry.Columns;
    DeleteSavedPolicy(shell, policy,
                      {place.StorageId, columns.PolicyNumber, columns.InsuredName, columns.InceptionDate});
  } else if (ReloadPolicyFile(shell, policy)) {
    ShowPolicySummary(shell);
    if (shell.Has(Mode::CopySavedPolicy)) CopyListedPolicy(shell, policy, directories.Target);
  }
  shell.Screen.SetAnswer(KeyToken1);
  return PullOutcome::None;
}

PullOutcome WorkThroughList(Shell& shell, CatalogDirectories& directories, const PolicyKeys& keys) {
  RecordList list = PolicyCatalog(shell.Errors, shell.Machine.Files, directories.Source, keys);
  if (shell.Has(Mode::ListToPrinter)) {
    PrintPolicyCatalog(shell, list);
    shell.Screen.SetAnswer(KeyToken2);
    return PullOutcome::None;
  }
  while (const std::optional<std::string> listed = list.ShowPolicyList(shell.Screen)) {
    const PullOutcome outcome = ActOnListedPolicy(shell, directories, *listed);
    if (outcome != PullOutcome::None || !shell.Screen.Back()) return outcome;
  }
  return PullOutcome::None;
}

PullOutcome SearchAndList(Shell& shell, CatalogDirectories& directories) {
  if (OpenPolicyDirectory(shell, directories.Source).SlotCount() <= MostSlotsWithoutSearch) {
    return WorkThroughList(shell, directories, {});
  }
  while (const std::optional<PolicyKeys> keys = SearchKeyScreen(shell.Screen)) {
    const PullOutcome outcome = WorkThroughList(shell, directories, *keys);
    if (outcome != PullOutcome::None || !shell.Screen.Back()) return outcome;
  }
  return PullOutcome::None;
}

// A drive that is not ready is met here, before each search, where it can be retried. A directory of loose policy
// files is not given a catalog that it did not have.
void LookForCatalog(Shell& shell, std::string_view directory) {
  shell.Errors.WithRetry(Step::OpenCatalog, [&] {
    try {
      static_cast<void>(shell.Machine.Files.Open(CatalogPath(directory), OpenMode::Read));
    } catch (const RunError& error) {
      if (error.Number() != ErrorNumber::FileNotFound) throw;
    }
  });
}

// The storage ID of the next policy file of a Copy All; empty after the last.
std::string NextPolicyFileInArea(Shell& shell, NameSearch& search, std::string_view directory) {
  LookForCatalog(shell, directory);
  const bool first = std::exchange(shell.HandOff.CopyAllState, CopyAllState::UnderWay) != CopyAllState::UnderWay;
  std::string name = first ? search.FindFirstName(shell.Machine.Files, JoinPath(directory, PolicyFileName("?????")))
                           : search.FindNextName();
  while (!name.empty() && !IsStorageId(Mid(name, 4))) name = search.FindNextName();
  if (name.empty() && first) Refuse(shell.Screen, R"(\3No Policies Found on Disk)");
  return Mid(name, 4);
}

// The policy files in one of our own storage areas are our catalog's, and are locked as it locks them, where any other
// directory stands for a catalog of its own, with no areas.
StoredPolicy CopyAllSource(Shell& shell, const std::string& directory) {
  const FileSystem& files = shell.Machine.Files;
  const std::string& catalog = shell.Installation.Drives.System;
  const std::vector<PathFileRecord> records =
      shell.Errors.WithRetry(Step::ReadPathFile, [&] { return ReadStorageAreas(files, catalog); });
  for (std::size_t index = 1; index < records.size(); ++index) {  // The first record holds the file's header.
    const PathFileRecord& area = records[index];
    if (area.Status != AreaStatus::Deleted && IsSameDirectory(files, area.Path, directory)) {
      return {catalog, directory, {.StorageArea = area.Number}};
    }
  }
  return {directory, directory, {}};
}

void CopyAllPolicies(Shell& shell, CatalogDirectories& directories) {
  shell.HandOff.CopyAllState = CopyAllState::BeforeFirstPolicy;
  shell.Screen.SetAnswer("");
  StoredPolicy policy = CopyAllSource(shell, directories.Source);
  NameSearch search;
  while (!(policy.Place.StorageId = NextPolicyFileInArea(shell, search, directories.Source)).empty()) {
    const std::optional<LockGuard> lock = LockSavedPolicy(shell, policy);
    if (!lock) return;
    ReloadPolicyFile(shell, policy);
    CopySavedPolicy(shell, Purpose::CopyAll, policy, directories.Target);
    if (shell.Screen.Back()) {
      shell.Screen.SetAnswer(KeyToken2);
      return;
    }
  }
}

PullOutcome CarryOutMenuItem(Shell& shell) {
  while (std::optional<CatalogDirectories> directories = AskCopyDrives(shell)) {
    if (shell.Has(Mode::CopyAll)) {
      CopyAllPolicies(shell, *directories);
    } else if (const PullOutcome outcome = SearchAndList(shell, *directories); outcome != PullOutcome::None) {
      return outcome;
    }
    if (!shell.Screen.Back() || !AsksForDrives(shell.HandOff.Flags)) break;
  }
  return PullOutcome::None;
}

}  // namespace

PullOutcome SavedPolicyFlow(Shell& shell) {
  while (SavedPolicyMenu(shell)) {
    const PullOutcome outcome = CarryOutMenuItem(shell);
    if (outcome != PullOutcome::None) return outcome;
  }
  return PullOutcome::None;
}

}  // namespace qv::shell
