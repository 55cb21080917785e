#pragma once

#include "glrating/rating_run.h"

namespace qv::gl {

// Offers the worksheet, the memo and the miscellaneous coverages until F1 or F2. Any run that is not interactive
// prints the worksheet to the destination that the shell chose instead.
void OutputMenu(RatingRun& run);

}  // namespace qv::gl
