#include "policystore/unfinished_copy.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/number_text.h"
#include "common/text_input.h"
#include "common/text_line.h"
#include "platform/dos_path.h"
#include "policystore/storage_ids.h"
#include "services/dos_calls.h"
#include "services/locks.h"
#include "services/policy_files.h"

namespace qv {
namespace {

constexpr std::string_view CopyNote = "QVCOPY";
constexpr std::string_view UnsavedPolicyNote = "QVNEW";

std::string NotePath(const Installation& installation, std::string_view note) {
  return installation.Drives.Work + std::string(note);
}

std::string NoteOf(const StoredPolicy& policy) {
  return TextLine(policy.CatalogDirectory) + TextLine(policy.Directory) +
         TextLine(NumberText(policy.Place.StorageArea)) + TextLine(policy.Place.StorageId);
}

StoredPolicy ReadNote(TextInput note) {
  StoredPolicy policy;
  policy.CatalogDirectory = note.ReadLine();
  policy.Directory = note.ReadLine();
  policy.Place.StorageArea = static_cast<std::int16_t>(WholeValue(note.ReadLine()));
  policy.Place.StorageId = note.ReadLine();
  return policy;
}

// The area as it is reached now, which need not be so at the next start: a drive's current directory is not kept.
void Note(const Machine& machine, const Installation& installation, std::string_view note, StoredPolicy policy) {
  policy.Directory = machine.Files.FullPath(policy.Directory);
  machine.Files.Replace(NotePath(installation, note), NoteOf(policy));
}

// A note that stays does no harm: the next start finds the policy listed.
void Forget(const Machine& machine, const Installation& installation, std::string_view note) {
  DosResult([&] { machine.Files.RemoveIfPresent(NotePath(installation, note)); });
}

// Removes the noted policy's files from its area unless the catalog lists them there, and then the note; `first`
// may take the policy out of the catalog before that. Done under the policy's lock, which the work that was cut off
// leaves behind, and which goes as well.
void Clear(const Machine& machine, const Installation& installation, std::string_view note,
           const std::function<void(const StoredPolicy&)>& first = {}) {
  const FileSystem& files = machine.Files;
  const std::string path = NotePath(installation, note);
  DosResult([&] {
    if (!files.Exists(path)) return;
    const StoredPolicy policy = ReadNote(TextInput(files.ReadAll(path)));
    // A note that names no storage ID could name no file either.
    if (IsStorageId(policy.Place.StorageId)) {
      std::optional<LockGuard> guard;
      if (LocksPolicies(machine, installation.Options, policy.Directory)) {
        const LockEntry lock = PolicyLock(policy.CatalogDirectory, policy.Place.StorageId, policy.Place.StorageArea,
                                          installation.Options.LockMode);
        if (!IsOurs(ClaimLockDir(machine, lock))) return;
        guard.emplace(machine, lock);
      }
      if (first) first(policy);
      const bool listed =
          FindCatalogEntry(files, policy.CatalogDirectory, policy.Place.StorageId, policy.Place.StorageArea)
              .has_value();
      if (!listed && DeletePolicyFiles(files, policy.Directory, policy.Place.StorageId) != DosError::None) return;
    }
    files.Remove(path);
  });
}

// A placeholder that a policy file was saved for is a policy like any other, whether or not its entry says so yet.
void RemoveBlankEntry(const FileSystem& files, int lock_mode, const StoredPolicy& policy) {
  const PolicyPlace& place = policy.Place;
  const auto entry = FindCatalogEntry(files, policy.CatalogDirectory, place.StorageId, place.StorageArea);
  if (!entry || entry->Mark != PolicyDirectoryRecord::PlaceholderMark ||
      files.Exists(JoinPath(policy.Directory, PolicyFileName(place.StorageId)))) {
    return;
  }
  Catalog(files, policy.CatalogDirectory, lock_mode).Remove(entry->Place().Slot);
}

}  // namespace

void NoteUnfinishedCopy(const Machine& machine, const Installation& installation, const StoredPolicy& copy) {
  Note(machine, installation, CopyNote, copy);
}

void ForgetUnfinishedCopy(const Machine& machine, const Installation& installation) {
  Forget(machine, installation, CopyNote);
}

void ClearUnfinishedCopy(const Machine& machine, const Installation& installation) {
  Clear(machine, installation, CopyNote);
}

void NoteUnsavedPolicy(const Machine& machine, const Installation& installation, const StoredPolicy& policy) {
  Note(machine, installation, UnsavedPolicyNote, policy);
}

void ForgetUnsavedPolicy(const Machine& machine, const Installation& installation) {
  Forget(machine, installation, UnsavedPolicyNote);
}

void ClearUnsavedPolicy(const Machine& machine, const Installation& installation) {
  Clear(machine, installation, UnsavedPolicyNote,
        [&](const StoredPolicy& policy) { RemoveBlankEntry(machine.Files, installation.Options.LockMode, policy); });
}

}  // namespace qv
