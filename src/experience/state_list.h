// The states in which the chosen line is rated.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "experience/line_entry.h"
#include "experience/session.h"

namespace qv::experience {

struct PolicyState {
  std::string Name;
  std::string Code;
};
using PolicyStateList = std::vector<PolicyState>;

// The policy's state, or those of a multi-state policy that have the coverage. On the automobile and garage lines
// Indiana is followed by the insurer's own plan.
PolicyStateList BuildStateList(const Session& session);

// The state's plan revision for the chosen line at the policy's inception.
std::optional<RatingPlanIndexRecord> PlanInEffect(const Session& session, std::string_view state);

PlanKinds ClassifyStatePlans(const Session& session, const PolicyStateList& states);

}  // namespace qv::experience
