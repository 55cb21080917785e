// Reads a file of fixed-length records page by page, and keeps those that pass a filter.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"

namespace qv {

// What a record's first integer must be.
enum class RecordMarks {
  Any,
  OwnNumber,  // Its record number, modulo 32768.
  NotZero,
};

inline constexpr std::int32_t RecordMarkModulus = 32768;

// The text must occur somewhere in the field, in any case. An empty one always does.
struct FieldSearch {
  int Position = 1;
  int Length = 0;
  std::string Text;
};

class RecordFilter {
 public:
  RecordFilter() = default;  // Every record passes.
  explicit RecordFilter(RecordMarks marks, std::vector<FieldSearch> searches = {});

  bool Passes(std::string_view record, std::int32_t number) const;

 private:
  RecordMarks marks_ = RecordMarks::Any;
  std::vector<FieldSearch> searches_;  // In upper case, and none of them empty.
};

struct RecordPage {
  std::vector<std::string> Records;
  std::int32_t Next = 0;  // The record at which the following page begins.
  bool AtEnd = false;     // No further page can hold anything.
  DosError Error = DosError::None;
};

// Opens its file, shared, for the first page, and keeps it and one buffer until it goes.
class RecordScanner {
 public:
  RecordScanner(const FileSystem& files, std::string path, int record_length);

  // A failure, a missing file included, does not throw: it ends the page and is its Error.
  RecordPage ReadMatchingRecords(std::int32_t first, int page_size, const RecordFilter& filter = {});

 private:
  // Empty past the end of the file.
  std::string_view RecordsFrom(std::int32_t number);

  const FileSystem& files_;
  std::string path_;
  std::size_t record_length_;
  File file_;
  std::vector<char> buffer_;
  std::int32_t first_buffered_ = 1;
  std::size_t buffered_ = 0;  // Bytes, in whole records.
};

}  // namespace qv
