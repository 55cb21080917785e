#pragma once

#include "experience/results.h"
#include "policystore/plan_data.h"

// The general liability plans. Each develops the premiums and finds the band; losses come afterwards.
namespace qv::experience {

RatingResults RateGlLossCostPlan(const ExperienceLine& line, const PlanData& plan);
RatingResults RateGlPremiumPlan(const ExperienceLine& line, const PlanData& plan);
RatingResults RateGlIndianaPlan(const ExperienceLine& line, const PlanData& plan);

}  // namespace qv::experience
