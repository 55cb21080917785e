#pragma once

#include "glrating/rating_run.h"

namespace qv::gl {

// Lists the ten coverages that the operator names and prices by hand, and edits those chosen, until F1 or F2.
void EditMiscCoverages(RatingRun& run);

}  // namespace qv::gl
