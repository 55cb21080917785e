#include "experience/gl_plans.h"

#include <algorithm>

#include "common/checked.h"
#include "common/rounding.h"
#include "experience/plan_steps.h"
#include "policystore/plan_layouts.h"

namespace qv::experience {
namespace {

constexpr int RowsPerTable = AllYears.size() * AllSublines.size();

int RowNumber(Year year, Subline subline) { return Index(year) * Length(AllSublines) + Index(subline); }

// 0 while no unit has been chosen.
float ExposureUnitOf(const ExperienceLine& line) { return At(PowerOfTen, ToInt16(line.ExposureUnit)); }

// The standard method lets the current premium stand for every year; the other prices the year's exposure at today's
// average rate. The rate is worked out only for a year that takes a premium, so that a line without such years rates
// to nothing instead of failing on a current exposure it does not need.
float YearPremium(const ExperienceLine& line, Year year, Subline subline) {
  if (!TakesPremium(line, year)) return 0;
  const float premium = line.SublinePremiums[subline];
  if (line.Items.Method == RatingMethod::Standard) return premium;
  const float unit = ExposureUnitOf(line);
  const float rate = Round3(Divide(premium * unit, line.Current.Amounts.Exposure));
  return RoundWhole(Divide(line.Years[year].Policy.Amounts.Exposure, unit) * rate);
}

float ClaimsMadeFactor(const PlanData& plan, const PlanTable& factors, const Stage& policy) {
  constexpr int MatureYear = 5;
  if (policy.Type == PolicyType::Occurrence) return plan.Value(factors, 0);
  // A program year outside 1 to 5 takes the nearest one, never a place in the neighbouring table.
  return plan.Value(factors, 1 + MatureYear - std::clamp<int>(policy.ClaimsMadeYear, 1, MatureYear));
}

DevelopmentRow FactoredRow(const ExperienceLine& line, const PlanData& plan, Year year, Subline subline) {
  // Every method but the standard one is rated at the average rate, and detrended as such, so that an unset method
  // never reads another table as its detrend factors.
  const bool standard = line.Items.Method == RatingMethod::Standard;
  const PlanTable& detrend = standard ? gl_factors::StandardDetrend : gl_factors::AverageRateDetrend;
  return {.Premium = YearPremium(line, year, subline),
          .Paf1 = ClaimsMadeFactor(plan, gl_factors::CurrentPolicy[subline], line.Current),
          .Paf2 = ClaimsMadeFactor(plan, gl_factors::PastPolicy[subline], line.Years[year].Policy),
          .Detrend = plan.Value(detrend, RowNumber(year, subline))};
}

bool IsClaimsMade(const ExperienceLine& line, Year year) {
  return line.Years[year].Policy.Type == PolicyType::ClaimsMade;
}

// A development table made row by row, and the total of its subject column.
RatingResults Tabulate(const auto& make_row) {
  RatingResults results;
  for (const Year year : AllYears) {
    for (const Subline subline : AllSublines) {
      const DevelopmentRow& row = results.YearDevelopmentTable[year][subline] = make_row(year, subline);
      results[RatedPart::AllOther].SubjectTotal += row.Subject;
    }
  }
  return results;
}

void DevelopAll(RatingResults& results) {
  for (auto& year : results.YearDevelopmentTable) {
    for (DevelopmentRow& row : year) Develop(row, results[RatedPart::AllOther]);
  }
}

}  // namespace

RatingResults RateGlLossCostPlan(const ExperienceLine& line, const PlanData& plan) {
  using namespace gl_loss_cost_plan;
  RatingResults results = Tabulate([&](Year year, Subline subline) {
    DevelopmentRow row = FactoredRow(line, plan, year, subline);
    row.Elr = line.LossCostElr;
    row.Subject = RoundWhole(row.Premium * row.Elr * row.Paf1 * row.Paf2 * row.Detrend);
    if (!IsClaimsMade(line, year)) {
      row.Ldf = plan.Value(Development, DevelopmentTableOf(line) * RowsPerTable + RowNumber(year, subline));
    }
    return row;
  });
  ApplyLossCostBand(plan, Bands, results[RatedPart::AllOther]);
  results[RatedPart::PublicAndZone].MaxSingleLoss = results[RatedPart::AllOther].MaxSingleLoss;
  DevelopAll(results);
  return results;
}

RatingResults RateGlPremiumPlan(const ExperienceLine& line, const PlanData& plan) {
  using namespace gl_premium_plan;
  RatingResults results = Tabulate([&](Year year, Subline subline) {
    DevelopmentRow row = FactoredRow(line, plan, year, subline);
    row.Subject = RoundWhole(row.Premium * row.Paf1 * row.Paf2 * row.Detrend);
    // A year of neither type is developed as an occurrence year, not from whatever table lies at its place.
    row.Ldf =
        plan.Value(IsClaimsMade(line, year) ? ClaimsMadeDevelopment : OccurrenceDevelopment, RowNumber(year, subline));
    return row;
  });
  PartResults& part = results[RatedPart::AllOther];
  const int band = ApplyPremiumBand(plan, Bands, part);
  if (band <= LossFree.Last) part.LossFreeFactor = plan.Value(LossFree, band);
  DevelopAll(results);
  return results;
}

RatingResults RateGlIndianaPlan(const ExperienceLine& line, const PlanData& plan) {
  using namespace gl_indiana_plan;
  RatingResults results = Tabulate([&](Year year, Subline subline) {
    const float premium = YearPremium(line, year, subline);
    return DevelopmentRow{.Premium = premium, .Paf1 = 1, .Paf2 = 1, .Detrend = 1, .Subject = RoundWhole(premium)};
  });
  PartResults& part = results[RatedPart::AllOther];
  const int band = FindBand(plan, Bounds, part.SubjectTotal).value_or(0);
  part.Credibility = BandCredibility(band);
  part.ExpectedRatio = plan.Value(Ratio);
  part.MaxSingleLoss = plan.Value(MaxLosses, band);
  if (band == Bounds.Last) part.MaxSingleLoss = RoundWhole(part.MaxSingleLoss * part.SubjectTotal);
  DevelopAll(results);
  return results;
}

}  // namespace qv::experience
