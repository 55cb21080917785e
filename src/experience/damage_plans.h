#pragma once

#include <initializer_list>

#include "experience/results.h"
#include "policystore/plan_data.h"

// The automobile and garage physical damage plans, which develop no losses.
namespace qv::experience {

RatingResults RateAutoPdLossCostPlan(const ExperienceLine& line, const PlanData& plan);

// Rates the premiums of the given risks as one part.
RatingResults RateAutoPdPremiumPlan(const ExperienceLine& line, std::initializer_list<Risk> risks,
                                    const PlanData& plan);

// Adds the public risks to the results as the second part, from the companion plan record.
void RateAutoPdSecondPass(const ExperienceLine& line, const PlanData& plan, RatingResults& results);

// The subject premiums of the given risks over the three years; a year not in use holds none.
float DamagePremium(const ExperienceLine& line, std::initializer_list<Risk> risks);

}  // namespace qv::experience
