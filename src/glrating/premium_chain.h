// From a chain's factors to its premium, in the order in which the worksheet prints them:
//
//   adjusted rate = (rate x subline factor - deduction) x basis x (increased limits - deductible) x years
//                   x rate adjustment x further factor                                    to three decimals
//   modified rate = adjusted rate x RMF                                                   to three decimals
//   base premium  = modified rate x exposure x premium adjustment / unit of exposure      to whole dollars
//   premium       = base premium x package factor                                         to whole dollars, at least 1
//
// and then, once the subline's minimum premium is known:
//
//   final premium = premium + minimum premium adjustment
//   change        = final premium - premium before the transaction
//   return or additional premium = change x pro-rata factor                               to whole dollars
#pragma once

#include "policystore/gl_line.h"

namespace qv::gl {

struct ChainRules {
  bool Force = false;  // overrides give way
  bool RoundsAdjustedRate = true;
};

// Stores a computed item, unless the operator's override of it stands.
void SetItem(float& item, float computed, bool force);

// `unit` is how much exposure the rate is for.
void WorkOutPremium(Chain& chain, float unit, ChainRules rules);

// The same for a minimum premium, which is in whole dollars from its modified rate on.
void WorkOutMinimumPremium(Chain& chain, bool may_be_zero, ChainRules rules);

// The three ways in which a line is charged: its own premium, its subline's minimum premium, or nothing because
// another line carries that.
void ChargeOwnPremium(Chain& chain, bool force);
void ChargeMinimumPremium(Chain& chain, float minimum, bool force);
void ChargeNothing(Chain& chain, bool force);

void WorkOutChange(Chain& chain);
void WorkOutProRatedPremium(Chain& chain);

}  // namespace qv::gl
