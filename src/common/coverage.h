#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "common/enum_array.h"

namespace qv {

// A row of the coverage table, which is also the line number in the revision list and the hand-off file.
enum class Coverage : std::int16_t {
  PolicyLevel = 0,  // package modification factors and deviations
  Property = 1,
  TimeElement = 2,
  BuildersRisk = 3,
  InlandMarine = 4,
  Crime = 5,
  Glass = 6,
  GeneralLiability = 7,
  CommercialAuto = 8,
  WorkersCompensation = 9,
  Garage = 10,
  Spare = 11,  // stored and walked over with the others, but no line of business
};

inline constexpr int CoverageRowCount = 12;

template <typename T>
using ByCoverage = EnumArray<Coverage, T, CoverageRowCount>;

inline constexpr auto AllCoverageRows = EnumRange<Coverage::PolicyLevel, Coverage::Spare>;
inline constexpr auto RatedCoverageRows = EnumRange<Coverage::Property, Coverage::Spare>;

// The three lines that one program rates together.
inline constexpr auto PropertyFamily = EnumRange<Coverage::Property, Coverage::BuildersRisk>;

constexpr int RowNumber(Coverage coverage) { return static_cast<int>(coverage); }

// The coverage of a row number that came from a file; none when the table has no such row.
constexpr std::optional<Coverage> CoverageOfRow(int row) {
  if (row < 0 || row >= CoverageRowCount) return std::nullopt;
  return static_cast<Coverage>(row);
}

constexpr bool IsPropertyFamily(Coverage coverage) {
  return coverage >= Coverage::Property && coverage <= Coverage::BuildersRisk;
}

// The two lines that may be rated with a facility revision in place of the bureau's.
constexpr bool HasFacilityRevisions(Coverage coverage) {
  return coverage == Coverage::CommercialAuto || coverage == Coverage::Garage;
}

constexpr std::string_view CoverageName(Coverage coverage) {
  constexpr ByCoverage<std::string_view> Names{{"PMF/Deviations", "Property", "Time Element", "Builders' Risk",
                                                "Inland Marine", "Crime", "Glass", "General Liability",
                                                "Commercial Auto", "Workers' Compensation", "Garage", ""}};
  return Names[coverage];
}

}  // namespace qv
