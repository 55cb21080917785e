#pragma once

#include <array>

#include "policystore/plan_data.h"
#include "policystore/plan_records.h"

// Where the tables of each kind of plan lie in its data; see docs/formats/plan-data.md.
namespace qv::experience {

// The two general liability plans with factors start alike.
namespace gl_factors {
// Occurrence, then claims-made years 5 down to 1.
inline constexpr BySubline<PlanTable> CurrentPolicy{
    {{{1, Encoding::Hundredths, 0, 5}, {13, Encoding::Hundredths, 0, 5}}}};
inline constexpr BySubline<PlanTable> PastPolicy{
    {{{25, Encoding::Hundredths, 0, 5}, {37, Encoding::Hundredths, 0, 5}}}};
// By year, then subline.
inline constexpr PlanTable StandardDetrend{49, Encoding::Thousandths, 0, 5};
inline constexpr PlanTable AverageRateDetrend{61, Encoding::Thousandths, 0, 5};
}  // namespace gl_factors

// Lower bounds, and for each band its expected ratio and maximum single loss.
struct BandTables {
  PlanTable Bounds;
  PlanTable Ratios;
  PlanTable MaxLosses;
};

namespace gl_loss_cost_plan {
inline constexpr PlanTable Development{73, Encoding::Thousandths, 0, 23};  // By table choice, year, subline.
inline constexpr BandTables Bands{
    {121, Encoding::Single, 2, 99}, {517, Encoding::Thousandths, 2, 99}, {713, Encoding::Single, 2, 99}};
}  // namespace gl_loss_cost_plan

namespace gl_premium_plan {
inline constexpr PlanTable OccurrenceDevelopment{73, Encoding::Thousandths, 0, 5};  // By year, then subline.
inline constexpr PlanTable ClaimsMadeDevelopment{85, Encoding::Thousandths, 0, 5};
inline constexpr BandTables Bands{
    {97, Encoding::Single, 1, 99}, {497, Encoding::Thousandths, 0, 99}, {697, Encoding::Single, 0, 99}};
inline constexpr PlanTable LossFree{1097, Encoding::Thousandths, 0, 24};
}  // namespace gl_premium_plan

namespace gl_indiana_plan {
inline constexpr PlanTable Bounds{1, Encoding::Single, 1, 74};
inline constexpr PlanTable MaxLosses{301, Encoding::Single, 0, 74};  // The top band's is a share of the premium.
inline constexpr PlanTable Ratio{601, Encoding::Single};
}  // namespace gl_indiana_plan

namespace liability_loss_cost_plan {
inline constexpr PlanTable Detrend{1, Encoding::Thousandths, 0, 2};
// By table choice, year, automobile or garage, kind of state.
inline constexpr PlanTable Development{7, Encoding::Thousandths, 0, 71};
inline constexpr PlanTable Bounds{151, Encoding::Single, 2, 99};

struct StateTables {
  PlanTable Ratios;
  PlanTable MaxLosses;
  PlanTable HighMaxLosses;
};
enum class StateKind { NoFault, Other, NewYork };
inline constexpr EnumArray<StateKind, StateTables, 3> States{{{
    {{547, Encoding::Thousandths, 2, 99}, {1135, Encoding::Tens, 2, 89}, {1311, Encoding::SingleTens, 90, 99}},
    {{743, Encoding::Thousandths, 2, 99}, {1351, Encoding::Tens, 2, 89}, {1527, Encoding::SingleTens, 90, 99}},
    {{939, Encoding::Thousandths, 2, 99}, {1567, Encoding::Tens, 2, 89}, {1743, Encoding::SingleTens, 90, 99}},
}}};
}  // namespace liability_loss_cost_plan

namespace liability_premium_plan {
// By table choice, year, automobile or garage, premium row.
inline constexpr PlanTable Development{1, Encoding::Thousandths, 0, 71};
inline constexpr PlanTable Bounds{145, Encoding::Single, 1, 99};
inline constexpr BandTables AllOther{Bounds, {745, Encoding::Thousandths, 0, 99}, {1345, Encoding::Single, 0, 99}};
inline constexpr BandTables PublicAndZone{Bounds, {545, Encoding::Thousandths, 0, 99}, {945, Encoding::Single, 0, 99}};
// Where each part has a plan record of its own, these follow the bounds instead.
inline constexpr BandTables OnePart{Bounds, {545, Encoding::Thousandths, 0, 99}, {745, Encoding::Single, 0, 99}};
}  // namespace liability_premium_plan

namespace liability_split_plan {
inline constexpr PlanTable PublicAndZoneRatio{1, Encoding::Thousandths};
inline constexpr PlanTable AllOtherRatio{3, Encoding::Thousandths};
inline constexpr PlanTable Bounds{5, Encoding::Single, 1, 99};
inline constexpr PlanTable PublicAndZoneMaxLosses{405, Encoding::Single, 0, 99};
inline constexpr PlanTable AllOtherMaxLosses{805, Encoding::Single, 0, 99};
}  // namespace liability_split_plan

// In both public plans the top band's maximum single loss is a rate for each 1,000 of premium.
namespace public_liability_plan {
inline constexpr PlanTable Development{1, Encoding::Thousandths, 0, 35};  // By table choice, year, factor A to C.
inline constexpr BandTables Bands{
    {73, Encoding::Single, 1, 102}, {485, Encoding::Thousandths, 0, 102}, {691, Encoding::Single, 0, 102}};
}  // namespace public_liability_plan

namespace public_damage_plan {
inline constexpr BandTables Bands{
    {1, Encoding::Single, 1, 101}, {409, Encoding::Thousandths, 0, 101}, {613, Encoding::Single, 0, 101}};
}  // namespace public_damage_plan

namespace damage_loss_cost_plan {
inline constexpr PlanTable Detrend{1, Encoding::Single, 0, 2};
inline constexpr BandTables Bands{
    {13, Encoding::Single, 2, 99}, {409, Encoding::Single, 2, 99}, {801, Encoding::Single, 2, 99}};
}  // namespace damage_loss_cost_plan

namespace damage_premium_plan {
inline constexpr BandTables Bands{
    {1, Encoding::Single, 1, 99}, {401, Encoding::Thousandths, 0, 99}, {601, Encoding::Single, 0, 99}};
inline constexpr PlanTable LossFree{1001, Encoding::Thousandths, 0, 24};  // What is left to pay, not the credit.
}  // namespace damage_premium_plan

// Modifications by loss ratio band, then premium column. The debits are stored as positive numbers.
namespace company_plan {
inline constexpr int CreditBands = 11;
inline constexpr int DebitBands = 15;
inline constexpr int LiabilityColumns = 33;
inline constexpr int DamageColumns = 36;

constexpr PlanTable Credits(int columns) { return {1, Encoding::Hundredths, 0, CreditBands * columns - 1}; }
constexpr PlanTable Debits(int columns) {
  return {1 + 2 * CreditBands * columns, Encoding::Hundredths, 0, DebitBands * columns - 1};
}
}  // namespace company_plan

}  // namespace qv::experience
