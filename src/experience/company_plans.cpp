/*
 * Rates a line by tables whose column follows the premium size and whose row follows the loss
 * ratio. Both entry points fill in the premiums and hand over to RateCompanyPlan with their own
 * size bounds and loss limits. There the premium gives the column, the column gives the limit, the
 * limited losses give the ratio, and ratio and column give the modification, so the steps cannot
 * change places.
 */
#include "experience/company_plans.h"

#include <algorithm>
#include <array>
#include <span>

#include "common/rounding.h"
#include "experience/damage_plans.h"
#include "experience/liability_plans.h"
#include "experience/limited_losses.h"
#include "policystore/plan_layouts.h"

namespace qv::experience {
namespace {

using namespace company_plan;

constexpr std::array<float, LiabilityColumns - 1> LiabilitySizes{
    2500,   5000,   7500,   10000,  12500,  15000,  17500,  20000,  22500,  25000,  27500,
    30000,  35000,  40000,  45000,  50000,  60000,  70000,  80000,  90000,  100000, 120000,
    140000, 160000, 180000, 200000, 250000, 300000, 350000, 400000, 450000, 500000};
// One more limit than there are bounds, as a premium above the last bound has a column of its own.
constexpr std::array<float, LiabilityColumns> LiabilityMaxLosses{
    2600, 2800,  3200,  3400,  3700,  4000,  4300,  4500,  4800,  5100,  5400,  5600,  6100,  6600,  7200,  7700, 8500,
    9600, 10700, 11800, 12900, 14600, 16800, 19000, 21200, 23400, 27200, 32700, 38200, 43700, 49200, 54700, 68500};

constexpr std::array<float, DamageColumns - 1> DamageSizes{
    1000,  2000,  3000,  4000,  5000,  6000,   7000,   8000,   9000,   10000,  12500, 15000,
    17500, 20000, 22500, 25000, 27500, 30000,  35000,  40000,  45000,  50000,  55000, 60000,
    65000, 70000, 75000, 80000, 90000, 100000, 110000, 120000, 150000, 200000, 250000};
constexpr std::array<float, DamageColumns> DamageMaxLosses{
    1400, 1500, 1700, 1800, 1900, 2000, 2100, 2200, 2300, 2400, 2600,  2800,  3200,  3400,  3700,  4000,  4300,  4500,
    5000, 5500, 6100, 6600, 7200, 7700, 8300, 8800, 9400, 9900, 10700, 11800, 12000, 14000, 16200, 20600, 26100, 34400};

constexpr std::array<float, CreditBands + DebitBands - 1> LossRatioBounds{
    0.04F, 0.09F, 0.14F, 0.19F, 0.24F, 0.29F, 0.34F, 0.39F, 0.44F, 0.49F, 0.54F, 0.59F, 0.64F,
    0.69F, 0.74F, 0.79F, 0.84F, 0.89F, 0.94F, 0.99F, 1.09F, 1.19F, 1.29F, 1.39F, 1.5F};

// Counts the bounds strictly below the value, so a bound belongs to the column it closes: a
// liability premium of 5000 falls in column 1 with a limit of 2800, and 5001 in column 2 with
// 3200.
int CountBelow(std::span<const float> rising, float value) {
  return static_cast<int>(std::ranges::lower_bound(rising, value) - rising.begin());
}

// The tables lie row by row, one row for a band: with 33 columns, a credit in band 2 and column 4
// is value 2 * 33 + 4 = 70. The debit table starts again at row 0, hence the subtraction, and a
// debit comes back negative.
float CompanyPlanMod(const PlanData& plan, int columns, int column, float loss_ratio) {
  const int band = CountBelow(LossRatioBounds, loss_ratio);
  if (band < CreditBands) return plan.Value(Credits(columns), band * columns + column);
  return -plan.Value(Debits(columns), (band - CreditBands) * columns + column);
}

// The first two parts are rated as one, and the modification goes to the first.
void RateCompanyPlan(const RatingCase& rated, const PlanData& plan, std::span<const float> sizes,
                     std::span<const float> max_losses, RatingResults& results) {
  PartResults& first = results[RatedPart::AllOther];
  const PartResults& second = results[RatedPart::PublicAndZone];
  const float premium = first.SubjectTotal + second.SubjectTotal;
  const int column = CountBelow(sizes, premium);
  // TotalLimitedLosses gets its limits through the results, so they go in first.
  for (PartResults& part : results.Parts) part.MaxSingleLoss = max_losses[static_cast<std::size_t>(column)];
  TotalLimitedLosses(rated, results);
  // Without premium there is no loss ratio to read the table by: the modification stays 0.
  if (premium == 0.0F) return;

  const float losses = first.LimitedLosses + (TraitsOf(rated.Line).IsLiability() ? second.LimitedLosses : 0.0F);
  first.ActualLossRatio = Round3(losses / premium);
  // The band is taken from the rounded ratio, the same one that is left in the results.
  first.ExperienceMod = CompanyPlanMod(plan, static_cast<int>(max_losses.size()), column, first.ActualLossRatio);
}

}  // namespace

RatingResults RateAutoLiabCompanyPlan(const RatingCase& rated, const PlanData& plan) {
  RatingResults results = LiabilityPremiums(rated.Data);
  RateCompanyPlan(rated, plan, LiabilitySizes, LiabilityMaxLosses, results);
  return results;
}

RatingResults RateAutoPdCompanyPlan(const RatingCase& rated, const PlanData& plan) {
  RatingResults results;
  // One premium covers both risks here, and the second part's is not set.
  results[RatedPart::AllOther].SubjectTotal = DamagePremium(rated.Data, {Risk::AllOther, Risk::Public});
  RateCompanyPlan(rated, plan, DamageSizes, DamageMaxLosses, results);
  return results;
}

}  // namespace qv::experience
