#pragma once

#include "experience/results.h"

namespace qv::experience {

// Totals each part's losses by year and over the years. The results bring the maximum single losses; a cap is applied
// only where the operator has said that the losses do not reflect it yet.
void TotalLimitedLosses(const RatingCase& rated, RatingResults& results);

}  // namespace qv::experience
