// The coverage's totals, and the states' surcharges on them.
#pragma once

#include "glrating/library/shared_state.h"
#include "glrating/rating_build.h"

namespace qv::gl {

// Adds up the sublines and the miscellaneous coverages, the surcharge among them. It can be run any number of times.
void PolicyTotals(GlSharedState& state, const RatingBuild& build);

// What the policy file keeps beside the three sublines' premiums.
float PolicyPremiumOther(const PremiumTotals& totals);

// The statistical codes of the worksheet's header.
void HeaderCodes(GlCoverage& coverage);

float SurchargeAmount(const Surcharge& surcharge, const PremiumTotals& base);
float SurchargeProRated(const Surcharge& surcharge, float amount, float prior, float pro_rata_factor);

}  // namespace qv::gl
