// Work on a storage area that the catalog lists only once it is whole, or that it stops listing before it is over.
// Until it is done the desk keeps a note of it on its work drive, so that whatever work that was cut off leaves in the
// area goes when a program starts again. See docs/formats/copy-note.md.
#pragma once

#include "common/installation.h"
#include "platform/machine.h"
#include "policystore/catalog.h"

namespace qv {

// Before the first file of the copy is written.
void NoteUnfinishedCopy(const Machine& machine, const Installation& installation, const StoredPolicy& copy);

// Once the catalog lists the copy.
void ForgetUnfinishedCopy(const Machine& machine, const Installation& installation);

// Removes the noted copy's files from its area unless the catalog lists them there, and then the note. Nothing is
// touched while another desk holds the copy's storage ID; whatever fails leaves the note for the next start.
void ClearUnfinishedCopy(const Machine& machine, const Installation& installation);

// A delete frees the policy's slot before it removes the files, so that no slot ever names a missing file. Cut off in
// between, it leaves what a copy leaves, files that no list shows, and so it keeps the same note.
inline void NoteUnfinishedDelete(const Machine& machine, const Installation& installation, const StoredPolicy& policy) {
  NoteUnfinishedCopy(machine, installation, policy);
}
inline void ForgetUnfinishedDelete(const Machine& machine, const Installation& installation) {
  ForgetUnfinishedCopy(machine, installation);
}

// A new policy is listed, as a placeholder, from the moment it is given its storage ID, and gets its policy file only
// at its first save. Until then the desk keeps a note of it as well: before its slot is taken.
void NoteUnsavedPolicy(const Machine& machine, const Installation& installation, const StoredPolicy& policy);

// Once the policy file is written and listed.
void ForgetUnsavedPolicy(const Machine& machine, const Installation& installation);

// Takes the noted policy's placeholder out of the catalog and its index when no policy file was ever saved for it,
// removes its files unless the catalog lists them, and then the note; as the copy's note, it waits while another desk
// holds the storage ID.
void ClearUnsavedPolicy(const Machine& machine, const Installation& installation);

}  // namespace qv
