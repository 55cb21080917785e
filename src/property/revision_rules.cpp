/*
 * Decides which revisions can be run state by state, and keeps each state's revision IDs and
 * status flags in step with the revisions picked from its list. RecordRevisions settles a state's
 * pending lines before a run, and ApplyRevision enters a single choice. Both guard the ID a row
 * already has: it is replaced only in certain modes or when there is none to keep. The property
 * rows count as one family and end up with shared flags and, if one is pending, a shared ID.
 */
#include "property/revision_rules.h"

#include <algorithm>

#include "common/text.h"

namespace qv::property {
namespace {

// Every eligible program takes endorsements. The coordinator says so with this bit under either plan.
constexpr CoverageStatus EligibleBit = CoverageStatus::NonSimplifiedEndorsable;

bool IsMultiStateEdition(Coverage line, std::string_view program) {
  if (IsPropertyFamily(line)) return program.starts_with('Q');
  if (line == Coverage::InlandMarine) return program.starts_with('M');
  if (line == Coverage::GeneralLiability) return program.starts_with('L');
  return HasEndorsementOption(line, RatingKind::Simplified, program);
}

void RecordLine(StateRows& state, const RevisionList& list, Coverage line, bool replaces_id) {
  CoverageEntry& entry = state.Coverages[line];
  const RevisionEntry& revision = list.Chosen(line, entry.Revision);
  if (replaces_id || IsBlank(state.RevisionIds[line])) state.RevisionIds[line] = revision.Id;
  // The PMF row takes an ID only; the status flags below are for lines that are rated.
  if (line == Coverage::PolicyLevel) return;
  entry.Status.Set(CoverageStatus::Started);
  if (IsEligibleRevision(line, revision.Program, revision.Id)) entry.Status.Set(EligibleBit);
}

void SharePropertyRecords(StateRows& state) {
  using Status = Flags<CoverageStatus>;
  Status shared;
  for (const Coverage row : PropertyFamily) shared |= state.Coverages[row].Status;
  // The eligible bit is passed on only if some row of the family has been started. If one row is
  // started and another eligible, all of them get both flags; if none is started, nothing is
  // added.
  shared &= shared.Has(CoverageStatus::Started) ? Status{CoverageStatus::Started, EligibleBit} : Status{};
  for (const Coverage row : PropertyFamily) {
    state.Coverages[row].Status |= shared;
    if (!state.Coverages[row].IsPending()) continue;
    // The first pending row wins: its ID overwrites those of later pending rows before their turn
    // comes, so they only copy it back.
    for (const Coverage other : PropertyFamily) state.RevisionIds[other] = state.RevisionIds[row];
  }
}

// Lists a multiplier revision, unless the list has its name for the policy's own type.
void FormatRevisionDate(std::vector<LossCostRevisionRecord>& list, const LossCostRevisionRecord& revision,
                        int policy_type) {
  const std::string own_name = revision.NameForPolicyType(CodeOfDigit<char>(policy_type));
  // The kept entries are compared by their stored name, the new one by its name for the policy
  // type. The result therefore depends on the order of the revisions, and the earlier one stays.
  if (std::ranges::find(list, own_name, &LossCostRevisionRecord::Name) == list.end()) list.push_back(revision);
}

}  // namespace

bool IsEligibleRevision(Coverage line, std::string_view program, std::string_view revision_id) {
  if (line == Coverage::PolicyLevel || line == Coverage::WorkersCompensation || line == Coverage::Spare) return true;
  if (!HasEndorsementOption(line, RatingKind::NonSimplified, program)) return false;
  // Facility lines need nothing more. Other lines need both a simplified revision ID and a
  // multi-state program, which for a property line means a name starting with Q.
  return HasFacilityRevisions(line) || (IsSimplifiedRevision(revision_id) && IsMultiStateEdition(line, program));
}

std::vector<Coverage> RecordRevisions(StateRows& state, const RevisionList& list, Coverage current_line,
                                      const ModeFlags& flags) {
  std::vector<Coverage> lacking;
  for (const Coverage line : RatedCoverageRows) {
    CoverageEntry& entry = state.Coverages[line];
    if (!entry.IsPending()) continue;
    if (entry.Revision.Record == 0) {
      // Clearing this before SharePropertyRecords runs keeps a row without a revision from
      // spreading its ID over the family.
      entry.Pending = RatingKind::None;
      lacking.push_back(line);
      continue;
    }
    // Renewing the policy replaces the ID of every pending line, while endorsing or renewing a
    // coverage replaces only the current line's. Otherwise an ID already recorded stays.
    RecordLine(
        state, list, line,
        flags.Has(Mode::RenewPolicy) || (line == current_line && flags.HasAny(Mode::Endorse, Mode::RenewCoverage)));
  }
  SharePropertyRecords(state);

  if (state.Coverages[Coverage::PolicyLevel].Revision.Record == 0) {
    lacking.push_back(Coverage::PolicyLevel);
  } else {
    RecordLine(state, list, Coverage::PolicyLevel, flags.HasAny(Mode::RenewCoverage, Mode::RenewPolicy));
  }
  return lacking;
}

void ApplyRevision(StateRows& state, const RevisionList& list, Coverage line, RevisionChoice choice, bool endorsing) {
  for (const Coverage row : RowsSharingRevision(line)) {
    CoverageEntry& entry = state.Coverages[row];
    // Worked out before the entry is overwritten, since it asks whether the row had a revision
    // until now. An endorsed row on the policy keeps its ID although its revision changes.
    const bool keeps_id = endorsing && entry.OnPolicy() && entry.Revision.Record != 0;
    if (!keeps_id) state.RevisionIds[row] = list.Chosen(line, choice).Id;
    entry.Revision = choice;
  }
}

std::vector<LossCostRevisionRecord> WithoutSupersededNames(std::span<const LossCostRevisionRecord> revisions,
                                                           int policy_type) {
  std::vector<LossCostRevisionRecord> kept;
  for (const LossCostRevisionRecord& revision : revisions) FormatRevisionDate(kept, revision, policy_type);
  return kept;
}

}  // namespace qv::property
