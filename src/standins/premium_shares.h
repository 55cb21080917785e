// The little arithmetic that the stand-ins for the state and multi-state programs need.
#pragma once

#include "common/checked.h"
#include "common/rounding.h"
#include "policystore/fire_line_file.h"
#include "policystore/policy.h"

namespace qv::standins {

// These two return, or charge again, a share of the whole premium.
constexpr bool ProRatesWholePremium(TransactionCode transaction) {
  return transaction == TransactionCode::Cancellation || transaction == TransactionCode::Reinstatement;
}

// That share. A cancellation prints it under "Return", so it is positive either way.
inline float ProRatedPremium(float annual, const PolicyTexts& texts) { return RoundToWhole(annual * texts.TermFactor); }

// With the rate per hundred dollars of the limit.
inline BlanketCell BlanketOf(float premium, float limit) {
  return {.Rate = Round3(Divide(premium * 100, limit)), .Premium = premium, .Limit = limit};
}

}  // namespace qv::standins
