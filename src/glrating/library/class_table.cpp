/*
 * Reads and writes a class table of 128-byte records. The first record holds the number of the
 * last; the entries follow in order of class code, each a main record with up to two continuations
 * for a long description. ClassRateTableFile finds an entry by binary search and joins its text
 * again, while EncodeClassTable builds the whole file in memory for WriteClassTable.
 */
#include "glrating/library/class_table.h"

#include <algorithm>
#include <utility>

#include "common/checked.h"
#include "common/layout.h"
#include "common/text.h"

namespace qv::gl {
namespace {

constexpr int RecordSize = 128;
constexpr int MainTextWidth = 78;
// With the 78 characters of the main record these make 250; EncodeEntry drops what is longer.
constexpr std::array ContinuationWidths{122, 50};

struct HeaderRecord {
  static constexpr int Size = RecordSize;
  int LastRecord = 0;

  void Layout(auto& record) { record.Int16(3, LastRecord); }
};

// Link and ClassCode have the same places here as in ContinuationRecord, so the search can read
// any entry record in this layout and tell the two apart by the sign of Link.
struct ClassTableRecord {
  static constexpr int Size = RecordSize;
  static constexpr char Fill = ' ';
  int Link = 0;  // its own number
  int Continuations = 0;
  ClassTableEntry Entry;

  void Layout(auto& record) {
    record.Int16(1, Link);
    record.Single(3, Entry.ClassCode);
    record.Byte(7, Continuations);
    record.Int16(8, Entry.PremiumBaseKind);
    record.Int16(10, Entry.PremisesLimitLevel);
    record.Int16(12, Entry.ProductsLimitLevel);
    record.Flags(14, Entry.ClassFlags);
    record.Singles(16, Entry.LossCosts);
    record.Int16(32, Entry.BoundKind);
    record.Int16(34, Entry.ConversionState);
    record.Text(51, MainTextWidth, Entry.Description);
  }
};

struct ContinuationRecord {
  static constexpr int Size = RecordSize;
  int Link = 0;  // negative
  float ClassCode = 0;
  std::string Text;

  void Layout(auto& record) {
    record.Int16(1, Link);
    record.Single(3, ClassCode);
    record.Text(7, ContinuationWidths.front(), Text);
  }
};

std::string EncodeEntry(const ClassTableEntry& entry, int record_number) {
  ClassTableRecord main{.Link = record_number, .Continuations = 0, .Entry = entry};
  std::string continuations;
  // A description of 200 characters leaves 122 here, which fill one continuation.
  std::string rest = Mid(TrimRight(entry.Description), MainTextWidth + 1);
  for (const int width : ContinuationWidths) {
    if (rest.empty()) break;
    continuations += Encode(ContinuationRecord{-record_number, entry.ClassCode, Left(rest, width)});
    rest = Mid(rest, width + 1);
    ++main.Continuations;
  }
  return Encode(main) + continuations;
}

}  // namespace

ClassRateTableFile::ClassRateTableFile(const FileSystem& files, std::string_view path)
    : file_(files.Open(path, OpenMode::Random)), last_record_(ReadRecord<HeaderRecord>(file_, 1).LastRecord) {}

// The code must equal the stored float exactly. If an entry at record 10 has continuations at 11
// and 12, a probe of 11 matches the code but has a negative Link, so the search moves down to 10.
std::optional<ClassTableEntry> ClassRateTableFile::FindClassCode(float class_code) const {
  int low = FirstEntryRecord;
  int high = last_record_;
  while (low <= high) {
    const int middle = (low + high) / 2;
    const auto record = ReadRecord<ClassTableRecord>(file_, middle);
    if (record.Entry.ClassCode == class_code && record.Link >= 0) return EntryAt(middle);
    // A continuation repeats its entry's code, so it too sends the search down to the main record.
    if (record.Entry.ClassCode >= class_code) {
      high = middle - 1;
    } else {
      low = middle + 1;
    }
  }
  return std::nullopt;
}

std::optional<ClassTableEntry> ClassRateTableFile::EntryAt(int record_number) const {
  if (record_number < FirstEntryRecord) return std::nullopt;
  auto main = ReadRecord<ClassTableRecord>(file_, record_number);
  // A main record holds its own number, so the number of a continuation gives no entry.
  if (main.Link != record_number) return std::nullopt;
  // The count comes from the file and is capped at the number of known widths.
  for (int index = 0; index < std::min(main.Continuations, Length(ContinuationWidths)); ++index) {
    const auto continuation = ReadRecord<ContinuationRecord>(file_, record_number + 1 + index);
    // The field is 122 wide in both continuations, but only the first 50 characters of the second
    // belong to the text.
    main.Entry.Description += Left(continuation.Text, At(ContinuationWidths, index));
  }
  return std::move(main.Entry);
}

std::string EncodeClassTable(std::vector<ClassTableEntry> entries) {
  // FindClassCode relies on this order. The vector is the function's own copy, so the caller's
  // entries stay as they were.
  std::ranges::sort(entries, {}, &ClassTableEntry::ClassCode);
  std::string records;
  const auto last_record = [&] { return 1 + Length(records) / RecordSize; };
  // Numbers follow from the records written so far: if the first entry, at 2, has one
  // continuation, the next entry gets 4.
  for (const ClassTableEntry& entry : entries) records += EncodeEntry(entry, last_record() + 1);
  // An empty table notes 0 as its last record, which leaves the search nothing to read.
  return Encode(HeaderRecord{entries.empty() ? 0 : last_record()}) + records;
}

void WriteClassTable(const FileSystem& files, std::string_view path, std::vector<ClassTableEntry> entries) {
  files.Replace(path, EncodeClassTable(std::move(entries)));
}

}  // namespace qv::gl
