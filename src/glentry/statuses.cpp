/*
 * Works out and changes where lines, sublines and the policy stand. Deleting or restoring a
 * subline works downwards, from its status to its lines; RecomputeStatuses works upwards, from the
 * lines to the subline and on to the policy, so it belongs after the other changes. Everything
 * happens in memory, and saving is left to the caller.
 */
#include "glentry/statuses.h"

#include <algorithm>

#include "common/checked.h"

namespace qv::glentry {
namespace {

using enum gl::LineStatus;

bool IsChange(LineStatus status) {
  return status == Added || status == Reinstated || status == Rated || status == Deleted;
}

bool Belongs(const gl::LineIndexRow& row, Subline subline) { return row.LineRecord != 0 && row.Subline == subline; }

LineStatus AfterReinstating(LineStatus status) { return status == DeletedEarlier ? Reinstated : Unchanged; }

}  // namespace

std::vector<int> LinesInForce(const GlSharedState& state, Subline subline) {
  std::vector<int> numbers;
  for (int number = 1; number <= state.PolicyIntegers.HighestLine; ++number) {
    const gl::LineIndexRow& row = state.LineIndex[number];
    if (row.Subline == subline && IsInForce(row.Status)) numbers.push_back(number);
  }
  return numbers;
}

int CountLinesInForce(const GlSharedState& state) {
  // The whole table is scanned, not only up to HighestLine, so an unused row must hold a status
  // that is not in force.
  return static_cast<int>(std::ranges::count_if(state.LineIndex, gl::IsInForce, &gl::LineIndexRow::Status));
}

void RecountLines(GlSharedState& state) {
  for (const Subline subline : gl::Sublines) {
    state.SublineMinimumTable[subline].LineCount = static_cast<std::int16_t>(Length(LinesInForce(state, subline)));
  }
}

Flags<Subline> SublinesInForce(const GlSharedState& state) {
  Flags<Subline> sublines;
  for (const Subline subline : gl::Sublines) {
    sublines.Set(subline, IsInForce(state.PolicyIntegers.SublineStatus[subline]));
  }
  return sublines;
}

// With only Products chosen, Premises and Products are open and OwnersContractors is not; with
// nothing chosen all are open.
bool IsSublineOpen(Subline subline, Flags<Subline> chosen) {
  if (subline == Subline::OwnersContractors) return !chosen.HasAny({Subline::Premises, Subline::Products});
  return !chosen.Has(Subline::OwnersContractors);
}

void OpenSubline(GlSharedState& state, Subline subline) {
  if (LinesInForce(state, subline).empty()) return;
  LineStatus& status = state.PolicyIntegers.SublineStatus[subline];
  // Outside a full-term transaction a status already in force stays; RecomputeStatuses turns
  // Unchanged into Rated once a line has changed.
  if (state.IsFullTermTransaction()) {
    status = FullTerm;
  } else if (!IsInForce(status)) {
    // A subline that was deleted and now has lines in force again is changed, not left deleted under its lines.
    status = status == None ? Added : Rated;
  }
  state.PolicyTexts.SublineRevision[subline] = state.ProgramNames.RevisionMonthYear();
}

bool DeleteSubline(GlSharedState& state, Subline subline) {
  LineStatus& status = state.PolicyIntegers.SublineStatus[subline];
  if (!IsInForce(status)) return false;
  // Reinstated falls back to DeletedEarlier, and Unchanged becomes Deleted. The status is set
  // before the loop because the rows copy it.
  status = status == Reinstated ? DeletedEarlier : status == Unchanged ? Deleted : None;
  for (gl::LineIndexRow& row : state.LineIndex) {
    // A line that an earlier transaction deleted has no premium left to return.
    if (Belongs(row, subline) && (row.Status != DeletedEarlier || status == None)) row.Status = status;
  }
  state.SublineMinimumTable[subline] = {};
  return true;
}

void RestoreSubline(GlSharedState& state, Subline subline) {
  LineStatus& status = state.PolicyIntegers.SublineStatus[subline];
  for (gl::LineIndexRow& row : state.LineIndex) {
    // Only lines with the subline's own status come back: under a Deleted subline, a
    // DeletedEarlier line stays deleted. The subline's status must therefore change after the
    // loop.
    if (Belongs(row, subline) && row.Status == status) row.Status = AfterReinstating(status);
  }
  status = AfterReinstating(status);
  RecountLines(state);
}

void MarkLineDeleted(GlSharedState& state, ClassLine& line) {
  LineStatus& status = state.LineIndex[line.BatchIntegers.LineNumber].Status;
  status = state.StatusTransitionTable.WhenDeleted[status];
  gl::PremiumChains& chains = line.PremiumChain;
  chains.Premium.Premium = chains.Minimum.Premium = chains.Second.Premium = 0;
}

void MarkLineReinstated(GlSharedState& state, const ClassLine& line) {
  LineStatus& status = state.LineIndex[line.BatchIntegers.LineNumber].Status;
  status = AfterReinstating(status);
  // Unchanged is one of the two statuses that RecomputeStatuses revises; a Reinstated line then
  // makes it Rated.
  state.PolicyIntegers.SublineStatus[line.BatchIntegers.Subline] = Unchanged;
}

void RecomputeStatuses(GlSharedState& state) {
  gl::PolicyIntegers& policy = state.PolicyIntegers;
  for (const Subline subline : gl::Sublines) {
    LineStatus& status = policy.SublineStatus[subline];
    // The other statuses were decided for the subline as a whole and must not be overwritten by
    // what its lines say.
    if (status != Unchanged && status != Rated) continue;
    const auto changed = [&](const gl::LineIndexRow& row) { return row.Subline == subline && IsChange(row.Status); };
    status = std::ranges::any_of(state.LineIndex, changed) ? Rated : Unchanged;
  }
  policy.Status = std::ranges::any_of(policy.SublineStatus, IsChange) || IsChange(state.MiscStatus) ? Rated : Unchanged;
}

}  // namespace qv::glentry
