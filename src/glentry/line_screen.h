#pragma once

#include "glentry/vocabulary.h"

namespace qv::glentry {

// Runs a field of the line screen on the current line, which is the batch's first row. F1 out of a field, or a failure
// in it, leaves the line as it was.
void RunLineField(Session& session, LineField field);

// Writes the line back. In an endorsement a new description or location alone is no reason to rate it again.
void SaveCurrentLine(Session& session);

}  // namespace qv::glentry
