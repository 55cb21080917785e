#pragma once

#include <string_view>

#include "experience/experience_line.h"
#include "experience/lines.h"

namespace qv::experience {

// The parts of a line that get a modification each. Lines with one kind of risk have only the first.
enum class RatedPart {
  AllOther,
  PublicAndZone,  // In New York zone risks only; for physical damage the public risks.
  Public,         // New York automobile liability.
};
inline constexpr std::array AllParts{RatedPart::AllOther, RatedPart::PublicAndZone, RatedPart::Public};
template <typename Value>
using ByPart = EnumArray<RatedPart, Value, AllParts.size()>;

// One line of a development table, left to right. A plan fills the columns that it uses.
struct DevelopmentRow {
  float Premium = 0;
  float Elr = 0;
  float Paf1 = 0;  // Premium adjustment for the current policy's type.
  float Paf2 = 0;  // The same for the experience year's.
  float Detrend = 0;
  float Subject = 0;
  float ExpectedRatio = 0;
  float Ldf = 0;
  float Ultimate = 0;
};

struct PartResults {
  float SubjectTotal = 0;
  float Credibility = 0;
  float ExpectedRatio = 0;
  float MaxSingleLoss = 0;
  float UltimateTotal = 0;
  float LossFreeFactor = 0;
  ByYear<float> YearLossTotals{};
  float LimitedLosses = 0;
  float ActualLossRatio = 0;
  float ExperienceMod = 0;  // Positive is a credit, but under a loss cost plan a debit.
  ByYear<ByPremiumRow<DevelopmentRow>> PartDevelopmentTable{};
};

// What rating one line in one state comes to. Nothing of it is stored.
struct RatingResults {
  ByPart<PartResults> Parts{};
  ByYear<BySubline<DevelopmentRow>> YearDevelopmentTable{};
  float ScheduleMod = 0;  // Positive is a credit.

  PartResults& operator[](RatedPart part) { return Parts[part]; }
  const PartResults& operator[](RatedPart part) const { return Parts[part]; }

  // Lines without sublines have one row a year.
  DevelopmentRow& YearRow(Year year) { return YearDevelopmentTable[year][Subline::Premises]; }
  const DevelopmentRow& YearRow(Year year) const { return YearDevelopmentTable[year][Subline::Premises]; }
};

// What is being rated.
struct RatingCase {
  experience::Line Line;
  const ExperienceLine& Data;
  std::string_view State;

  bool InNewYork() const { return State == NewYork; }
};

}  // namespace qv::experience
