/*
 * Rates automobile and garage liability by gathering premiums into parts, finding the band for a
 * part's total and developing its rows with factors from the plan record. The order matters: the
 * subject total has to be complete before a band is sought, and the band's values are set on the
 * part before its rows are developed. The loss cost plan works on one detrended row a year, the
 * others on a row for each year and premium row. Some functions build fresh results, while the two
 * that add a part change the results they are given.
 */
#include "experience/liability_plans.h"

#include <initializer_list>

#include "common/rounding.h"
#include "experience/plan_steps.h"
#include "policystore/plan_layouts.h"

namespace qv::experience {
namespace {

using liability_loss_cost_plan::StateKind;

// A development table holds, for each year, three automobile entries and then three garage entries.
int DevelopmentEntry(const RatingCase& rated, Year year, int column) {
  // A table takes 18 entries and a year 6 of them. Table 1, year index 2, garage and column 1 give
  // 18 + 12 + 3 + 1 = 34.
  return 18 * DevelopmentTableOf(rated.Data) + 6 * Index(year) + (TraitsOf(rated.Line).IsGarage() ? 3 : 0) + column;
}

// The kind picks both the ratio and maximum loss tables and the development column, so moving a
// state to another kind changes all of these together.
StateKind KindOf(std::string_view state) {
  if (state == NewYork) return StateKind::NewYork;
  return state == "FL" || state == "MI" || state == "MN" || state == "HI" ? StateKind::NoFault : StateKind::Other;
}

float CurrentPremium(const ExperienceLine& line) {
  const auto& premiums = line.Current.Amounts.Premiums;
  float total = 0;
  for (const PremiumRow row : AllPremiumRows) total = total + premiums[Risk::Zone][row] + premiums[Risk::AllOther][row];
  for (const float premium : premiums[Risk::Public]) total += premium;
  return total;
}

// A part with the premiums of the given risks in each year in use, and nothing else yet.
PartResults PremiumsOf(const ExperienceLine& line, std::initializer_list<Risk> risks) {
  PartResults part;
  for (const Year year : AllYears) {
    // A year not in use keeps its default rows and adds nothing to the total that decides the
    // band.
    if (!line.InUse(year)) continue;
    for (const PremiumRow premium_row : AllPremiumRows) {
      DevelopmentRow& row = part.PartDevelopmentTable[year][premium_row];
      for (const Risk risk : risks) row.Premium += line.Years[year].Policy.Amounts.Premiums[risk][premium_row];
      row.Subject = row.Premium;
      part.SubjectTotal += row.Subject;
    }
  }
  return part;
}

// The factor is asked for by year and premium row, so a plan may look it up, blend it or return a
// constant.
void DevelopPart(const ExperienceLine& line, PartResults& part, const auto& development_factor) {
  for (const Year year : AllYears) {
    if (!line.InUse(year)) continue;
    for (const PremiumRow premium_row : AllPremiumRows) {
      DevelopmentRow& row = part.PartDevelopmentTable[year][premium_row];
      row.Ldf = development_factor(year, premium_row);
      Develop(row, part);
    }
  }
}

void RatePremiumPart(const RatingCase& rated, const PlanData& plan, const BandTables& bands, PartResults& part) {
  ApplyPremiumBand(plan, bands, part);
  DevelopPart(rated.Data, part, [&](Year year, PremiumRow row) {
    return plan.Value(liability_premium_plan::Development, DevelopmentEntry(rated, year, Index(row)));
  });
}

void RateSplitPart(const ExperienceLine& line, const PlanData& plan, const PlanTable& ratio,
                   const PlanTable& max_losses, PartResults& part) {
  // A total for which no band is found is rated in band 0, unlike in the loss cost plan, which
  // then sets no credibility at all.
  const int band = FindBand(plan, liability_split_plan::Bounds, part.SubjectTotal).value_or(0);
  part.Credibility = BandCredibility(band);
  part.ExpectedRatio = plan.Value(ratio);
  part.MaxSingleLoss = plan.Value(max_losses, band);
  // A factor of 1 leaves these premiums undeveloped.
  DevelopPart(line, part, [](Year, PremiumRow) { return 1.0F; });
}

// Public losses are capped like zone losses unless a public plan says otherwise.
void ShareMaxSingleLoss(RatingResults& results) {
  // Copies the cap as it stands, so the zone part has to be rated before this is called.
  results[RatedPart::Public].MaxSingleLoss = results[RatedPart::PublicAndZone].MaxSingleLoss;
}

}  // namespace

RatingResults RateAutoLiabLossCostPlan(const RatingCase& rated, const PlanData& plan) {
  using namespace liability_loss_cost_plan;
  RatingResults results;
  DetrendLossCosts(rated.Data, CurrentPremium(rated.Data), plan, Detrend, results);

  const StateKind kind = KindOf(rated.State);
  PartResults& part = results[RatedPart::AllOther];
  // Stays in force when no band fits the subject total.
  float max_single_loss = NoMaxSingleLoss;
  if (const std::optional<int> band = FindBand(plan, Bounds, part.SubjectTotal)) {
    const StateTables& tables = States[kind];
    part.Credibility = BandCredibility(*band);
    part.ExpectedRatio = plan.Value(tables.Ratios, *band);
    // The high table takes over after the last band of the first one and is read with the same
    // band number, not one counted anew from 0.
    max_single_loss = plan.Value(*band <= tables.MaxLosses.Last ? tables.MaxLosses : tables.HighMaxLosses, *band);
  }
  // Only the first part is rated here, but zone and public losses are capped by the values of
  // their own parts, so each part needs the figure.
  for (PartResults& each : results.Parts) each.MaxSingleLoss = max_single_loss;

  for (const Year year : AllYears) {
    DevelopmentRow& row = results.YearRow(year);
    row.Ldf = plan.Value(Development, DevelopmentEntry(rated, year, Index(kind)));
    Develop(row, part);
  }
  return results;
}

RatingResults LiabilityPremiums(const ExperienceLine& line) {
  RatingResults results;
  results[RatedPart::AllOther] = PremiumsOf(line, {Risk::AllOther});
  results[RatedPart::PublicAndZone] = PremiumsOf(line, {Risk::Zone, Risk::Public});
  return results;
}

RatingResults RateAutoLiabPremiumPlan(const RatingCase& rated, const PlanData& plan) {
  RatingResults results = LiabilityPremiums(rated.Data);
  // The part is rebuilt before its band is sought, since public premium left in the total could
  // move the zone premium to another band.
  if (rated.InNewYork()) results[RatedPart::PublicAndZone] = PremiumsOf(rated.Data, {Risk::Zone});
  RatePremiumPart(rated, plan, liability_premium_plan::AllOther, results[RatedPart::AllOther]);
  RatePremiumPart(rated, plan, liability_premium_plan::PublicAndZone, results[RatedPart::PublicAndZone]);
  ShareMaxSingleLoss(results);
  return results;
}

RatingResults RateAutoLiabSplitPlan(const RatingCase& rated, const PlanData& plan) {
  using namespace liability_split_plan;
  RatingResults results = LiabilityPremiums(rated.Data);
  RateSplitPart(rated.Data, plan, AllOtherRatio, AllOtherMaxLosses, results[RatedPart::AllOther]);
  RateSplitPart(rated.Data, plan, PublicAndZoneRatio, PublicAndZoneMaxLosses, results[RatedPart::PublicAndZone]);
  ShareMaxSingleLoss(results);
  return results;
}

void RateAutoLiabPartPlan(RatedPart part, const RatingCase& rated, const PlanData& plan, RatingResults& results) {
  // Replaces this one part and leaves the others, so the two parts can be added by separate calls,
  // each with its own plan record.
  results[part] = LiabilityPremiums(rated.Data)[part];
  RatePremiumPart(rated, plan, liability_premium_plan::OnePart, results[part]);
  ShareMaxSingleLoss(results);
}

void RateAutoLiabPublicPart(const ExperienceLine& line, const PlanData& plan, RatingResults& results) {
  using namespace public_liability_plan;
  // The whole public part is replaced, including a cap shared from the zone part. Call this after
  // RateAutoLiabPartPlan, which would otherwise overwrite the public cap.
  PartResults& part = results[RatedPart::Public] = PremiumsOf(line, {Risk::Public});
  ApplyPublicBand(plan, Bands, part);
  DevelopPart(line, part, [&](Year year, PremiumRow row) {
    // Nine entries make a table and three a year: table 1 and year index 2 start at 9 + 6 = 15,
    // and the factors are read from 15 and 17.
    const int first = 9 * DevelopmentTableOf(line) + 3 * Index(year);
    const float factor_a = plan.Value(Development, first);
    const float factor_c = plan.Value(Development, first + 2);
    // Each share is rounded before the two are added. Factors of 1.5 and 1.2 give 1.05 + 0.36 =
    // 1.41.
    return row == PremiumRow::Pip ? factor_a : Round3(factor_a * 0.7F) + Round3(factor_c * 0.3F);
  });
}

}  // namespace qv::experience
