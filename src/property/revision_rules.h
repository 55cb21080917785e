// Which revisions a multi-state policy may use, and what a state records of those it is run with.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "common/hand_off.h"
#include "common/loss_cost_records.h"
#include "policystore/revision_list.h"
#include "property/state_table.h"

namespace qv::property {

// Only some programs can be run state by state. Their names say which.
bool IsEligibleRevision(Coverage line, std::string_view program, std::string_view revision_id);

// Notes the revisions of the state's pending lines and its PMF revision as those it is rated with. Gives the rows that
// have none, the PMF row last; a line among them is pending no longer.
std::vector<Coverage> RecordRevisions(StateRows& state, const RevisionList& list, Coverage current_line,
                                      const ModeFlags& flags);

// Applies the operator's choice of a revision.
void ApplyRevision(StateRows& state, const RevisionList& list, Coverage line, RevisionChoice choice, bool endorsing);

// Leaves out each multiplier revision whose name has already come up for the policy's own type.
std::vector<LossCostRevisionRecord> WithoutSupersededNames(std::span<const LossCostRevisionRecord> revisions,
                                                           int policy_type);

}  // namespace qv::property
