#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/flag_word.h"
#include "experience/lines.h"

namespace qv::experience {

enum class RatingProcedure : std::int16_t { None = 0, Experience, Schedule, Both };
enum class RatingMethod : std::int16_t { None = 0, Standard, PresentAverageRate };
enum class PolicyType : std::int16_t { None = 0, Occurrence, ClaimsMade };
enum class YesOrNo : std::int16_t { Unanswered = 0, Yes, No };

constexpr bool RatesExperience(RatingProcedure procedure) {
  return procedure == RatingProcedure::Experience || procedure == RatingProcedure::Both;
}
constexpr bool RatesSchedule(RatingProcedure procedure) {
  return procedure == RatingProcedure::Schedule || procedure == RatingProcedure::Both;
}

// What a schedule credit or debit can be given for. Each line's schedule uses some of these.
enum class Characteristic {
  LocationInside,
  LocationOutside,
  Premises,
  Equipment,
  Classification,
  Employees,
  MedicalFacilities,
  SafetyProgram,
  Training,
  Supervision,
  LaborRelations,
  AccidentInvestigation,
  EquipmentCondition,
  Recommendations,
  Management,
  SafetyOrganization,
  Dispersion,
};
template <typename Value>
using ByCharacteristic = EnumArray<Characteristic, Value, Index(Characteristic::Dispersion) + 1>;

// The choices that hold for a line as a whole.
struct LineItems {
  RatingProcedure Procedure = RatingProcedure::None;
  RatingMethod Method = RatingMethod::None;
  std::int16_t DevelopmentTable = 0;                  // 0 for losses valued at 18/30/42 months, up to 3 for 27/39/51.
  ByCharacteristic<std::int16_t> SchedulePercents{};  // A credit is positive.
  std::int16_t ScheduleTotal = 0;

  bool operator==(const LineItems&) const = default;
};

struct Deductible {
  std::int16_t Type = 0;
  float Amount = 0;

  bool Applies() const { return Type > 1; }
  bool operator==(const Deductible&) const = default;
};

// The amounts of one policy period. A line uses only its own.
struct LineAmounts {
  float Exposure = 0;                      // General liability.
  BySubline<Deductible> Deductibles{};     // General liability.
  ByRisk<ByPremiumRow<float>> Premiums{};  // Automobile and garage liability.
  ByRisk<float> SubjectPremiums{};         // Physical damage.

  bool operator==(const LineAmounts&) const = default;
};

inline constexpr int DateWidth = 8;

// One policy period: the current policy, the prior one or an experience year.
struct Stage {
  std::string Date = std::string(DateWidth, ' ');  // Of inception, mm/dd/yy.
  PolicyType Type = PolicyType::None;
  std::int16_t ClaimsMadeYear = 0;
  LineAmounts Amounts;

  bool operator==(const Stage&) const = default;
};

// A physical damage loss is all indemnity.
struct Loss {
  float Indemnity = 0;
  float Expense = 0;

  bool operator==(const Loss&) const = default;
};

struct LossTable {
  std::array<Loss, MostLosses> Losses{};
  Loss Total;

  // Losses are numbered from 1.
  Loss& operator[](int number) { return Losses.at(static_cast<std::size_t>(number - 1)); }
  const Loss& operator[](int number) const { return Losses.at(static_cast<std::size_t>(number - 1)); }
  bool operator==(const LossTable&) const = default;
};

struct ExperienceYear {
  Stage Policy;
  YesOrNo AdjustedToBasicLimits = YesOrNo::Unanswered;
  YesOrNo AdjustedToMaxSingleLoss = YesOrNo::Unanswered;
  std::int16_t Spare = 0;
  ByRisk<LossTable> LossTables{};

  bool operator==(const ExperienceYear&) const = default;
};

// All that is kept of one line of a policy.
struct ExperienceLine {
  LineItems Items;
  Stage Current;
  Stage Prior;
  ByYear<ExperienceYear> Years{};
  FlagWord YearsInUse;

  float LossCostElr = 0;          // The expected loss ratio for loss cost states; 0 when none was entered.
  bool LossCostElrGiven = false;  // As of the last load or save.

  float ExposureUnit = 0;               // General liability: an index into PowerOfTen.
  BySubline<float> SublinePremiums{};   // General liability, current policy.
  ByPremiumRow<float> SparePremiums{};  // Garage liability: room in the file that no premium uses.

  bool InUse(Year year) const { return TestBit(YearsInUse, Index(year)); }
  bool operator==(const ExperienceLine&) const = default;
};

using Experience = ByLine<ExperienceLine>;

// Empties every year that is not marked as in use.
void ClearYearsNotInUse(ExperienceLine& line);

// Moves every stage one period back; the oldest year falls away. The current stage stays as it is.
void RenewExperience(ExperienceLine& line);

// The same, but the new current policy starts with nothing but the old one's type.
void RenewGlExperience(ExperienceLine& line);

// Moves the marks one year back. The latest year stays unmarked until its losses have been entered.
void ShiftYearsInUse(FlagWord& years);

// The number of the last loss with an amount, or 1 when there is none.
int FindLastLoss(const LossTable& table, int capacity);

}  // namespace qv::experience
