// Reading a state's revisions, choosing among them by date, and checking the choice before a run.
#pragma once

#include <optional>
#include <vector>

#include "common/loss_cost_records.h"
#include "policystore/revision_list.h"
#include "property/coordinator.h"

namespace qv::property {

// The eligible revisions of one state.
using StateRevisionList = RevisionList;

// Turns a requote to the current rates and a renewal to the renewal rates. A change asks for a fresh choice of
// revisions.
void SettleRatesKind(Coordinator& coordinator);

// With `choose_again`, every revision of the state is chosen afresh, that of the loss cost multipliers too.
StateRevisionList ScanStateRevisions(Coordinator& coordinator, int state, bool choose_again);

// Records the revisions of the state's pending lines. Tells of each row that has none, and then gives false.
bool CheckStateRevisions(Coordinator& coordinator, int state, const StateRevisionList& list);

// Lists the rows for which the state has no revision chosen, and waits for a key. With no rows it shows nothing.
void TellRevisionsToChoose(Screen& screen, int state, const std::vector<Coverage>& rows);

// The entry of a chosen revision, straight from its record. None when there is no such record.
std::optional<RevisionEntry> ReadChosenRevision(const Coordinator& coordinator, RevisionChoice choice);

// The multiplier revisions that the operator may use in the state. None when there is no usable file.
std::optional<std::vector<LossCostRevisionRecord>> ReadStateMultipliers(const Coordinator& coordinator, int state,
                                                                        std::optional<int> policy_type);

}  // namespace qv::property
