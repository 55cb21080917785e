#include "policystore/fire_line_file.h"

#include "common/layout.h"
#include "common/revision_records.h"

namespace qv {

void CopySummaryAmounts(const PremiumSlots& from, PremiumSlots& to) {
  for (const Slot slot : NumberedSummarySlots) to[slot] = from[slot];
  for (const Slot slot : EarthquakeSlots) to[slot] = from[slot];
}

std::string FireLinePath(std::string_view policy_drive, std::string_view storage_id) {
  return std::string(policy_drive) + "FGN" + std::string(storage_id);
}

std::vector<StateSummaryRecord> ReadStateSummaries(const FileSystem& files, std::string_view policy_drive,
                                                   std::string_view storage_id) {
  const std::string path = FireLinePath(policy_drive, storage_id);
  if (!files.Exists(path)) return {};
  const File file = files.Open(path, OpenMode::Read);
  std::vector<StateSummaryRecord> states;
  for (int number = FirstFireStateRecord; number <= file.RecordCount(FireRecordSize); ++number) {
    auto record = ReadRecord<StateSummaryRecord>(file, number);
    if (record.Type == FireRecordType::StateSummary && record.StateCode != MultiStateFamily) {
      states.push_back(std::move(record));
    }
  }
  return states;
}

}  // namespace qv
