#pragma once

#include "glrating/rating_run.h"

namespace qv::gl {

// Rates every line of the line file and writes it back, and works out the coverage's totals.
void RateAllLines(RatingRun& run);

}  // namespace qv::gl
