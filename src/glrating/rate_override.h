#pragma once

#include "glrating/rating_run.h"

namespace qv::gl {

// Lets the operator put figures of their own into the current line's chains: the loss cost, the increased limits
// factor, their multipliers and some of the items. The whole coverage is rated again after each change.
void RateOverride(RatingRun& run);

}  // namespace qv::gl
