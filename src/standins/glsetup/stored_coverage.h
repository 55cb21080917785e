// The coverage as its line file holds it, read back into the shared block.
#pragma once

#include "glrating/library/shared_state.h"
#include "platform/file.h"

namespace qv::standins {

// What a coverage is before anything has been entered: no lines, no deductibles and every factor 1.
void StartNewCoverage(gl::GlCoverage& coverage);

// Reads the header and the policy-level records, and builds LineIndex from the lines. The counts are those that the
// records show: the entry program adds lines without writing the header. Error 9 for a file that is not a line file.
void LoadCoverage(const File& line_file, gl::GlSharedState& state);

}  // namespace qv::standins
