#pragma once

#include "glrating/library/report.h"
#include "glrating/rating_build.h"

namespace qv::gl {

// The worksheet's last page: the sublines, the miscellaneous coverages, the totals and the memo.
void PrintPolicyTotals(Report& report, const Session& session, const RatingBuild& build);

}  // namespace qv::gl
