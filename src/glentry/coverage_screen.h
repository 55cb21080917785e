#pragma once

#include "glentry/vocabulary.h"

namespace qv::glentry {

// Runs a field of the coverage screen. Returns whether it opens the subline screen, for the SublineChoice.
bool RunCoverageField(Session& session, CoverageField field);

// The field that all three screens have. When the operator confirms, overrides give way to computed values in the next
// rating, and every factor of `word` is recomputed.
bool RequestRecalculation(Session& session, gl::RecomputeWord& word);

}  // namespace qv::glentry
