// One state's rating, as the results screen and the worksheet show it.
#pragma once

#include <cmath>
#include <string>

#include "experience/modification.h"
#include "experience/results.h"

namespace qv::experience {

struct ShownModification {
  bool Debit;
  float Value;
  float Factor;  // On the premium.
};

struct StateRating {
  experience::Line Line{};
  std::string StateName;
  std::string StateCode;
  // All empty when the state has no plan. A companion's key and name replace those of the first plan record.
  std::string PlanId;
  std::string PlanKey;
  std::string PlanName;
  RatingResults Results;

  bool LossCostPlan() const { return IsLossCostPlan(PlanId); }
  bool InNewYork() const { return StateCode == NewYork; }

  ShownModification Schedule() const { return ShownCredit(Results.ScheduleMod); }
  ShownModification Experience(RatedPart part) const {
    const float mod = Results[part].ExperienceMod;
    return LossCostPlan() ? ShownModification{mod > 0, mod, 1 + mod} : ShownCredit(mod);
  }

 private:
  static ShownModification ShownCredit(float credit) { return {credit < 0, std::abs(credit), 1 - credit}; }
};

}  // namespace qv::experience
