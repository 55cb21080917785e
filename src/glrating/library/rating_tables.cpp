/*
 * Stores small integer tables in one shared pool and reads them back by table, column and row. Add
 * writes a table's rows below those already used and notes its width and first row in the
 * descriptor rows, from which StepTableValue and ColumnCount later find it.
 */
#include "glrating/library/rating_tables.h"

#include <algorithm>

#include "common/checked.h"

namespace qv::gl {
namespace {

// The pool's first rows describe the tables, each in the column that LimitStepIndex gives it.
constexpr int LastColumnRow = 0;
constexpr int ColumnOffsetRow = 6;
constexpr int RowOffsetRow = 7;
constexpr int FirstTableRow = 8;

constexpr int Place(int row, int column) { return StepTables::PoolWidth * row + column; }

}  // namespace

int StepTables::StepTableValue(int table, int column, int row) const {
  const int base = LimitStepIndex[table];
  const int first_row = LimitStepValues[Place(RowOffsetRow, base)];
  // Add does not set the column offset, so a table that it placed starts at column 0.
  const int first_column = LimitStepValues[Place(ColumnOffsetRow, base)];
  return LimitStepValues[Place(first_row + row, first_column + column)];
}

int StepTables::ColumnCount(int table) const {
  return LimitStepValues[Place(LastColumnRow, LimitStepIndex[table])] + 1;
}

void StepTables::Add(int table, const std::vector<std::vector<int>>& rows) {
  const auto put = [this](int row, int column, int value) {
    if (column >= PoolWidth) throw RunError(ErrorNumber::OutOfRange);
    LimitStepValues[Place(row, column)] = ToInt16(static_cast<float>(value));
  };
  // Taken before the loop moves RowsUsed: after a first table of 3 rows at 8 to 10, the next
  // starts at 11.
  const int first_row = FirstTableRow + RowsUsed;
  int columns = 0;
  for (const std::vector<int>& values : rows) {
    for (int column = 0; column < Length(values); ++column) put(FirstTableRow + RowsUsed, column, At(values, column));
    columns = std::max(columns, Length(values));
    ++RowsUsed;
  }
  LimitStepIndex[table] = static_cast<std::int16_t>(table);
  put(LastColumnRow, table, columns - 1);
  put(RowOffsetRow, table, first_row);
}

}  // namespace qv::gl
