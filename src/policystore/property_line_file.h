// What the suite reads of a state's property line file "P" + state code + storage ID, which the state's property
// program writes. See docs/formats/property-line-file.md.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/checked.h"
#include "common/flag_word.h"
#include "platform/file_system.h"
#include "policystore/fire_line_file.h"

namespace qv {

inline constexpr int PropertyRecordSize = 896;

enum class PropertyRecordType : std::int16_t { Header = 16000, Blankets = 16200, ValueReporting = 16210 };

// The rows of a blanket table. The five time element types lie between contents and value reporting.
enum class BlanketRow { Building = 0, Contents = 1, FirstTimeElement = 2, LastTimeElement = 6, ValueReporting = 7 };

struct PropertyHeaderRecord {
  static constexpr int Size = PropertyRecordSize;

  std::string StorageId;
  std::string StateCode;
  std::int16_t BlanketProcedure = 0;
  Flags<BlanketRow> BlanketedRows;
  FlagWord TimeElementTypes;  // bit t for type t
  std::int16_t TimeElementMethod = 0;

  void Layout(auto& record) {
    std::string letter = "P";
    record.Constant(1, PropertyRecordType::Header);
    record.Text(3, 1, letter);
    record.Text(4, 2, StateCode);
    record.Text(6, 8, StorageId);
    record.Constant(14, PropertyRecordSize);
    record.Int16(335, BlanketProcedure);
    record.Flags(345, BlanketedRows);
    record.Flags(353, TimeElementTypes);
    record.Int16(377, TimeElementMethod);
  }
};

// One state's blankets, or those over all states.
struct BlanketTable {
  std::array<BlanketCells, BlanketRowCount> Rows{};
  std::array<FlagWord, BlanketRowCount> RowFlags;  // how each row is valued and covered
};

// All rows but the last.
struct PropertyBlanketsRecord {
  static constexpr int Size = PropertyRecordSize;

  BlanketTable& Table;

  void Layout(auto& record) {
    record.Constant(1, PropertyRecordType::Blankets);
    for (int row = 0; row < BlanketRowCount - 1; ++row) {
      record.Flags(5 + 22 * row, At(Table.RowFlags, row));
      for (int at = 24 * row; BlanketCell & cell : At(Table.Rows, row)) {
        record.Single(325 + at, cell.Premium);
        record.Single(493 + at, cell.Limit);
        record.Single(661 + at, cell.Rate);
        at += 4;
      }
    }
  }
};

// The last row.
struct ValueReportingRecord {
  static constexpr int Size = PropertyRecordSize;

  BlanketTable& Table;

  void Layout(auto& record) {
    record.Constant(1, PropertyRecordType::ValueReporting);
    record.Flags(5, Table.RowFlags.back());
    for (int at = 0; BlanketCell & cell : Table.Rows.back()) {
      record.Single(89 + at, cell.Premium);
      record.Single(113 + at, cell.Limit);
      record.Single(137 + at, cell.Rate);
      at += 4;
    }
  }
};

struct PropertyLine {
  PropertyHeaderRecord Header;
  BlanketTable Blankets;
};

std::string PropertyLinePath(std::string_view policy_drive, std::string_view state_code, std::string_view storage_id);

// A missing file has no blankets. Of several records of a type the last one counts.
PropertyLine ReadPropertyLine(const FileSystem& files, std::string_view path);

}  // namespace qv
