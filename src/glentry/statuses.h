// Where the lines and sublines stand in the transaction. LineIndex is the only record of the lines' statuses, and every
// count comes from it.
#pragma once

#include <vector>

#include "glentry/vocabulary.h"

namespace qv::glentry {

// The numbers, in ascending order, of the lines that are on the policy.
std::vector<int> LinesInForce(const GlSharedState& state, Subline subline);
int CountLinesInForce(const GlSharedState& state);
// Brings the counts that the line file's header keeps up to date.
void RecountLines(GlSharedState& state);

Flags<Subline> SublinesInForce(const GlSharedState& state);
// Owners and contractors cannot be written with either of the others.
bool IsSublineOpen(Subline subline, Flags<Subline> chosen);

// Puts a subline that has lines on the policy.
void OpenSubline(GlSharedState& state, Subline subline);
// Whether there was anything to delete. A subline that this transaction added goes without a trace.
bool DeleteSubline(GlSharedState& state, Subline subline);
void RestoreSubline(GlSharedState& state, Subline subline);

// These leave the row to be saved.
void MarkLineDeleted(GlSharedState& state, ClassLine& line);
void MarkLineReinstated(GlSharedState& state, const ClassLine& line);

// In an endorsement a subline counts as changed when one of its lines is, and so does the coverage.
void RecomputeStatuses(GlSharedState& state);

}  // namespace qv::glentry
