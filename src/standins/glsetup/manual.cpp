/*
 * Turns two table files, the rating rules and a state's pages, into the tables used for rating.
 * ReadManual is the way in: it takes file names and switches from the settings, has one helper
 * after another fill its own part of the same RatingTables, and then sets the switches that no
 * file decides. The helpers check ranges and order as they read the rows, and many factors are
 * stored as scaled whole numbers. EditionFiles derives the names of an edition's files from the
 * manual's name.
 */
#include "standins/glsetup/manual.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "common/checked.h"
#include "common/number_text.h"

namespace qv::standins {
namespace {

using gl::Subline;
using Grid = std::vector<std::vector<int>>;

constexpr int LimitLevels = 3;
constexpr int MostLimits = 12;
// Stays below 32,767, so an amount still fits in 16 bits.
constexpr int HighestLimit = 32000;

// Where the step tables of a subline begin, and its column in the manual.
struct SublineTables {
  std::string_view Column;
  int IncreasedLimits;
  int Deductibles;
  int SplitWeights;
};
// Limit tables take one number per level, premises 1 to 3 and products 4 to 6. Deductibles take
// one per kind, 7 to 9 and 10 to 12. A fourth level or kind would run into the next group.
constexpr std::array<SublineTables, 2> StepTablesBySubline{{{"premises", 1, 7, 14}, {"products", 4, 10, 15}}};

// Casts without a check, so it suits only values already kept small, such as a city code of at
// most 199.
std::int16_t Short(int value) { return static_cast<std::int16_t>(value); }

// Three factors as whole hundredths or thousandths.
std::vector<int> Scaled(const Row& row, std::string_view column, float highest, float scale) {
  std::vector<int> scaled;
  // At a scale of 100, a factor of 1.25 becomes 125. The highest factor used with that scale is
  // 100, which gives 10,000 and fits in 16 bits.
  for (const float factor : row.Numbers(column, 3, 0, highest)) scaled.push_back(ToInt16(factor * scale));
  return scaled;
}

std::vector<int> DistinctAmounts(const std::vector<Row>& rows, std::string_view column) {
  // The set drops duplicates and sorts, so positions in the result rise with the amount.
  std::set<int> amounts;
  for (const Row& row : rows) {
    amounts.insert(row.Integer(column, 1, HighestLimit));
    // Checked inside the loop, so that the refusal names the row that brings in the thirteenth
    // amount.
    if (Length(amounts) > MostLimits) row.Refuse(column, "may have only " + std::to_string(MostLimits) + " amounts");
  }
  return {amounts.begin(), amounts.end()};
}

// Counted from 1.
int PositionOf(const Row& row, std::string_view column, const std::vector<int>& amounts) {
  return static_cast<int>(std::ranges::find(amounts, row.Integer(column, 1, HighestLimit)) - amounts.begin()) + 1;
}

// The cells start at zero, so a combination without a row in the file stays 0.
Grid EmptyGrid(int rows, int columns) {
  return Grid(static_cast<std::size_t>(rows), std::vector<int>(static_cast<std::size_t>(columns)));
}

// Row 0 holds the counts and the amounts follow from row 1, aggregates in column 0 and occurrences
// in column 1. Aggregates 100 and 300 with occurrence 50 give {2, 1}, {100, 50}, {300, 0}.
Grid LimitLists(const std::vector<int>& occurrences, const std::vector<int>& aggregates) {
  Grid lists = EmptyGrid(MostLimits + 1, 2);
  for (int column = 0; const std::vector<int>* amounts : {&aggregates, &occurrences}) {
    At(lists[0], column) = Length(*amounts);
    for (int position = 1; const int amount : *amounts) At(At(lists, position++), column) = amount;
    ++column;
  }
  return lists;
}

void AddIncreasedLimits(const TableFile& rules, gl::StepTables& steps) {
  const std::vector<Row>& rows = rules.Rows("increased limits", 1, MostLimits * MostLimits);
  const std::vector<int> occurrences = DistinctAmounts(rows, "occurrence");
  const std::vector<int> aggregates = DistinctAmounts(rows, "aggregate");
  steps.Add(LimitListTable, LimitLists(occurrences, aggregates));

  const Row& minimums = rules.Rows("minimum premiums", 1, 1).front();
  for (const SublineTables& subline : StepTablesBySubline) {
    for (int level = 0; level < LimitLevels; ++level) {
      // One row per occurrence limit and 26 columns, a pair for each aggregate position. Pair 0 is
      // no aggregate; its first cell holds the level's minimum premium, in the top row only.
      Grid table = EmptyGrid(Length(occurrences), 2 * (MostLimits + 1));
      table[0][0] = At(minimums.Integers(subline.Column, LimitLevels, 0, 10000), level);
      for (const Row& row : rows) {
        std::vector<int>& factors = At(table, PositionOf(row, "occurrence", occurrences) - 1);
        // Aggregate position 3 has its factor in column 6 and its code in column 7. A second row
        // with the same two limits replaces the first.
        const int column = 2 * PositionOf(row, "aggregate", aggregates);
        At(factors, column) = At(Scaled(row, subline.Column, 100, 100), level);
        At(factors, column + 1) = row.Integer("code", 1, 99);
      }
      steps.Add(subline.IncreasedLimits + level, table);
    }
  }
}

void AppendColumn(Grid& table, const std::vector<int>& column) {
  // The first call gives an empty table its rows, so later columns must have the same length.
  table.resize(column.size());
  for (std::size_t i = 0; i < column.size(); ++i) table[i].push_back(column[i]);
}

void AddDeductibles(const TableFile& rules, gl::StepTables& steps) {
  for (const SublineTables& subline : StepTablesBySubline) {
    std::array<Grid, 3> by_kind;
    for (const Row& row : rules.Rows("deductibles", 3, 36)) {
      const int dollars = row.Integer("dollars", 10, 320'000);
      // Amounts are stored in tens of dollars: 250 becomes 25, and the highest, 320,000, becomes
      // 32,000.
      if (dollars % 10 != 0) row.Refuse("dollars", "must be a multiple of 10");
      const std::vector<int> factors = Scaled(row, subline.Column, 1, 1000);
      AppendColumn(At(by_kind, row.OneOf("covers", {"BI", "PD", "BI/PD"})),
                   {dollars / 10, row.Integer("code", 1, 99), factors[0], factors[1], factors[2]});
    }
    for (int table = subline.Deductibles; const Grid& deductibles : by_kind) {
      // Three rows in the section do not ensure one of each kind, so this is checked separately.
      if (deductibles.empty()) rules.Refuse("[deductibles] must have rows for BI, for PD and for BI/PD");
      steps.Add(table++, deductibles);
    }
  }
}

void AddSplitWeights(const TableFile& rules, gl::StepTables& steps) {
  for (const SublineTables& subline : StepTablesBySubline) {
    Grid weights;
    for (const Row& row : rules.Rows("split limits", gl::FormCodeCount, gl::FormCodeCount)) {
      AppendColumn(weights, Scaled(row, subline.Column, 1, 100));
    }
    steps.Add(subline.SplitWeights, weights);
  }
}

void ReadFactorTables(const TableFile& rules, gl::RatingTables& tables) {
  for (int year = 1; const Row& row : rules.Rows("claims-made years", 5, 5)) {
    // A range of one value: the rows must run from year 1 to 5 in order, and the result is not
    // needed.
    row.Integer("year", year, year);
    for (int kind = 0; const std::string_view column : {"works", "premises", "products"}) {
      tables.YearsFactorTable[year][kind++] = ToInt16(row.Number(column, 0.001F, 10) * 1000);
    }
    ++year;
  }

  tables.BasisFactorColumn = 1;
  for (const Row& row : rules.Rows("form factors", 2, 2)) {
    int line = 3 * row.OneOf("form", {"occurrence", "claims made"});
    for (const std::string_view column : {"premises", "products", "protective"}) {
      tables.BasisFactorTable[line++][tables.BasisFactorColumn] = row.Number(column, 0.001F, 10);
    }
  }

  gl::ClassFactorTable& minimums = tables.ClassFactorTable;
  for (const Row& row : rules.Rows("combined minimums", 0, 29)) {
    // Counting up before the store makes the rows begin at 1. A minimum of 25 dollars is stored as
    // 25,000, and the highest, 16,000,000, is still exact in a float.
    minimums.Rows[++minimums.Count] = {ReadClassCode(row), row.Number("dollars", 1, 16000) * 1000};
  }
}

// Products, and owners and contractors, have one territory each, which the operator is never asked for.
void ReadTerritories(const TableFile& state_pages, gl::RatingTables& tables) {
  std::int16_t count = 0;
  const auto add = [&](int code, const std::string& name, int rate_column) {
    tables.TerritoryPickTexts[++count] = {.Code = ZeroPadded(code, 3), .Name = name, .RateColumn = Short(rate_column)};
  };
  for (const Row& row : state_pages.Rows("territories", 1, 28)) {
    // With three territories, premises have picks 1 to 3 and rate columns 1 to 3. Products then
    // get pick 4 with column 4, and owners and contractors pick 5, which goes back to column 1.
    add(row.Integer("code", 1, 99), row.Name("name", 32), count + 1);
  }
  // Taken before the two "Entire State" entries raise the count.
  const std::int16_t columns = Short(count + 1);
  tables.TerritoryPickRanges[Subline::Premises] = {1, count};
  add(999, "Entire State", columns);
  tables.TerritoryPickRanges[Subline::Products] = {count, 1};
  add(999, "Entire State", 1);
  tables.TerritoryPickRanges[Subline::OwnersContractors] = {count, 1};

  const std::array<int, 6> widths{columns, columns, 2, 2 * columns, 2 * columns, 4 * TransitionYears};
  for (int table = 0; const int width : widths) tables.RateColumnTable[table++].Columns = Short(width);
}

void ReadCityTerritories(const TableFile& state_pages, gl::RatingTables& tables) {
  const std::vector<Row>& classes = state_pages.Rows("city classes", 0, 3);
  for (int position = 1; const Row& row : classes) tables.TerritoryClasses[position++] = ReadClassCode(row);

  int lowest = 100;
  for (const Row& row : state_pages.Rows("city territories", 0, 100)) {
    // The lower bound moves past each code read, so a repeated or falling code is out of range.
    const int code = row.Integer("code", lowest, 199);
    lowest = code + 1;
    tables.TerritoryList[++tables.TerritoryCount] = Short(code);
    // The costs stand in the order of the city classes, one for each class.
    for (int position = 1; const float loss_cost : row.Numbers("loss costs", Length(classes), 0, 10000)) {
      tables.TerritoryRates[position++][tables.TerritoryCount] = loss_cost;
    }
  }
}

void ReadPremiumBaseFactors(const TableFile& state_pages, gl::PremiumBaseFactorTable& table) {
  int latest = 0;
  for (const Row& row : state_pages.Rows("premium base factors", 1, 24)) {
    const Date from = row.Date("from");
    // Year and month make one number, March 1998 being 199803. The day is dropped, so two dates in
    // one month are refused.
    const int month = FullYear(from.Year) * 100 + from.Month;
    if (month <= latest) row.Refuse("from", "must be later than in the row above");
    latest = month;
    table.Entries[table.Count++] = {month, row.Number("first", 0.001F, 100), row.Number("second", 0.001F, 100)};
  }
}

}  // namespace

EditionFiles::EditionFiles(std::string_view manual) {
  // Without a dot, find gives npos and the whole name is kept.
  const std::string name(manual.substr(0, manual.find('.')));
  Classes = name + ".CLS";
  Rates = name + ".RAT";
  ProtectiveRates = name + ".OCP";
  Bounds = name + ".BND";
  TerritoryBounds = name + ".BDT";
}

// A float holds whole numbers exactly up to 16,777,216, so six-digit codes compare without loss.
float ReadClassCode(const Row& row) { return static_cast<float>(row.Integer("code", 10'000, 999'999)); }

Manual ReadManual(const TableFile& rules, const TableFile& state_pages) {
  const Row settings = state_pages.Settings();
  Manual manual{settings.FileName("rating program"), settings.FileName("entry program"), settings.YesOrNo("surcharge")};
  // A reference into the result, so the helpers fill the manual in place.
  gl::RatingTables& tables = manual.Tables;
  AddIncreasedLimits(rules, tables.Steps);
  AddDeductibles(rules, tables.Steps);
  AddSplitWeights(rules, tables.Steps);
  ReadFactorTables(rules, tables);
  ReadTerritories(state_pages, tables);
  ReadCityTerritories(state_pages, tables);
  ReadPremiumBaseFactors(state_pages, tables.PremiumBaseFactorTable);

  // From here on the choices are fixed for all manuals, except the rate reduction, which the
  // state's settings decide.
  tables.Factor4SublineBits = tables.Factor4MinimumBits = Flags<Subline>::All();
  tables.Factor8Selector = gl::BoundFactorItem::RateAdjustment;
  tables.ZeroExposureSwitch = gl::ZeroExposureMinimum::Charged;
  tables.RoundRateSwitch = true;
  tables.ReductionSwitch = settings.YesOrNo("rate reduction");
  tables.ThirdChainSwitch = true;
  return manual;
}

}  // namespace qv::standins
