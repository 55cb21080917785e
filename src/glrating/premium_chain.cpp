#include "glrating/premium_chain.h"

#include <cmath>

#include "common/checked.h"
#include "common/rounding.h"
#include "glrating/library/rules.h"

// An operator's override is stored negative, hence the magnitudes; RoundWhole drops whatever sign is left. The items
// that may be negative in their own right are assigned plainly, or they would be taken for overrides.

namespace qv::gl {
namespace {

float AdjustedRate(const Chain& chain, ChainRules rules) {
  const float rate = std::abs(chain.Rate) * std::abs(chain.SublineFactor) - std::abs(chain.RateDeduction);
  const float limited = chain.BasisFactor * (std::abs(chain.IncreasedLimits) - std::abs(chain.Deductible)) * rate;
  const float adjusted = chain.YearsFactor * chain.RateAdjustment * chain.FurtherFactor * limited;
  return rules.RoundsAdjustedRate ? Round3(adjusted) : Finite(adjusted);
}

// A minimum premium that the operator chose although it is the lower leaves a negative adjustment, which is no
// override.
void ClearMinimumAdjustment(Chain& chain, bool force) {
  const bool computed = chain.Premium + chain.MinimumAdjustment == chain.FinalPremium;
  SetItem(chain.MinimumAdjustment, 0, force || computed);
}

}  // namespace

void SetItem(float& item, float computed, bool force) { item = KeepOverride(item, computed, force); }

void WorkOutPremium(Chain& chain, float unit, ChainRules rules) {
  ClearMinimumAdjustment(chain, rules.Force);
  chain.AdjustedRate = AdjustedRate(chain, rules);
  chain.ModifiedRate = Round3(chain.AdjustedRate * chain.Modification);
  SetItem(chain.BasePremium, RoundWhole(chain.ModifiedRate * chain.Exposure * chain.PremiumAdjustment / unit),
          rules.Force);
  SetItem(chain.Premium, RoundWholeAtLeastOne(chain.BasePremium * chain.PackageFactor), rules.Force);
}

void WorkOutMinimumPremium(Chain& chain, bool may_be_zero, ChainRules rules) {
  chain.AdjustedRate = AdjustedRate(chain, rules);
  chain.ModifiedRate = RoundWhole(chain.AdjustedRate * chain.Modification);
  SetItem(chain.BasePremium, RoundWhole(chain.ModifiedRate * chain.Exposure * chain.PremiumAdjustment), rules.Force);
  const float premium = chain.BasePremium * chain.PackageFactor;
  SetItem(chain.Premium, may_be_zero ? RoundWhole(premium) : RoundWholeAtLeastOne(premium), rules.Force);
}

void ChargeOwnPremium(Chain& chain, bool force) {
  SetItem(chain.FinalPremium, std::abs(chain.Premium) + std::abs(chain.MinimumAdjustment), force);
}

void ChargeMinimumPremium(Chain& chain, float minimum, bool force) {
  SetItem(chain.FinalPremium, std::abs(minimum), force);
  SetItem(chain.MinimumAdjustment, std::abs(minimum) - std::abs(chain.Premium), force);
}

void ChargeNothing(Chain& chain, bool force) {
  SetItem(chain.MinimumAdjustment, 0, force);
  SetItem(chain.FinalPremium, 0, force);
}

void WorkOutChange(Chain& chain) { chain.Change = std::abs(chain.FinalPremium) - std::abs(chain.PriorPremium); }

// Half a dollar goes up, for a return premium too: -50.5 becomes -50.
void WorkOutProRatedPremium(Chain& chain) {
  chain.ProRatedPremium = std::floor(Finite(chain.Change * std::abs(chain.ProRataFactor)) + 0.5F);
}

}  // namespace qv::gl
