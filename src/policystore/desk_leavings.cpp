#include "policystore/desk_leavings.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/checked.h"
#include "common/text.h"
#include "common/text_input.h"
#include "common/text_line.h"
#include "platform/dos_path.h"
#include "policystore/storage_ids.h"
#include "policystore/unfinished_copy.h"
#include "services/dos_calls.h"
#include "services/locks.h"
#include "services/policy_files.h"

namespace qv {
namespace {

std::string ListPath(const Installation& installation) { return installation.Drives.Work + "QVLOCKS"; }

// The catalogs beyond the system drive's that the desk has taken policy locks beside since its last start.
std::vector<std::string> NotedDirectories(const FileSystem& files, const Installation& installation) {
  std::vector<std::string> directories;
  DosResult([&] {
    if (!files.Exists(ListPath(installation))) return;
    for (TextInput list(files.ReadAll(ListPath(installation))); !list.AtEnd();) directories.push_back(list.ReadLine());
  });
  return directories;
}

bool IsListed(const std::vector<std::string>& directories, std::string_view directory) {
  return std::ranges::any_of(directories,
                             [&](const std::string& listed) { return CompareNoCase(listed, directory) == 0; });
}

// A storage ID and the number of an area: only these are a policy's. The others beside a catalog, the users'
// registration among them where the lock drive is the catalog's, are left to the code that made them.
bool IsPolicyLockName(std::string_view name) {
  constexpr std::string_view Extension = ".LOK";
  const int stem_length = Length(name) - Length(Extension);
  const std::string stem = Left(name, stem_length);
  return ToUpper(Mid(name, stem_length + 1)) == Extension && stem_length > StorageIdLength &&
         stem.find_first_not_of("0123456789") == std::string::npos;
}

// Frees every policy lock of this desk's beside the catalog, but the one at `kept`. False when the catalog could not be
// read.
bool ReleaseDeskLocks(const Machine& machine, const Installation& installation, std::string_view catalog_directory,
                      std::string_view kept) {
  return DosResult([&] {
           for (const std::string& name : machine.Files.ListDirectories(JoinPath(catalog_directory, "*.LOK"))) {
             const LockEntry lock{JoinPath(catalog_directory, ""), name, installation.Options.LockMode};
             if (!IsPolicyLockName(name) || CompareNoCase(lock.Path(), kept) == 0) continue;
             // Another owner's lock is refused, and so stays as it is. One without an owner, which a desk cut off
             // between the two directories leaves, goes to whoever asks for it.
             if (IsOurs(ClaimLockDir(machine, lock))) ReleaseLockDir(machine, lock);
           }
         }) == DosError::None;
}

}  // namespace

void ClearDeskLeavings(const Machine& machine, const Installation& installation, const HandOff& hand_off) {
  // Read before the notes go, since a copy's note names the catalog that it went to.
  const std::vector<std::string> noted = NotedDirectories(machine.Files, installation);

  // A draft that a killed write left on the desk's own drive is nobody's now: no other program of the desk is at work.
  DosResult([&] { machine.Files.RemoveDrafts(installation.Drives.Work); });
  // A copy or a delete cut off in the middle would leave files that no list shows.
  ClearUnfinishedCopy(machine, installation);
  // A new policy cut off before its first save would stay listed without a file, and its storage ID taken.
  ClearUnsavedPolicy(machine, installation);

  if (!installation.Options.UsesLocks()) return;
  const Drives& drives = installation.Drives;
  // The shell takes up the policy that it resumes, lock and all.
  const bool resumes = NeedsOpenPolicy(hand_off.ActionCode) && IsStorageId(hand_off.StorageId);
  const std::string kept =
      resumes
          ? PolicyLock(drives.System, hand_off.StorageId, hand_off.StorageArea, installation.Options.LockMode).Path()
          : std::string();
  ReleaseDeskLocks(machine, installation, drives.System, kept);
  std::string unreached;
  for (const std::string& directory : noted) {
    if (!ReleaseDeskLocks(machine, installation, directory, kept)) unreached += TextLine(directory);
  }
  // A catalog that could not be read this time, a removed disk's, is looked in again at the next start.
  DosResult([&] {
    if (unreached.empty()) {
      machine.Files.RemoveIfPresent(ListPath(installation));
    } else {
      machine.Files.Replace(ListPath(installation), unreached);
    }
  });
}

void NoteLockDirectory(const Machine& machine, const Installation& installation, std::string_view catalog_directory) {
  if (!installation.Options.UsesLocks()) return;
  const FileSystem& files = machine.Files;
  // As it is reached now, since a drive's current directory is not kept from one start to the next.
  const std::string directory = files.FullPath(catalog_directory);
  if (CompareNoCase(directory, files.FullPath(installation.Drives.System)) == 0) return;
  std::vector<std::string> directories = NotedDirectories(files, installation);
  if (IsListed(directories, directory)) return;
  std::string list;
  directories.push_back(directory);
  for (const std::string& listed : directories) list += TextLine(listed);
  files.Replace(ListPath(installation), list);
}

}  // namespace qv
