// The start of a transaction: what the coverage cost until now becomes what its return or additional premium is
// measured from. Done once for each transaction.
#pragma once

#include "glrating/library/line_file.h"
#include "glrating/library/shared_state.h"

namespace qv::standins {

gl::LineStatus StatusAtStart(TransactionCode transaction, gl::LineStatus status);

// Moves every line and subline on, and writes the whole line file.
void StartTransaction(gl::GlSharedState& state, gl::LineRecordFile& lines);

}  // namespace qv::standins
