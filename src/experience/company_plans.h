#pragma once

#include "experience/results.h"
#include "policystore/plan_data.h"

// The insurer's own plans, which read the modification from a table by premium size and loss ratio. Unlike the
// others, these two go all the way to the modification.
namespace qv::experience {

RatingResults RateAutoLiabCompanyPlan(const RatingCase& rated, const PlanData& plan);
RatingResults RateAutoPdCompanyPlan(const RatingCase& rated, const PlanData& plan);

}  // namespace qv::experience
