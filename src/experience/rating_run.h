#pragma once

#include "experience/session.h"
#include "experience/state_list.h"
#include "experience/state_rating.h"

namespace qv::experience {

// Rates the chosen line in one state, from nothing. The operator is told of a plan that is missing or unknown, and what
// it would have rated comes to 0.
StateRating RateState(Session& session, const PolicyState& state);

// Rates each state and shows its results.
void RateStates(Session& session, const PolicyStateList& states);

}  // namespace qv::experience
