#pragma once

#include <optional>

#include "experience/results.h"
#include "policystore/plan_data.h"
#include "policystore/plan_layouts.h"

// Steps that the plans of several lines have in common.
namespace qv::experience {

// The highest band whose lower bound is below the total; a total equal to a bound does not reach its band.
std::optional<int> FindBand(const PlanData& plan, const PlanTable& bounds, float total);

float BandCredibility(int band);

// Sets the part's credibility, expected ratio and maximum single loss from its subject total, and returns the band.
// A total below every bound is in band 0.
int ApplyPremiumBand(const PlanData& plan, const BandTables& bands, PartResults& part);

// The same for a public plan, whose top band has a maximum single loss that grows with the premium.
void ApplyPublicBand(const PlanData& plan, const BandTables& bands, PartResults& part);

// The same for a loss cost plan, where a total below every bound earns no credibility and no cap on its losses.
void ApplyLossCostBand(const PlanData& plan, const BandTables& bands, PartResults& part);
inline constexpr float NoMaxSingleLoss = 10'000'000;

// Adds the row's expected ultimate losses to the part's.
void Develop(DevelopmentRow& row, PartResults& part);

// Whether the year is rated on a premium; a date of zeros says that there was no policy.
bool TakesPremium(const ExperienceLine& line, Year year);

// The subject loss cost of the automobile and garage lines: the current premium, detrended to each year in use.
void DetrendLossCosts(const ExperienceLine& line, float premium, const PlanData& plan, const PlanTable& detrend,
                      RatingResults& results);

// The line's choice among a plan's four loss development tables.
int DevelopmentTableOf(const ExperienceLine& line);

}  // namespace qv::experience
