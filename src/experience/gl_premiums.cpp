/*
 * Prices the classification lines of a general liability policy, one subline at a time.
 * TakeGlHeader comes first: it writes the policy type and deductibles into the current stage and
 * returns the terms that hold for the whole policy. SubjectPremium then works from those terms and
 * the line's own chain of factors, and changes neither.
 */
#include "experience/gl_premiums.h"

#include <cmath>

#include "common/checked.h"
#include "common/rounding.h"
#include "policystore/plan_data.h"

namespace qv::experience {
namespace {

float LimitFactor(const GlPremiumTerms& terms, Subline subline, int level) {
  // Levels count from 1, so level 2 reads the second factor. A level outside the table, or a
  // stored 0, gives 1 and so leaves the rate as it is.
  const auto& factors = terms.LimitFactors[subline];
  const float factor = InTable(factors, level - 1) ? At(factors, level - 1) : 0.0F;
  return factor != 0.0F ? factor : 1.0F;
}

// Codes 1 and 2 count in units, 3 in tens, and so on.
float BasisDivisor(int code) { return code > 1 && InTable(PowerOfTen, code - 1) ? At(PowerOfTen, code - 1) : 1.0F; }

// An operator's override is stored negative, hence the magnitudes.
float NetRate(const gl::Chain& chain, float limit_factor, float deductible_scale) {
  const float rate = std::abs(chain.Rate) * std::abs(chain.SublineFactor) - std::abs(chain.RateDeduction);
  // The deductible credit comes off the limit factor, not off the rate: a limit factor of 1.2, a
  // deductible of 0.1 and a scale of 0.5 multiply the rate by 1.15.
  return (limit_factor - Round3(std::abs(chain.Deductible * deductible_scale))) * rate;
}

}  // namespace

GlPremiumTerms TakeGlHeader(const gl::GlCoverage& header, float deductible_factor, Stage& current) {
  current.Type = static_cast<PolicyType>(header.PolicyIntegers.RatingBasis);
  if (current.Type == PolicyType::ClaimsMade) current.ClaimsMadeYear = header.PolicyIntegers.MaturityYear;

  GlPremiumTerms terms{.OptionFactor = header.RmfFactors[gl::rmf::Option]};
  // The counter starts at 1 and runs on across the sublines, so the first takes entries 1 to 3 and
  // the next 4 to 6. A stored 125 becomes 1.25.
  for (int table = 1; const Subline subline : AllSublines) {
    const gl::Deductible& stored =
        header.LimitTables[subline == Subline::Premises ? gl::Subline::Premises : gl::Subline::Products];
    Deductible& deductible = current.Amounts.Deductibles[subline];
    deductible = {static_cast<std::int16_t>(stored.Kind), static_cast<float>(stored.AmountInTens) * 10};
    if (deductible.Applies()) terms.DeductibleScale[subline] = deductible_factor;
    for (float& factor : terms.LimitFactors[subline])
      factor = static_cast<float>(header.ExperienceLimitFactors[table++]) / 100;
  }
  return terms;
}

float SubjectPremium(const gl::ClassLine& line, Subline subline, const GlPremiumTerms& terms) {
  const gl::Chain& chain = line.PremiumChain.Premium;
  const float scale = terms.DeductibleScale[subline];
  if (chain.FinalPremium == 0.0F) return 0;
  // A minimum premium is priced from its own chain at a limit factor of 1, and the exposure plays
  // no part.
  if (chain.MinimumAdjustment != 0.0F) {
    const gl::Chain& minimum = line.PremiumChain.Minimum;
    return RoundWhole(minimum.YearsFactor * minimum.RateAdjustment * terms.OptionFactor * NetRate(minimum, 1, scale));
  }

  const gl::LineIntegers& codes = line.BatchIntegers;
  const int level = subline == Subline::Premises ? codes.PremisesLimitLevel : codes.ProductsLimitLevel;
  const float net_rate = NetRate(chain, LimitFactor(terms, subline, level), scale);
  const float bound_factor = Round3(chain.RateAdjustment * chain.PremiumAdjustment);
  const float rate = Round3(chain.YearsFactor * bound_factor * terms.OptionFactor * net_rate);
  return RoundWhole(rate * chain.Exposure / BasisDivisor(codes.BasisCode));
}

}  // namespace qv::experience
