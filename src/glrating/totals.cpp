/*
 * Adds up the sublines, other premiums and miscellaneous coverages, both annual and pro-rated, and
 * works out the guaranty surcharge on them. The surcharge occupies a miscellaneous line of its
 * own, so it is left out of the sums until its amount is known and added last. The results stay in
 * the shared state's PremiumSummary. The file also derives the header's codes from the rating
 * basis, limit form and modification factors.
 */
#include "glrating/totals.h"

#include <cmath>

#include "common/rounding.h"

namespace qv::gl {
namespace {

float SumSublines(const PremiumSummary& summary, float SublinePremium::*amount) {
  float sum = 0;
  for (const SublinePremium& subline : summary.Sublines) sum += subline.*amount;
  return sum;
}

float SumSublinePremiums(const PremiumSummary& summary) { return SumSublines(summary, &SublinePremium::Premium); }
float SumSublineProRated(const PremiumSummary& summary) { return SumSublines(summary, &SublinePremium::ProRated); }

float Sum(const PremiumTotals& totals) { return totals.Sublines + totals.Other + totals.Miscellaneous; }

void AddMiscCoverage(PremiumSummary& summary, const MiscAmounts& amounts) {
  summary.Annual.Miscellaneous += amounts.Premium;
  summary.ProRated.Miscellaneous += amounts.ProRated;
}

// A full-term transaction has no pro-rated surcharge. Otherwise the change from the prior
// surcharge is pro-rated, and a new endorsement adds the separate adjustment unless that is
// switched off.
float ProRatedSurcharge(const GlSharedState& state, const Surcharge& surcharge, float amount) {
  if (state.IsFullTermTransaction()) return 0;
  const bool adjusted =
      state.TransactionKind == TransactionCode::NewEndorsement && !state.ControlIntegers.OmitSurchargeAdjustment;
  return SurchargeProRated(surcharge, amount, state.PriorSurcharge, state.PolicyDates.ProRataFactor) +
         (adjusted ? state.SurchargeAdjustment : 0);
}

// The totals hold everything but the surcharge itself.
void GuarantySurcharge(GlSharedState& state, const Surcharge& surcharge) {
  const bool applies = state.PolicyIntegers.SurchargeSwitch == YesNo::Yes;
  MiscAmounts& amounts = state.MiscAmounts[SurchargeLine];
  state.MiscTexts[SurchargeLine] = applies ? surcharge.Name : surcharge.NameWhenWaived;
  // Annual.Total is not yet up to date here, so SurchargeAmount adds up the parts instead.
  amounts.Premium = applies ? SurchargeAmount(surcharge, state.PremiumSummary.Annual) : 0;
  amounts.Coding = 0;
  if (applies && state.MiscStatus == LineStatus::None) state.MiscStatus = LineStatus::FullTerm;
  // A print-only run keeps the stored pro-rated amount and does not work it out again.
  if (state.HandOffIntegers.RunMode != RunMode::PrintOnly) {
    amounts.ProRated = ProRatedSurcharge(state, surcharge, amounts.Premium);
  }
}

}  // namespace

void PolicyTotals(GlSharedState& state, const RatingBuild& build) {
  PremiumSummary& summary = state.PremiumSummary;
  summary.Annual.Sublines = SumSublinePremiums(summary);
  summary.ProRated.Sublines = SumSublineProRated(summary);

  // Starting from zero keeps a second run from counting the miscellaneous lines twice.
  summary.Annual.Miscellaneous = summary.ProRated.Miscellaneous = 0;
  for (int line = build.Surcharge ? SurchargeLine + 1 : 0; line < MiscCoverageCount; ++line) {
    AddMiscCoverage(summary, state.MiscAmounts[line]);
  }
  if (build.Surcharge) {
    GuarantySurcharge(state, *build.Surcharge);
    AddMiscCoverage(summary, state.MiscAmounts[SurchargeLine]);
  }

  summary.Annual.Total = Sum(summary.Annual);
  summary.ProRated.Total = Sum(summary.ProRated);
  state.PolicyIntegers.HasCombinedMinimum = summary.TableListedMinimum[Subline::Premises] > 0 ? YesNo::Yes : YesNo::No;
}

float PolicyPremiumOther(const PremiumTotals& totals) { return totals.Other + totals.Miscellaneous; }

void HeaderCodes(GlCoverage& coverage) {
  PolicyIntegers& policy = coverage.PolicyIntegers;
  // A rating basis other than these two leaves the coverage code unchanged. Claims-made gets 4
  // without a retro date and 1 with one.
  if (policy.RatingBasis == RatingBasis::Occurrence) policy.CoverageCode = 3;
  if (policy.RatingBasis == RatingBasis::ClaimsMade)
    policy.CoverageCode = coverage.PolicyTexts.RetroDate.Empty() ? 4 : 1;
  policy.LimitsId = policy.LimitForm == LimitForm::Single ? 1 : 3;
  // Both factors must be exactly 1 for the policy to count as unmodified.
  const bool unmodified = coverage.RmfFactors[rmf::Experience] == 1 && coverage.RmfFactors[rmf::Schedule] == 1;
  policy.ModificationCode = unmodified ? 9 : 1;
}

// At a rate of 0.02 in cents, a base of 1234 gives 24.68; at 0.0033 in whole dollars, a base of
// 10000 gives 33.
float SurchargeAmount(const Surcharge& surcharge, const PremiumTotals& base) {
  const float amount = Sum(base) * surcharge.Rate;
  return surcharge.InCents ? Round2(amount) : RoundWhole(amount);
}

// The sign comes from amount less prior alone, as the factor is taken without its sign. In cents,
// 24.68 against a prior 20.00 at a factor of -0.5 gives 2.34. In whole dollars the difference is
// cut to whole dollars before it is multiplied: 33 against 45 at 0.5 gives -6.
float SurchargeProRated(const Surcharge& surcharge, float amount, float prior, float pro_rata_factor) {
  if (surcharge.InCents) return Round2((amount - prior) * std::abs(pro_rata_factor));
  return RoundToWhole(std::trunc(amount - prior) * std::abs(pro_rata_factor));
}

}  // namespace qv::gl
