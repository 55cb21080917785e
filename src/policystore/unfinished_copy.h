// A copy into a storage area is listed in the catalog only once it is whole. Until then the desk keeps a note of it on
// its work drive, so that whatever a copy that was cut off leaves in the area goes when a program starts again. See
// docs/formats/copy-note.md.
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

}  // namespace qv
