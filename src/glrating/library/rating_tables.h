// The installed figures that a state's revision rates with. The set-up program fills them; nothing else changes them.
#pragma once

#include <cstdint>
#include <vector>

#include "common/enum_array.h"
#include "common/fixed_text.h"
#include "common/flag_word.h"
#include "policystore/gl_coverage.h"

namespace qv::gl {

// Small two-dimensional tables of integers, laid side by side in one pool.
//
//   1-3, 4-6    increased limits factors in hundredths for premises and for products, by limit level. The row is the
//               first amount's position less 1; column 2 x the second amount's position holds the factor and the next
//               column the limit code. Column 0 of row 0 is the level's minimum premium.
//   7-9, 10-12  deductibles for premises and for products, by kind. A column holds tens of dollars, the code and three
//               factors in thousandths.
//   14, 15      split limit weights in hundredths for premises and for products. A column is a form code and holds the
//               two groups' weights and a constant.
//   others      lists of limits: column 1 first amounts, column 0 second amounts, row 0 their counts.
struct StepTables {
  static constexpr int PoolWidth = 101;
  static constexpr int PoolRows = 160;

  Table<std::int16_t, 32> LimitStepIndex{};
  Table<std::int16_t, PoolWidth * PoolRows> LimitStepValues{};
  std::int16_t RowsUsed = 0;

  int StepTableValue(int table, int column, int row) const;
  int ColumnCount(int table) const;

  // Places a table, given row by row, below those added before it.
  void Add(int table, const std::vector<std::vector<int>>& rows);
};

// The size of one table of a rate file.
struct RateTableShape {
  std::int16_t Entries = 0;
  std::int16_t Columns = 0;
};

// The classes with a special combined minimum premium.
struct ClassFactorTable {
  struct Row {
    float ClassCode = 0;
    float Thousandths = 0;
  };

  std::int16_t Count = 0;
  Table<Row, 30, 1> Rows{};
};

struct TerritoryPickText {
  FixedText<3> Code;
  FixedText<60> Name;
  FixedText<60> Detail;
  std::int16_t RateColumn = 0;  // from 1
};

struct TerritoryPickRange {
  std::int16_t FirstRow = 0;
  std::int16_t RowCount = 0;
};

struct PremiumBaseFactorRecord {
  std::int32_t Effective = 0;  // year x 100 + month
  float FirstFactor = 0;
  float SecondFactor = 0;
};

struct PremiumBaseFactorTable {
  std::int16_t Count = 0;
  Table<PremiumBaseFactorRecord, 24> Entries{};  // in ascending order of date
};

// Where the factor of the transition bounds goes; the further factor takes the other adjustment.
enum class BoundFactorItem : std::int16_t { PremiumAdjustment = 0, RateAdjustment = 1 };

// What a line without exposure is charged as its minimum premium.
enum class ZeroExposureMinimum : std::int16_t { Charged = 1, Nothing = 2 };

struct RatingTables {
  StepTables Steps;
  Table<RateTableShape, 7> RateColumnTable{};              // 0-2 rates by subline, 3-5 rate types 2 to 4
  Table<Table<std::int16_t, 3>, 6, 1> YearsFactorTable{};  // thousandths, by maturity year and kind
  Table<Table<float, 4, 1>, 7> BasisFactorTable{};         // rows 0-2 occurrence, 3-5 claims made, by subline
  gl::ClassFactorTable ClassFactorTable;
  gl::PremiumBaseFactorTable PremiumBaseFactorTable;

  Table<TerritoryPickText, 31> TerritoryPickTexts{};
  BySubline<TerritoryPickRange> TerritoryPickRanges{};

  // Three classes are rated by city territory instead.
  Table<float, 3, 1> TerritoryClasses{};
  Table<std::int16_t, 100, 1> TerritoryList{};         // ascending
  Table<Table<float, 100, 1>, 3, 1> TerritoryRates{};  // by position in the two tables above
  std::int16_t TerritoryCount = 0;

  std::int16_t BasisFactorColumn = 0;  // 1 to 4
  bool BasisFactorInRmf = false;       // the basis factor is one of the RmfFactors, and 1 in the chain
  Flags<Subline> Factor4SublineBits;   // where it also applies to lines without a published rate
  Flags<Subline> Factor4MinimumBits;   // where it applies to minimum premiums
  BoundFactorItem Factor8Selector{};
  ZeroExposureMinimum ZeroExposureSwitch{};
  bool RoundRateSwitch = false;   // a reduced rate is rounded
  bool ReductionSwitch = false;   // rates other than those of products are reduced by half of one per cent
  bool ThirdChainSwitch = false;  // the second premium of owners and contractors lines is computed and kept
};

}  // namespace qv::gl
