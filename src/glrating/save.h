#pragma once

#include "glrating/rating_run.h"

namespace qv::gl {

// Stores the coverage's totals and policy-level data in the line file, and its premiums in the policy file.
void SaveAll(RatingRun& run);

}  // namespace qv::gl
