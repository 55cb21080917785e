/*
 * Adds up each year's losses, cut to the basic limit and the maximum single loss where the year
 * still needs it, and stores them by rated part. A table picks the function for the line of
 * business; that function names the groups of risks, and TotalYears does the summing for all of
 * them. The caps are read from the results, so the rating plan has to fill those in first.
 */
#include "experience/limited_losses.h"

#include <algorithm>
#include <initializer_list>

namespace qv::experience {
namespace {

constexpr float BasicLimit = 25'000;

// Where the losses of one kind of risk are counted, and whose maximum single loss caps them.
struct LossGroup {
  experience::Risk Risk;
  RatedPart CountedIn;
  RatedPart CappedBy;
};
constexpr LossGroup AllOthers{Risk::AllOther, RatedPart::AllOther, RatedPart::AllOther};

enum class BasicLimitCap { Applies, None };

BasicLimitCap UnlessCompanyPlan(const RatingCase& rated) {
  return rated.State == CompanyCode ? BasicLimitCap::None : BasicLimitCap::Applies;
}

float LimitedLoss(const Loss& loss, const ExperienceYear& year, BasicLimitCap cap, float max_single_loss) {
  // The basic limit cuts the indemnity alone, while the maximum single loss caps indemnity and
  // expense together. Indemnity of 40,000 with expense of 5,000 counts as 30,000, and as 28,000
  // under a maximum of 28,000.
  const bool cut = cap == BasicLimitCap::Applies && year.AdjustedToBasicLimits == YesOrNo::No;
  const float whole = loss.Expense + (cut ? std::min(loss.Indemnity, BasicLimit) : loss.Indemnity);
  return year.AdjustedToMaxSingleLoss == YesOrNo::No ? std::min(whole, max_single_loss) : whole;
}

// Basic limits matter only to liability lines; for the others the maximum single loss decides
// alone.
bool AlreadyLimited(const LineTraits& traits, const ExperienceYear& year) {
  return year.AdjustedToMaxSingleLoss == YesOrNo::Yes &&
         (!traits.IsLiability() || year.AdjustedToBasicLimits == YesOrNo::Yes);
}

void TotalYears(const RatingCase& rated, BasicLimitCap cap, std::initializer_list<LossGroup> groups,
                RatingResults& results) {
  const LineTraits& traits = TraitsOf(rated.Line);
  for (const Year slot : AllYears) {
    const ExperienceYear& year = rated.Data.Years[slot];
    if (AlreadyLimited(traits, year)) {
      for (const LossGroup& group : groups) {
        // The stored total is taken as it is, with no cap, because its losses were limited before
        // they were entered.
        const Loss& total = year.LossTables[group.Risk].Total;
        results[group.CountedIn].YearLossTotals[slot] += total.Indemnity + total.Expense;
      }
      continue;
    }
    // Losses are numbered from 1. Groups counted in the same part add to the same yearly total.
    for (int number = 1; number <= traits.LossesPerYear; ++number) {
      for (const LossGroup& group : groups) {
        results[group.CountedIn].YearLossTotals[slot] +=
            LimitedLoss(year.LossTables[group.Risk][number], year, cap, results[group.CappedBy].MaxSingleLoss);
      }
    }
  }
}

void TotalGlLosses(const RatingCase& rated, RatingResults& results) {
  TotalYears(rated, BasicLimitCap::Applies, {AllOthers}, results);
}

void TotalAutoLiabLosses(const RatingCase& rated, RatingResults& results) {
  const LossGroup zone{Risk::Zone, RatedPart::PublicAndZone, RatedPart::PublicAndZone};
  // New York moves the public losses to a part of their own, but the cap comes from the public
  // part in every state.
  const LossGroup public_rated{Risk::Public, rated.InNewYork() ? RatedPart::Public : RatedPart::PublicAndZone,
                               RatedPart::Public};
  TotalYears(rated, UnlessCompanyPlan(rated), {AllOthers, zone, public_rated}, results);
}

void TotalAutoPdLosses(const RatingCase& rated, RatingResults& results) {
  const LossGroup public_rated{Risk::Public, rated.InNewYork() ? RatedPart::PublicAndZone : RatedPart::AllOther,
                               RatedPart::PublicAndZone};
  TotalYears(rated, BasicLimitCap::None, {AllOthers, public_rated}, results);
}

void TotalGarageLiabLosses(const RatingCase& rated, RatingResults& results) {
  TotalYears(rated, UnlessCompanyPlan(rated), {AllOthers}, results);
}

void TotalGaragePdLosses(const RatingCase& rated, RatingResults& results) {
  TotalYears(rated, BasicLimitCap::None, {AllOthers}, results);
}

}  // namespace

// Call this once for each set of results: the yearly and overall totals are added to, not reset,
// so a second call would count the losses twice.
void TotalLimitedLosses(const RatingCase& rated, RatingResults& results) {
  // The entries have to follow the order of the lines of business, since the line itself is the
  // index.
  constexpr ByLine<void (*)(const RatingCase&, RatingResults&)> TotalLosses{
      {TotalGlLosses, TotalAutoLiabLosses, TotalAutoPdLosses, TotalGarageLiabLosses, TotalGaragePdLosses}};
  TotalLosses[rated.Line](rated, results);
  for (PartResults& part : results.Parts) {
    for (const float total : part.YearLossTotals) part.LimitedLosses += total;
  }
}

}  // namespace qv::experience
