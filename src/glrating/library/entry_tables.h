// The figures and names that only the entry program uses. The set-up program fills them.
#pragma once

#include <array>
#include <cstdint>

#include "common/enum_array.h"
#include "common/fixed_text.h"
#include "common/flag_word.h"
#include "policystore/gl_coverage.h"

namespace qv::gl {

// The kinds of premium base. Those up to gross sales are rated by the thousand.
namespace premium_base {
inline constexpr std::int16_t Admissions = 1;
inline constexpr std::int16_t TotalCost = 2;
inline constexpr std::int16_t Area = 3;
inline constexpr std::int16_t Payroll = 4;
inline constexpr std::int16_t GrossSales = 5;
inline constexpr std::int16_t Other = 6;  // the operator says by how many it is rated
inline constexpr std::int16_t Units = 7;
inline constexpr std::int16_t Each = 8;
}  // namespace premium_base

// In thousandths. Equal bounds are only the value to offer.
struct ItemBounds {
  std::int16_t Lower = 0;
  std::int16_t Upper = 0;
};

// What each status becomes.
struct StatusTransitionTable {
  EnumArray<LineStatus, LineStatus, 8> WhenDeleted{};
  EnumArray<LineStatus, LineStatus, 8> WhenChosen{};
};

struct CodeRange {
  float Low = 0;
  float High = 0;
};

struct EntryTables {
  static constexpr int SecondPickColumn = 15;

  Table<Table<float, 16>, 31> OptionFactorTable{};  // by rating option and sub-option
  FlagWord JudgmentFactors;                         // the RmfFactors that modify a line without a published rate
  FlagWord MinimumFactors;                          // and those that modify a minimum premium
  Table<ItemBounds, 11> OptionalItemBounds{};
  gl::StatusTransitionTable StatusTransitionTable;
  Table<CodeRange, FormCodeCount> CodeRanges{};  // by form code

  // Where each line of the territory list's two columns goes, and last the answer to a full list: packed
  // ScreenPositions.
  Table<std::int16_t, 2 * SecondPickColumn + 1> PickPositions{};

  std::array<FixedText<32>, 2> CoverageTitle;  // joined by a blank
  FixedText<48> OptionTitle;
  FixedText<80> CodeListHeading;
  FixedText<16> OtherText;  // ends a list of amounts
  BySubline<ByLimitLevel<FixedText<8>>> LimitFactorNames{};
  bool HidesPremiumBaseName = false;  // when the amount is asked
  bool NumbersCodeList = false;
};

}  // namespace qv::gl
