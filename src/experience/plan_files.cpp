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

// The state table is spread over the index's first records, after the first two bytes of each.
struct StateTable {
  static constexpr int Records = 3;
  static constexpr int Size = Records * RatingPlanIndexRecord::Size;

  PlanIndexHeader FirstRecords{};

  void Layout(auto& record) {
    constexpr int PerRecord = 18;
    for (int state = 0; state < PlanStateCount; ++state) {
      record.Int16(state / PerRecord * RatingPlanIndexRecord::Size + 3 + state % PerRecord * 2,
                   At(FirstRecords, state));
    }
  }
};

std::vector<std::string> PlanStates(std::string_view UsState::*text, std::string_view company) {
  std::vector<std::string> texts;
  for (int state = 0; state < StateCount; ++state) texts.emplace_back(StateAt(state).*text);
  texts.emplace_back(company);
  return texts;
}

int FirstRecordOf(const PlanIndexHeader& header, std::string_view state) {
  const std::vector<std::string> codes = StateCodes();
  const auto found = std::ranges::find(codes, state);
  return found == codes.end() ? 0 : At(header, found - codes.begin());
}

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

std::vector<std::string> StateNames() {
  std::vector<std::string> names = PlanStates(&UsState::Name, "Velkenshire");
  At(names, FindState("DC").value()) = "Dist of Colum";  // To fit a column of the state menu.
  return names;
}

std::vector<std::string> StateCodes() { return PlanStates(&UsState::PostalCode, CompanyCode); }

std::string SharedIndexName(std::string_view listed_name) {
  return TrimRight(PadRight(listed_name, RevisionRecord::NameWidth).replace(6, 2, "00"));
}

PlanFiles FindRevisionEntry(const FileSystem& files, const Drives& drives) {
  const std::optional<RevisionRecord> entry = FindFunctionRecord(files, drives.Data, ExperienceFunction);
  if (!entry) return {};
  return {SharedIndexName(entry->Names[NameColumn::PlanIndex]), entry->FileName(NameColumn::PlanFile)};
}

PlanIndexHeader ReadPlanIndexHeader(const FileSystem& files, const Drives& drives, std::string_view index_name) {
  return ReadRecord<StateTable>(files.Open(drives.Data + std::string(index_name), OpenMode::Random), 1).FirstRecords;
}

std::optional<RatingPlanIndexRecord> PlanLookup::FindRatingPlan(std::string_view state, LineCode lines,
                                                                std::string_view inception) const {
  RecordScanner index(files_, drive_ + plans_.PlanIndexName, RatingPlanIndexRecord::Size);
  std::optional<RatingPlanIndexRecord> best;
  int best_day = DateNumber(EarliestDate);
  for (RatingPlanIndexRecord& record : ReadStateRecords(index, FirstRecordOf(plans_.Header, state), state)) {
    const int day = DateNumber(record.Effective);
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
      if (Trim(record.Key) == Trim(key)) return record;
    }
    return std::nullopt;
  });
}

std::string EncodePlanIndex(const std::vector<RatingPlanIndexRecord>& records) {
  StateTable table;
  std::string body;
  for (int state = 0; const std::string& code : StateCodes()) {
    std::int16_t& first = At(table.FirstRecords, state++);
    for (const RatingPlanIndexRecord& record : records) {
      if (record.State != code) continue;
      if (first == 0)
        first = static_cast<std::int16_t>(StateTable::Records + Length(body) / RatingPlanIndexRecord::Size + 1);
      body += Encode(record);
    }
  }
  return Encode(table) + body;
}

}  // namespace qv::experience
