#pragma once

#include "experience/results.h"
#include "policystore/plan_data.h"

// The automobile and garage liability plans. Each develops the premiums and finds the bands; losses come afterwards.
namespace qv::experience {

RatingResults RateAutoLiabLossCostPlan(const RatingCase& rated, const PlanData& plan);

// Two parts with tables of their own. In New York the public premium is in neither.
RatingResults RateAutoLiabPremiumPlan(const RatingCase& rated, const PlanData& plan);

// Two parts with a fixed expected loss ratio each, whose expected losses are added undeveloped and in full.
RatingResults RateAutoLiabSplitPlan(const RatingCase& rated, const PlanData& plan);

// Adds one of the first two parts to the results, from that part's own plan record.
void RateAutoLiabPartPlan(RatedPart part, const RatingCase& rated, const PlanData& plan, RatingResults& results);

// Adds the public part to the results, from the companion plan record.
void RateAutoLiabPublicPart(const ExperienceLine& line, const PlanData& plan, RatingResults& results);

// The premiums of the first two parts, undeveloped.
RatingResults LiabilityPremiums(const ExperienceLine& line);

}  // namespace qv::experience
