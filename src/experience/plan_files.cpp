/*
 * Finds the plan for a state, a line and an inception date in two lookups. FindRevisionEntry names
 * the index and plan files, and the index header says where a state's records begin.
 * FindRatingPlan picks a revision from those records, and the PlanKey it returns can then be given
 * to ReadPlanRecord. PlanLookup holds references to the file system and the PlanFiles, so both
 * must outlive it.
 */
#include "experience/plan_files.h"

#include <algorithm>

#include "common/checked.h"
#include "common/layout.h"
#include "common/revision_records.h"
#include "common/text.h"
#include "experience/statement_line.h"
#include "services/record_scanner.h"

namespace qv::experience {
namespace {

// The header's entries follow the order of StateCodes. An unknown state gives 0, which
// ReadStateRecords takes as no records.
int FirstRecordOf(const PlanIndexHeader& header, std::string_view state) {
  const std::vector<std::string> codes = StateCodes();
  const auto found = std::ranges::find(codes, state);
  return found == codes.end() ? 0 : At(header, found - codes.begin());
}

// Stops at the first record of another state, so a state's records must lie together in the index.
std::vector<RatingPlanIndexRecord> ReadStateRecords(RecordScanner& index, int first, std::string_view state) {
  std::vector<RatingPlanIndexRecord> records;
  for (int number = first; number > 0; ++number) {
    const RecordPage page = index.ReadMatchingRecords(number, 1);
    if (page.Records.empty() || !page.Records.front().starts_with(state)) break;
    records.push_back(Decode<RatingPlanIndexRecord>(page.Records.front()));
  }
  return records;
}

}  // namespace

PlanFiles FindRevisionEntry(const FileSystem& files, const Drives& drives) {
  const std::optional<RevisionRecord> entry = FindFunctionRecord(files, drives.Data, ExperienceFunction);
  if (!entry) return {};
  return {SharedIndexName(entry->Names[NameColumn::PlanIndex]), entry->FileName(NameColumn::PlanFile)};
}

PlanIndexHeader ReadPlanIndexHeader(const FileSystem& files, const Drives& drives, std::string_view index_name) {
  return ReadStateTable(files.Open(drives.Data + std::string(index_name), OpenMode::Random));
}

std::optional<RatingPlanIndexRecord> PlanLookup::FindRatingPlan(std::string_view state, LineCode lines,
                                                                std::string_view inception) const {
  RecordScanner index(files_, drive_ + plans_.PlanIndexName, RatingPlanIndexRecord::Size);
  std::optional<RatingPlanIndexRecord> best;
  int best_day = DateNumber(EarliestDate);
  for (RatingPlanIndexRecord& record : ReadStateRecords(index, FirstRecordOf(plans_.Header, state), state)) {
    const int day = DateNumber(record.Effective);
    // Of revisions effective in March and July, an inception in May takes March's. On equal dates
    // the first record stays, because the comparison is strict.
    if (record.LineCode != lines || day <= best_day || day > DateNumber(inception)) continue;
    record.PlanKey = Trim(record.PlanKey);
    record.PlanId = Trim(record.PlanId);
    best = record;
    best_day = day;
  }
  return best;
}

std::optional<PlanFileRecord> PlanLookup::ReadPlanRecord(std::string_view key) const {
  return AtStep(StatementLine::ReadPlanDetails, [&]() -> std::optional<PlanFileRecord> {
    const File file = files_.Open(drive_ + plans_.PlanFileName, OpenMode::Random);
    for (int number = 1, count = file.RecordCount(PlanFileRecord::Size); number <= count; ++number) {
      PlanFileRecord record = ReadRecord<PlanFileRecord>(file, number);
      // Both keys are trimmed, so blanks that pad either one do not prevent a match.
      if (Trim(record.Key) == Trim(key)) return record;
    }
    return std::nullopt;
  });
}

}  // namespace qv::experience
