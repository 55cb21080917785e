/*
 * Finds the premium to rate by and the table band that goes with it, for damage plans on loss
 * costs or on premiums. The first two plans start new results, while the second pass adds to
 * results already there, so it has to follow.
 */
#include "experience/damage_plans.h"

#include "experience/plan_steps.h"
#include "policystore/plan_layouts.h"

namespace qv::experience {

float DamagePremium(const ExperienceLine& line, std::initializer_list<Risk> risks) {
  float total = 0;
  for (const Risk risk : risks) {
    for (const ExperienceYear& year : line.Years) total += year.Policy.Amounts.SubjectPremiums[risk];
  }
  return total;
}

RatingResults RateAutoPdLossCostPlan(const ExperienceLine& line, const PlanData& plan) {
  using namespace damage_loss_cost_plan;
  const ByRisk<float>& premiums = line.Current.Amounts.SubjectPremiums;
  RatingResults results;
  // This plan goes by the current policy's premium for both risks, not by the sum of the years.
  DetrendLossCosts(line, premiums[Risk::AllOther] + premiums[Risk::Public], plan, Detrend, results);
  ApplyLossCostBand(plan, Bands, results[RatedPart::AllOther]);
  // The second part is not rated here but takes the same limit.
  results[RatedPart::PublicAndZone].MaxSingleLoss = results[RatedPart::AllOther].MaxSingleLoss;
  return results;
}

RatingResults RateAutoPdPremiumPlan(const ExperienceLine& line, std::initializer_list<Risk> risks,
                                    const PlanData& plan) {
  using namespace damage_premium_plan;
  RatingResults results;
  PartResults& part = results[RatedPart::AllOther];
  part.SubjectTotal = DamagePremium(line, risks);
  const int band = ApplyPremiumBand(plan, Bands, part);
  // The table holds a credit: 0.05 gives a factor of 0.95. Bands past the last one listed leave
  // the factor alone.
  if (band <= LossFree.Last) part.LossFreeFactor = 1.0F - plan.Value(LossFree, band);
  results[RatedPart::PublicAndZone].MaxSingleLoss = part.MaxSingleLoss;
  return results;
}

void RateAutoPdSecondPass(const ExperienceLine& line, const PlanData& plan, RatingResults& results) {
  PartResults& part = results[RatedPart::PublicAndZone];
  part.SubjectTotal = DamagePremium(line, {Risk::Public});
  ApplyPublicBand(plan, public_damage_plan::Bands, part);
}

}  // namespace qv::experience
