// The records of the installed experience rating plans. See docs/formats/plan-index.md and plan-data.md.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/dates.h"
#include "common/enum_array.h"
#include "common/states.h"
#include "platform/file_system.h"
#include "policystore/plan_data.h"

namespace qv::experience {

// The group of lines that a rating plan serves.
enum class LineCode : std::int16_t { GeneralLiability = 17, Liability = 19, PhysicalDamage = 21 };

enum class Subline { Premises, Products };
inline constexpr std::array AllSublines{Subline::Premises, Subline::Products};
template <typename Value>
using BySubline = EnumArray<Subline, Value, AllSublines.size()>;

// The insurer's own plans are filed as if it were one more state.
inline constexpr std::string_view CompanyCode = "VK";

inline constexpr int PlanKeyWidth = 10;

// The index knows the states, and after them the insurer.
inline constexpr int PlanStateCount = StateCount + 1;
std::vector<std::string> StateNames();
std::vector<std::string> StateCodes();

struct RatingPlanIndexRecord {
  static constexpr int Size = 38;

  std::string State;
  experience::LineCode LineCode{};
  Date Effective;
  std::int16_t DeductibleFactor = 0;  // In thousandths; 0 stands for 1.
  std::string PlanKey;
  std::string PlanId;

  void Layout(auto& record) {
    record.Text(1, 2, State);
    record.Int16(3, LineCode);
    record.Int16(5, Effective.Month);
    record.Int16(7, Effective.Day);
    record.Int16(9, Effective.Year);
    record.Int16(13, DeductibleFactor);
    record.Text(19, PlanKeyWidth, PlanKey);
    record.Text(29, PlanKeyWidth, PlanId);
  }
};

struct PlanFileRecord {
  static constexpr int Size = 1920;

  std::string Key;
  std::string Name;
  std::int16_t MaximumSchedulePercent = 0;
  PlanData Data;

  void Layout(auto& record) {
    record.Text(1, PlanKeyWidth, Key);
    record.Text(11, PlanKeyWidth, Name);
    record.Int16(21, MaximumSchedulePercent);
    record.Text(23, PlanData::Size, Data.Bytes);
  }
};

// The number of each state's first index record, or 0.
using PlanIndexHeader = std::array<std::int16_t, PlanStateCount>;

PlanIndexHeader ReadStateTable(const File& index);

// The index serves every edition of the program, so its name has no edition's digits.
std::string SharedIndexName(std::string_view listed_name);

// For the installer: the whole index, with the state table. A state's records keep their order.
std::string EncodePlanIndex(const std::vector<RatingPlanIndexRecord>& records);

}  // namespace qv::experience
