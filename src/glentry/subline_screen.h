#pragma once

#include "glentry/vocabulary.h"

namespace qv::glentry {

// Runs a field of the subline screen. Returns whether it opens the line screen, for the CurrentLineNumber.
bool Screen2Field(Session& session, Subline subline, SublineField field);

}  // namespace qv::glentry
