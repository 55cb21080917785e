/*
 * Converts the header's state lists to and from state indexes, and scans the fire line file for
 * records by type. ReadStateSummaries takes its record numbers from FireRecordsOfType, then reads
 * each of those records again in full.
 */
#include "policystore/fire_line_file.h"

#include "common/layout.h"
#include "common/revision_records.h"
#include "common/states.h"
#include "common/text.h"

namespace qv {

void CopySummaryAmounts(const PremiumSlots& from, PremiumSlots& to) {
  for (const Slot slot : NumberedSummarySlots) to[slot] = from[slot];
  for (const Slot slot : EarthquakeSlots) to[slot] = from[slot];
}

std::vector<int> ParseStateList(std::string_view codes) {
  std::vector<int> states;
  // Codes take two characters each, and the first blank pair ends the list: "NYCA  TX" gives New
  // York and California only.
  for (int at = 1; !IsBlank(Mid(codes, at, 2)); at += 2) {
    const std::optional<int> state = FindState(Mid(codes, at, 2));
    // Dropped codes leave no gap, so StateListText can return a shorter list than was parsed.
    if (state && state != MultiStateIndex) states.push_back(*state);
  }
  return states;
}

std::string StateListText(const std::vector<int>& states) {
  std::string codes;
  for (const int state : states) codes += StateAt(state).PostalCode;
  return codes;
}

std::string FireLinePath(std::string_view policy_drive, std::string_view storage_id) {
  return std::string(policy_drive) + "FGN" + std::string(storage_id);
}

std::vector<int> FireRecordsOfType(const File& file, FireRecordType type) {
  std::vector<int> numbers;
  // Record numbers count from 1, and the result is in ascending file order.
  for (int number = FirstFireStateRecord, last = file.RecordCount(FireRecordSize); number <= last; ++number) {
    if (FireRecordType{Int16At(file.ReadRecord(number, FireRecordSize), 1)} == type) numbers.push_back(number);
  }
  return numbers;
}

std::vector<StateSummaryRecord> ReadStateSummaries(const FileSystem& files, std::string_view policy_drive,
                                                   std::string_view storage_id) {
  const std::string path = FireLinePath(policy_drive, storage_id);
  if (!files.Exists(path)) return {};
  const File file = files.Open(path, OpenMode::Read);
  std::vector<StateSummaryRecord> states;
  for (const int number : FireRecordsOfType(file, FireRecordType::StateSummary)) {
    auto record = ReadRecord<StateSummaryRecord>(file, number);
    // The scan starts past the totals; this also drops any later summary that carries the
    // multi-state code.
    if (record.StateCode != MultiStateFamily) states.push_back(std::move(record));
  }
  return states;
}

}  // namespace qv
