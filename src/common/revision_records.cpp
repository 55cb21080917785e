#include "common/revision_records.h"

#include <algorithm>
#include <utility>

#include "common/checked.h"
#include "common/dates.h"
#include "common/layout.h"
#include "common/text.h"

namespace qv {
namespace {

constexpr int HeaderRecord = 1;

std::string RevisionPath(std::string_view program_drive) {
  return std::string(program_drive) + std::string(RevisionFileName);
}

// Not open when there is no list. A drive that is not ready must fail, so this does not ask whether the file exists.
File OpenRevisionFile(const FileSystem& files, std::string_view program_drive) {
  try {
    return files.Open(RevisionPath(program_drive), OpenMode::Read);
  } catch (const RunError& error) {
    if (error.Number() != ErrorNumber::FileNotFound) throw;
    return {};
  }
}

int RecordCount(const File& file) { return file.IsOpen() ? file.RecordCount(RevisionRecord::Size) : 0; }

RevisionHeaderRecord HeaderOf(const File& file) {
  if (RecordCount(file) == 0) return {};
  return ReadRecord<RevisionHeaderRecord>(file, HeaderRecord);
}

std::optional<RevisionRecord> RecordOf(const File& file, int number) {
  if (number <= HeaderRecord || number > RecordCount(file)) return std::nullopt;
  auto record = ReadRecord<RevisionRecord>(file, number);
  record.Number = static_cast<std::int16_t>(number);
  return record;
}

// The header's slot for a family's first record; null for a family that it has none for.
auto* SlotOf(auto& header, std::string_view family) {
  const int state = FindState(family).value_or(-1);
  if (family == FunctionFamily) return &header.FirstFunction;
  if (family == MultiStateFamily) return &header.MultiStateRecord;
  return InTable(header.FirstOfState, state) ? &At(header.FirstOfState, state) : nullptr;
}

int FirstRecordOf(const RevisionHeaderRecord& header, std::string_view family) {
  const std::int16_t* slot = SlotOf(header, family);
  return slot != nullptr && header.IsSorted() ? *slot : 0;
}

std::pair<int, int> SortKey(const RevisionRecord& record) {
  if (record.Family == MultiStateFamily) return {-1, 0};
  if (const std::optional<int> state = FindState(record.Family)) return {*state, record.Row};
  return {record.Family == FunctionFamily ? StateCount : StateCount + 1, 0};
}

}  // namespace

bool RevisionHeaderRecord::HasState(std::string_view state_code) const {
  return state_code != FunctionFamily && FirstRecordOf(*this, state_code) > 0;
}

std::vector<int> RevisionHeaderRecord::InstalledStates() const {
  std::vector<int> states;
  if (HasState(MultiStateFamily)) states.push_back(MultiStateIndex);
  for (int state = 0; state < StateCount; ++state) {
    if (HasState(StateAt(state).PostalCode)) states.push_back(state);
  }
  return states;
}

std::string RevisionDate::Text() const { return DateText({Month, Day, Year}); }

std::string RevisionRecord::FileName(NameColumn column) const { return FirstWord(TrimPadding(Names[column])); }

RevisionDates RevisionRecord::DatesOfSlot(int slot) const {
  return InTable(Dates, slot) ? At(Dates, slot) : RevisionDates{};
}

RevisionHeaderRecord ReadRevisionHeader(const FileSystem& files, std::string_view program_drive) {
  return HeaderOf(OpenRevisionFile(files, program_drive));
}

std::optional<RevisionRecord> ReadRevisionRecord(const FileSystem& files, std::string_view program_drive, int number) {
  return RecordOf(OpenRevisionFile(files, program_drive), number);
}

std::vector<RevisionRecord> ReadRevisionFamily(const FileSystem& files, std::string_view program_drive,
                                               std::string_view family) {
  const File file = OpenRevisionFile(files, program_drive);
  std::vector<RevisionRecord> records;
  for (int number = FirstRecordOf(HeaderOf(file), family);; ++number) {
    std::optional<RevisionRecord> record = RecordOf(file, number);
    if (!record || record->Family != family) return records;
    records.push_back(std::move(*record));
  }
}

std::optional<RevisionRecord> FindFunctionRecord(const FileSystem& files, std::string_view program_drive,
                                                 std::string_view function) {
  for (RevisionRecord& record : ReadRevisionFamily(files, program_drive, FunctionFamily)) {
    if (record.Id == function) return std::move(record);
  }
  return std::nullopt;
}

std::optional<std::string> FindShellProgramName(const FileSystem& files, std::string_view program_drive) {
  const std::optional<RevisionRecord> record = FindFunctionRecord(files, program_drive, ShellFunction);
  if (!record) return std::nullopt;
  return record->FileName(NameColumn::Program);
}

void WriteRevisionFile(const FileSystem& files, std::string_view program_drive, std::vector<RevisionRecord> records) {
  std::ranges::stable_sort(records, {}, SortKey);
  RevisionHeaderRecord header;
  std::string body;
  for (std::int16_t number = HeaderRecord; const RevisionRecord& record : records) {
    ++number;
    std::int16_t* slot = SlotOf(header, record.Family);
    if (slot != nullptr && *slot == 0) *slot = number;
    body += Encode(record);
  }
  files.Replace(RevisionPath(program_drive), Encode(header) + body);
}

}  // namespace qv
