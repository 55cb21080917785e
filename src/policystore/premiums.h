#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/coverage.h"
#include "common/enum_array.h"

namespace qv {

// The places of a policy's premium amounts.
enum class Slot {
  Total = 0,  // of `CoverageSlots`
  Property = 1,
  TimeElement = 2,
  BuildersRisk = 3,
  InlandMarine = 4,
  Crime = 5,
  Glass = 6,
  GeneralLiability = 7,
  CommercialAuto = 8,
  WorkersCompensation = 9,
  ManuallyRated = 10,
  Garage = 11,
  // Property and time element have six sub-lines each, whose names depend on the rating plan and the state.
  PropertyFirst = 12,
  PropertyOther = 17,
  TimeElementFirst = 18,
  TimeElementOther = 23,
  PremisesOperations = 24,
  Storekeepers = 25,
  Products = 26,
  OwnersContractors = 27,
  Contractual = 28,
  LiabilityOther = 29,
  AllSections = 30,
  PropertyEarthquake = 41,
  TimeElementEarthquake = 42,
  Further = 43,  // an amount that a line program may add; it is printed without a name
  FireFee = 44,  // New York's
};

inline constexpr auto CoverageSlots = EnumRange<Slot::Property, Slot::Garage>;
inline constexpr auto PropertySublines = EnumRange<Slot::PropertyFirst, Slot::PropertyOther>;
inline constexpr auto TimeElementSublines = EnumRange<Slot::TimeElementFirst, Slot::TimeElementOther>;
inline constexpr auto LiabilitySublines = EnumRange<Slot::PremisesOperations, Slot::LiabilityOther>;
inline constexpr auto ExtraSlots = EnumRange<Slot::PropertyEarthquake, Slot::FireFee>;

// One amount a slot: the annual premiums, or a transaction's return or additional premiums (RP/AP).
using PremiumSlots = EnumArray<Slot, float, 45>;

constexpr Slot SlotOf(Coverage coverage) {
  return coverage == Coverage::Garage ? Slot::Garage : static_cast<Slot>(coverage);
}

// Sets the total to the sum of the coverage slots.
constexpr void RecomputeTotal(PremiumSlots& amounts) {
  float total = 0;
  for (const Slot slot : CoverageSlots) total += amounts[slot];
  amounts[Slot::Total] = total;
}

// The coverages that share a minimum premium.
enum class Group {
  Property = 1,  // with time element, builders' risk and glass
  InlandMarine = 2,
  Crime = 3,
  GeneralLiability = 4,
  Automobile = 5,  // with garage
  Garage = 6,      // follows `Automobile`, for the garage program to read
};

// The groups that carry a minimum of their own.
inline constexpr auto MinimumGroups = EnumRange<Group::Property, Group::Automobile>;

// What the current transaction has done to a group.
enum class ChangeStatus : std::int16_t {
  Unset = 0,
  OffPolicy = 1,
  OnPolicy = 2,
  Added = 4,
  Reinstated = 8,
  ChangedAtMinimum = 16,  // changed, but at its minimum with the same adjustment as before
  Changed = 32,
  Cancelled = 64,
};

struct CoverageGroup {
  std::int16_t MinimumPremium = 0;
  float Adjustment = 0;       // what brings the annual premium up to the minimum
  float PriorAdjustment = 0;  // the same, as it stood when the transaction began
  float ProRataFactor = 1;
  float RpApAdjustment = 0;
  ChangeStatus Status = ChangeStatus::Unset;

  void ClearAdjustments() { Adjustment = PriorAdjustment = RpApAdjustment = 0; }

  bool operator==(const CoverageGroup&) const = default;
};

using CoverageGroups = EnumArray<Group, CoverageGroup, 6, 1>;

// A coverage that the operator rated by hand.
struct ManualCoverage {
  static constexpr int NameWidth = 40;

  std::string Name;
  float Annual = 0;
  float RpAp = 0;
  float Section = 0;  // package section 1 to 9, or 0 for none; the coverage part under the Simplified plan
  float Reserved = 0;

  bool operator==(const ManualCoverage&) const = default;
};

using ManualCoverages = std::array<ManualCoverage, 10>;

}  // namespace qv
