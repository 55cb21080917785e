#include "common/loss_cost_records.h"

#include <algorithm>

#include "common/checked.h"
#include "common/layout.h"
#include "common/number_text.h"
#include "common/states.h"
#include "common/text.h"

namespace qv {
namespace {

constexpr int RecordSize = LossCostRevisionRecord::Size;

// The index of each state's first record is spread over the records before the first revision, behind a mark in each.
constexpr int FirstIndexRecord = 2;
constexpr int FirstRevisionRecord = 6;
constexpr std::string_view IndexMark = "  ";
constexpr int IndexPieceSize = RecordSize - Length(IndexMark);
constexpr int IndexSize = (FirstRevisionRecord - FirstIndexRecord) * IndexPieceSize;

// Places in a multiplier name.
constexpr int PolicyTypePosition = 10;
constexpr int StatusPosition = 11;
constexpr int CompanyPosition = 12;

std::string DirectoryPath(std::string_view data_drive) {
  return std::string(data_drive) + std::string(LossCostDirectory);
}

std::string LossCostPath(std::string_view data_drive) { return DirectoryPath(data_drive) + "\\LOSREV"; }

int IndexPosition(int state) { return 2 * state + 1; }

std::string ReadIndex(const File& file) {
  std::string index;
  for (int number = FirstIndexRecord; number < FirstRevisionRecord; ++number) {
    const std::string piece = file.ReadRecord(number, RecordSize);
    index += piece.starts_with(IndexMark) ? Right(piece, IndexPieceSize) : Repeat('\0', IndexPieceSize);
  }
  return index;
}

}  // namespace

std::string LossCostRevisionRecord::DateText() const {
  return Left(Date, 2) + '/' + Mid(Date, 3, 2) + '/' + Right(Date, 2);
}

bool LossCostRevisionRecord::IsForAllPolicyTypes() const { return CharAt(Name, PolicyTypePosition) == AllPolicyTypes; }

bool LossCostRevisionRecord::IsForPolicyType(int policy_type) const {
  return IsForAllPolicyTypes() || WholeValue(Mid(Name, PolicyTypePosition, 1)) == policy_type;
}

bool LossCostRevisionRecord::IsFor(int company, std::string_view status) const {
  return WholeValue(Mid(Name, CompanyPosition, 1)) == company + 1 && Mid(Name, StatusPosition, 1) == status;
}

std::string LossCostRevisionRecord::NameForPolicyType(char policy_type) const {
  return Left(Name, PolicyTypePosition - 1) + policy_type + Mid(Name, PolicyTypePosition + 1);
}

bool HasLossCostDirectory(const FileSystem& files, std::string_view data_drive) {
  return files.IsDirectory(DirectoryPath(data_drive));
}

std::optional<std::vector<LossCostRevisionRecord>> ReadLossCostRecords(const FileSystem& files,
                                                                       std::string_view data_drive,
                                                                       std::string_view state_code) {
  const std::optional<int> state = FindState(state_code);
  if (!state || !files.Exists(LossCostPath(data_drive))) return std::nullopt;
  const File file = files.Open(LossCostPath(data_drive), OpenMode::Read);
  const int count = file.RecordCount(RecordSize);
  if (count < FirstRevisionRecord) return std::nullopt;

  std::vector<LossCostRevisionRecord> records;
  for (int number = Int16At(ReadIndex(file), IndexPosition(*state)); number > 0 && number <= count; ++number) {
    auto record = ReadRecord<LossCostRevisionRecord>(file, number);
    if (record.StateCode != state_code) break;
    record.Number = static_cast<std::int16_t>(number);
    records.push_back(std::move(record));
  }
  return records;
}

void WriteLossCostFile(const FileSystem& files, std::string_view data_drive,
                       std::vector<LossCostRevisionRecord> records) {
  std::ranges::stable_sort(records, {}, [](const auto& record) { return FindState(record.StateCode); });
  std::string index = Repeat('\0', IndexSize);
  std::string revisions;
  for (int number = FirstRevisionRecord; const LossCostRevisionRecord& record : records) {
    const std::optional<int> state = FindState(record.StateCode);
    if (state && Int16At(index, IndexPosition(*state)) == 0) PutInt16(index, IndexPosition(*state), number);
    revisions += Encode(record);
    ++number;
  }

  std::string bytes = Blanks(RecordSize);
  for (int at = 1; at < IndexSize; at += IndexPieceSize) {
    bytes += std::string(IndexMark) + Mid(index, at, IndexPieceSize);
  }
  // Should the directory be missing for good, the write says so.
  static_cast<void>(files.MakeDirectory(DirectoryPath(data_drive)));
  files.Replace(LossCostPath(data_drive), bytes + revisions);
}

}  // namespace qv
