#pragma once

#include "glentry/vocabulary.h"

namespace qv::glentry {

// Runs a field of the subline screen. Returns whether it opens the line screen, for the CurrentLineNumber.
bool RunSublineField(Session& session, Subline subline, SublineField field);

}  // namespace qv::glentry
