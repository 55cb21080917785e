#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "common/coverage.h"
#include "common/enum_array.h"
#include "policystore/plan_records.h"

namespace qv::experience {

enum class Line : std::int16_t { None = 0, GeneralLiability, AutoLiability, AutoPd, GarageLiability, GaragePd };
inline constexpr std::array AllLines{Line::GeneralLiability, Line::AutoLiability, Line::AutoPd, Line::GarageLiability,
                                     Line::GaragePd};
template <typename Value>
using ByLine = EnumArray<Line, Value, AllLines.size(), 1>;

// The kinds of risk whose premiums and losses are kept apart.
enum class Risk { AllOther, Zone, Public };
template <typename Value>
using ByRisk = EnumArray<Risk, Value, 3>;

enum class PremiumRow { Pip, NoFault, OtherStates };
inline constexpr std::array AllPremiumRows{PremiumRow::Pip, PremiumRow::NoFault, PremiumRow::OtherStates};
template <typename Value>
using ByPremiumRow = EnumArray<PremiumRow, Value, AllPremiumRows.size()>;

enum class Year { Latest, SecondLatest, ThirdLatest };
inline constexpr std::array AllYears{Year::Latest, Year::SecondLatest, Year::ThirdLatest};
template <typename Value>
using ByYear = EnumArray<Year, Value, AllYears.size()>;

constexpr std::string_view YearLabel(Year year) {
  return ByYear<std::string_view>{{"Latest", "Second Latest", "Third Latest"}}[year];
}

// The place of a year, row or subline in a table, counted from 0.
template <typename Key>
constexpr int Index(Key key) {
  return static_cast<int>(key);
}

inline constexpr int MostLosses = 120;

// What tells one line from another.
struct LineTraits {
  std::string_view Name;
  experience::LineCode LineCode;
  Coverage CoverageRow;
  std::span<const Risk> Risks;  // In the order in which their losses are entered.
  int LossesPerYear;            // For each kind of risk.

  bool IsGarage() const { return CoverageRow == Coverage::Garage; }
  // Liability losses have an expense beside the indemnity, and are subject to the basic limit.
  bool IsLiability() const { return LineCode != experience::LineCode::PhysicalDamage; }
};

const LineTraits& TraitsOf(Line line);

inline constexpr std::string_view NewYork = "NY";
inline constexpr std::string_view Indiana = "IN";

}  // namespace qv::experience
