#include "policystore/unfinished_copy.h"

#include <optional>
#include <string>

#include "common/number_text.h"
#include "common/text_input.h"
#include "common/text_line.h"
#include "policystore/storage_ids.h"
#include "services/dos_calls.h"
#include "services/locks.h"
#include "services/policy_files.h"

namespace qv {
namespace {

std::string NotePath(const Installation& installation) { return installation.Drives.Work + "QVCOPY"; }

std::string NoteOf(const StoredPolicy& copy) {
  return TextLine(copy.CatalogDirectory) + TextLine(copy.Directory) + TextLine(NumberText(copy.Place.StorageArea)) +
         TextLine(copy.Place.StorageId);
}

StoredPolicy ReadNote(TextInput note) {
  StoredPolicy copy;
  copy.CatalogDirectory = note.ReadLine();
  copy.Directory = note.ReadLine();
  copy.Place.StorageArea = static_cast<std::int16_t>(WholeValue(note.ReadLine()));
  copy.Place.StorageId = note.ReadLine();
  return copy;
}

}  // namespace

void NoteUnfinishedCopy(const Machine& machine, const Installation& installation, const StoredPolicy& copy) {
  machine.Files.Replace(NotePath(installation), NoteOf(copy));
}

// A note that stays does no harm: the next start finds the copy listed.
void ForgetUnfinishedCopy(const Machine& machine, const Installation& installation) {
  DosResult([&] { machine.Files.RemoveIfPresent(NotePath(installation)); });
}

void ClearUnfinishedCopy(const Machine& machine, const Installation& installation) {
  const FileSystem& files = machine.Files;
  const std::string path = NotePath(installation);
  DosResult([&] {
    if (!files.Exists(path)) return;
    const StoredPolicy copy = ReadNote(TextInput(files.ReadAll(path)));
    // A note that names no storage ID could name no file either.
    if (IsStorageId(copy.Place.StorageId)) {
      // The copy's own lock, which a copy that was cut off leaves behind, goes as well.
      std::optional<LockGuard> guard;
      if (LocksPolicies(machine, installation.Options, copy.Directory)) {
        const LockEntry lock = PolicyLock(copy.CatalogDirectory, copy.Place.StorageId, copy.Place.StorageArea,
                                          installation.Options.LockMode);
        if (!IsOurs(ClaimLockDir(machine, lock))) return;
        guard.emplace(machine, lock);
      }
      const bool listed =
          FindCatalogEntry(files, copy.CatalogDirectory, copy.Place.StorageId, copy.Place.StorageArea).has_value();
      if (!listed && DeletePolicyFiles(files, copy.Directory, copy.Place.StorageId) != DosError::None) return;
    }
    files.Remove(path);
  });
}

}  // namespace qv
