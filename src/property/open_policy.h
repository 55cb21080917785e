// The policy in memory: loading it, turning it to one state or to the totals, and writing it back.
#pragma once

#include <optional>
#include <span>

#include "property/coordinator.h"

namespace qv::property {

void LoadCoordinatorPolicy(Coordinator& coordinator);

// With a state, the file gets that state's coverage rows, under the policy's pending marks.
void WritePolicyFile(const Coordinator& coordinator, std::optional<int> state = std::nullopt);

// Gives the policy the name and the amounts of a state, for that state's program to find.
void TurnToState(Policy& policy, int state, const StateSummaryRecord& summary);

// Gives it back its own name and amounts, and the coverage rows named.
void TurnToTotals(Policy& policy, const StateSummaryRecord& totals, std::span<const Coverage> rows = AllCoverageRows);

}  // namespace qv::property
