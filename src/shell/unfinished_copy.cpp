/*
 * Keeps a one-copy note on the work drive, so that the files of a copy that was cut off can be
 * found and removed later. The note is written for a copy and dropped when it is forgotten.
 * Clearing reads it back, and deletes the files unless the catalog lists them.
 */
#include "shell/unfinished_copy.h"

#include <optional>
#include <string>

#include "common/number_text.h"
#include "common/text_input.h"
#include "common/text_line.h"
#include "policystore/storage_ids.h"
#include "services/dos_calls.h"
#include "services/locks.h"
#include "services/policy_files.h"
#include "shell/shell.h"

namespace qv::shell {
namespace {

std::string NotePath(const Shell& shell) { return shell.Installation.Drives.Work + "QVCOPY"; }

std::string NoteOf(const StoredPolicy& copy) {
  return TextLine(copy.CatalogDirectory) + TextLine(copy.Directory) + TextLine(NumberText(copy.Place.StorageArea)) +
         TextLine(copy.Place.StorageId);
}

// Reads the lines in the order in which NoteOf writes them; the slot is not noted and keeps its
// default.
StoredPolicy ReadNote(TextInput note) {
  StoredPolicy copy;
  copy.CatalogDirectory = note.ReadLine();
  copy.Directory = note.ReadLine();
  copy.Place.StorageArea = static_cast<std::int16_t>(WholeValue(note.ReadLine()));
  copy.Place.StorageId = note.ReadLine();
  return copy;
}

// The area must match too: if the note says area 2 and the catalog has the ID in area 1, the copy
// counts as unlisted.
bool IsListed(const FileSystem& files, const StoredPolicy& copy) {
  const std::optional<PolicyDirectoryRecord> entry =
      FindCatalogEntry(files, copy.CatalogDirectory, copy.Place.StorageId);
  return entry && entry->StorageArea == copy.Place.StorageArea;
}

}  // namespace

void NoteUnfinishedCopy(const Shell& shell, const StoredPolicy& copy) {
  shell.Machine.Files.Replace(NotePath(shell), NoteOf(copy));
}

// A note that stays does no harm: the next start finds the copy listed.
void ForgetUnfinishedCopy(const Shell& shell) {
  DosResult([&] { shell.Machine.Files.RemoveIfPresent(NotePath(shell)); });
}

void ClearUnfinishedCopy(const Shell& shell) {
  const Machine& machine = shell.Machine;
  const FileSystem& files = machine.Files;
  const std::string path = NotePath(shell);
  DosResult([&] {
    if (!files.Exists(path)) return;
    const StoredPolicy copy = ReadNote(TextInput(files.ReadAll(path)));
    // A note that names no storage ID could name no file either.
    if (IsStorageId(copy.Place.StorageId)) {
      // The copy's own lock, which a copy that was cut off leaves behind, goes as well.
      std::optional<LockGuard> guard;
      if (LocksPolicies(machine, shell.Installation.Options, copy.Directory)) {
        const LockEntry lock = LockOf(shell.Installation.Options, copy);
        // A lock that is not ours ends the clearing with files and note untouched, so a later call
        // can try again.
        if (!IsOurs(ClaimLockDir(machine, lock))) return;
        guard.emplace(machine, lock);
      }
      // A listed copy keeps its files and loses just the note. A failed deletion keeps the note.
      if (!IsListed(files, copy) && DeletePolicyFiles(files, copy.Directory, copy.Place.StorageId) != DosError::None) {
        return;
      }
    }
    files.Remove(path);
  });
}

}  // namespace qv::shell
