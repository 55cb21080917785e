// The fire line file "FGN" + storage ID: a multi-state policy's states, their premiums and the totals. See
// docs/formats/fire-line-file.md.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/coverage.h"
#include "common/flag_word.h"
#include "common/hand_off.h"
#include "platform/file_system.h"
#include "policystore/coverage_table.h"
#include "policystore/premiums.h"

namespace qv {

inline constexpr int FireRecordSize = 512;

// The totals over all states follow the header, and then the states and the blankets in any order.
inline constexpr int FireHeaderNumber = 1;
inline constexpr int FireTotalsRecord = 2;
inline constexpr int FirstFireStateRecord = 3;

enum class FireRecordType : std::int16_t {
  Unused = 0,
  Header = 6000,
  Blanket = 6010,
  ValueReportingBlanket = 6020,
  StateSummary = 6101,
};

// How the states' blankets are to be combined. Each is an item of its menu, or 0 for none.
struct BlanketChoices {
  std::int16_t BlanketProcedure = 0;
  std::int16_t TimeElementBlanketType = 0;
  std::int16_t TimeElementMethod = 0;

  bool Any() const { return BlanketProcedure != 0 || TimeElementBlanketType != 0; }
};

inline constexpr int BlanketRowCount = 8;
inline constexpr int BlanketColumnCount = 6;

struct FireHeaderRecord {
  static constexpr int Size = FireRecordSize;
  static constexpr int StateListWidth = 110;

  FireRecordType Type = FireRecordType::Header;
  std::string FileName;
  std::int16_t RecordLength = FireRecordSize;
  std::int16_t RecordCount = 0;
  std::string Version = "31";
  std::string StateRunList;                 // postal codes, back to back
  std::array<FlagWord, 55> StateLineFlags;  // by state index: a bit for each line on the state
  BlanketChoices Blankets;
  RunMode StartingRunMode = RunMode::None;

  // Written by the multi-state blanket program.
  std::string BlanketStates;
  std::array<FlagWord, BlanketRowCount> BlanketRowFlags;

  void Layout(auto& record) {
    record.Int16(1, Type);
    record.Text(3, 11, FileName);
    record.Int16(14, RecordLength);
    record.Int16(16, RecordCount);
    record.Text(18, 8, Version);
    record.Text(26, StateListWidth, StateRunList);
    for (int at = 136; auto& lines : StateLineFlags) {
      record.Flags(at, lines);
      at += 2;
    }
    record.Text(246, StateListWidth, BlanketStates);
    record.Int16(356, Blankets.BlanketProcedure);
    record.Int16(358, Blankets.TimeElementBlanketType);
    record.Int16(360, Blankets.TimeElementMethod);
    record.Int16(364, StartingRunMode);
    for (int at = 366; auto& flags : BlanketRowFlags) {
      record.Flags(at, flags);
      at += 2;
    }
  }
};

// The amounts that a summary holds; the other slots of its `PremiumSlots` stay 0.
inline constexpr auto NumberedSummarySlots = EnumRange<Slot::Total, Slot::LiabilityOther>;
inline constexpr auto EarthquakeSlots = EnumRange<Slot::PropertyEarthquake, Slot::TimeElementEarthquake>;

// One state of the policy, or the totals over all of them.
struct StateSummaryRecord {
  static constexpr int Size = FireRecordSize;

  FireRecordType Type = FireRecordType::StateSummary;
  std::int16_t InsuranceCode = 0;  // 31 for New York
  PremiumSlots Annual;
  PremiumSlots RpAp;
  CoverageTable Coverages;  // without alternatives
  ByCoverage<std::string> RevisionIds;
  std::string StateCode;
  std::string StateDescription;  // "New York(31)"
  std::int16_t StateNumber = 0;  // the state index + 1; 0 in the totals
  std::string MultiplierName;
  std::int16_t StateMark = 0;  // 2 in a state's record

  void Layout(auto& record) {
    record.Int16(1, Type);
    record.Int16(3, InsuranceCode);
    for (int at = 5; const Slot slot : NumberedSummarySlots) {
      record.Single(at, Annual[slot]);
      record.Single(at + 120, RpAp[slot]);
      at += 4;
    }
    for (const Coverage row : AllCoverageRows) {
      Coverages[row].Layout(record, 245 + RowNumber(row) * CoverageEntry::Size);
    }
    record.Texts(365, 6, RevisionIds);
    record.Text(437, 2, StateCode);
    record.Text(439, 20, StateDescription);
    record.Int16(459, StateNumber);
    record.Text(461, 12, MultiplierName);
    for (int at = 473; const Slot slot : EarthquakeSlots) {
      record.Single(at, Annual[slot]);
      record.Single(at + 8, RpAp[slot]);
      at += 4;
    }
    record.Int16(511, StateMark);
  }
};

// Copies the amounts that a summary holds, and leaves the other slots of `to` alone.
void CopySummaryAmounts(const PremiumSlots& from, PremiumSlots& to);

// A blanket's figures for one cause of loss.
struct BlanketCell {
  float Rate = 0;
  float Premium = 0;
  float Limit = 0;

  BlanketCell& operator+=(const BlanketCell& other) {
    return *this = {Rate + other.Rate, Premium + other.Premium, Limit + other.Limit};
  }
};

using BlanketCells = std::array<BlanketCell, BlanketColumnCount>;

// The blankets over all states. `Blanket` holds building, contents and the five time element types;
// `ValueReportingBlanket` uses the first row only.
struct BlanketRecord {
  static constexpr int Size = FireRecordSize;

  FireRecordType Type = FireRecordType::Blanket;
  std::array<BlanketCells, BlanketRowCount - 1> Rows{};

  void Layout(auto& record) {
    record.Int16(1, Type);
    for (int at = 3; auto& row : Rows) {
      for (auto& cell : row) {
        record.Single(at, cell.Rate);
        record.Single(at + 168, cell.Premium);
        record.Single(at + 336, cell.Limit);
        at += 4;
      }
    }
  }
};

// The header's two lists, as state indexes. A code that is no state's is passed over.
std::vector<int> ParseStateList(std::string_view codes);
std::string StateListText(const std::vector<int>& states);

std::string FireLinePath(std::string_view policy_drive, std::string_view storage_id);

// The numbers of the records of a type that follow the totals.
std::vector<int> FireRecordsOfType(const File& file, FireRecordType type);

// The states of the policy in the order in which they were added, without the totals. A missing file has none.
std::vector<StateSummaryRecord> ReadStateSummaries(const FileSystem& files, std::string_view policy_drive,
                                                   std::string_view storage_id);

}  // namespace qv
