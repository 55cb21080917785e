/*
 * Holds the arithmetic that rating plans share: looking up a band, detrending premiums to past
 * years and developing expected losses. Order matters, since a band is found from the part's
 * finished SubjectTotal, and Develop then reads the ExpectedRatio that the band put in the part.
 */
#include "experience/plan_steps.h"

#include <algorithm>

#include "common/rounding.h"

namespace qv::experience {
namespace {

void ApplyBand(const PlanData& plan, const BandTables& bands, int band, PartResults& part) {
  part.Credibility = BandCredibility(band);
  part.ExpectedRatio = plan.Value(bands.Ratios, band);
  part.MaxSingleLoss = plan.Value(bands.MaxLosses, band);
}

}  // namespace

std::optional<int> FindBand(const PlanData& plan, const PlanTable& bounds, float total) {
  // Searches downward, so the bounds must rise with the band. With bounds of 0, 1000 and 5000, a
  // total of 5000 gives the second band.
  for (int band = bounds.Last; band >= bounds.First; --band) {
    if (plan.Value(bounds, band) < total) return band;
  }
  return std::nullopt;
}

// Band 0 gives 0.01, band 41 gives 0.42, and band 99 or higher gives 1.
float BandCredibility(int band) { return std::min(static_cast<float>(band + 1) / 100.0F, 1.0F); }

int ApplyPremiumBand(const PlanData& plan, const BandTables& bands, PartResults& part) {
  const int band = FindBand(plan, bands.Bounds, part.SubjectTotal).value_or(0);
  ApplyBand(plan, bands, band, part);
  return band;
}

void ApplyPublicBand(const PlanData& plan, const BandTables& bands, PartResults& part) {
  if (ApplyPremiumBand(plan, bands, part) == bands.Bounds.Last) {
    // The top band's table value is per 1000 of subject total: 150 with a total of 400,000 gives
    // 60,000.
    part.MaxSingleLoss = RoundWhole(part.MaxSingleLoss * part.SubjectTotal / 1000.0F);
  }
}

void ApplyLossCostBand(const PlanData& plan, const BandTables& bands, PartResults& part) {
  if (const std::optional<int> band = FindBand(plan, bands.Bounds, part.SubjectTotal)) {
    ApplyBand(plan, bands, *band, part);
  } else {
    // Credibility and expected ratio keep the values the part already had.
    part.MaxSingleLoss = NoMaxSingleLoss;
  }
}

// A subject of 10,000, a ratio of 0.6 and a factor of 0.25 add 1,500. A second call for the same
// row would add it again.
void Develop(DevelopmentRow& row, PartResults& part) {
  row.ExpectedRatio = part.ExpectedRatio;
  row.Ultimate = RoundWhole(row.Subject * row.ExpectedRatio * row.Ldf);
  part.UltimateTotal += row.Ultimate;
}

bool TakesPremium(const ExperienceLine& line, Year year) {
  return line.InUse(year) && line.Years[year].Policy.Date != "00/00/00";
}

void DetrendLossCosts(const ExperienceLine& line, float premium, const PlanData& plan, const PlanTable& detrend,
                      RatingResults& results) {
  for (const Year year : AllYears) {
    if (!line.InUse(year)) continue;
    DevelopmentRow& row = results.YearRow(year);
    // A year in use without a policy still gets a row, with a premium of 0.
    row.Premium = TakesPremium(line, year) ? premium : 0.0F;
    row.Elr = line.LossCostElr;
    row.Detrend = plan.Value(detrend, Index(year));
    row.Subject = RoundWhole(row.Premium * row.Elr * row.Detrend);
    results[RatedPart::AllOther].SubjectTotal += row.Subject;
  }
}

// A damaged choice takes the nearest table that the plan has, not another table's place in the plan data.
int DevelopmentTableOf(const ExperienceLine& line) { return std::clamp<int>(line.Items.DevelopmentTable, 0, 3); }

}  // namespace qv::experience
