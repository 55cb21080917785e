#include "services/record_scanner.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "common/checked.h"
#include "common/layout.h"
#include "common/text.h"
#include "services/dos_calls.h"

namespace qv {
namespace {

constexpr std::size_t BufferSize = 64 * 1024;

char Folded(char code) { return code >= 'a' && code <= 'z' ? static_cast<char>(code - 'a' + 'A') : code; }

// The inner loop of every search without an index. It passes over eight places at a time unless one of them may begin
// with the text's first two characters; setting the case bit of every byte never hides a match.
bool OccursIn(std::string_view field, std::string_view upper) {
  constexpr std::uint64_t Ones = 0x0101010101010101;
  constexpr std::uint64_t CaseBits = Ones * 0x20;
  const auto differences = [&](std::size_t place, char code) {
    std::uint64_t eight = 0;
    std::memcpy(&eight, &field[place], sizeof eight);
    return (eight | CaseBits) ^ (Ones * static_cast<std::uint8_t>(code) | CaseBits);
  };
  const std::size_t second = upper.size() > 1 ? 1 : 0;

  for (std::size_t place = 0; place + upper.size() <= field.size(); ++place) {
    if (place % 8 == 0 && place + second + 8 <= field.size()) {
      const std::uint64_t both = differences(place, upper[0]) | differences(place + second, upper[second]);
      const bool has_zero_byte = ((both - Ones) & ~both & Ones * 0x80) != 0;
      if (!has_zero_byte) {
        place += 7;
        continue;
      }
    }
    if (std::ranges::equal(field.substr(place, upper.size()), upper, {}, Folded)) return true;
  }
  return false;
}

bool HasMark(std::string_view record, std::int32_t number, RecordMarks marks) {
  if (marks == RecordMarks::Any) return true;
  const int mark = Int16At(record, 1);
  return mark != 0 && (marks == RecordMarks::NotZero || mark == number % RecordMarkModulus);
}

}  // namespace

RecordFilter::RecordFilter(RecordMarks marks, std::vector<FieldSearch> searches)
    : marks_(marks), searches_(std::move(searches)) {
  std::erase_if(searches_, [](const FieldSearch& search) { return search.Text.empty(); });
  for (FieldSearch& search : searches_) search.Text = ToUpper(search.Text);
}

bool RecordFilter::Passes(std::string_view record, std::int32_t number) const {
  const auto occurs = [record](const FieldSearch& search) {
    return OccursIn(TextAt(record, search.Position, search.Length), search.Text);
  };
  return std::ranges::all_of(searches_, occurs) && HasMark(record, number, marks_);
}

RecordScanner::RecordScanner(const FileSystem& files, std::string path, int record_length)
    : files_(files),
      path_(std::move(path)),
      record_length_(static_cast<std::size_t>(record_length)),
      buffer_(std::max<std::size_t>(BufferSize / record_length_, 1) * record_length_) {}

RecordPage RecordScanner::ReadMatchingRecords(std::int32_t first, int page_size, const RecordFilter& filter) {
  RecordPage page{.Next = first, .AtEnd = true};
  page.Error = DosResult([&] {
    for (std::string_view run = RecordsFrom(first); !run.empty(); run = RecordsFrom(page.Next)) {
      for (; !run.empty(); run.remove_prefix(record_length_), ++page.Next) {
        const std::string_view record = run.substr(0, record_length_);
        if (!filter.Passes(record, page.Next)) continue;
        if (Length(page.Records) >= page_size) {
          page.AtEnd = false;
          return;
        }
        page.Records.emplace_back(record);
      }
    }
  });
  return page;
}

std::string_view RecordScanner::RecordsFrom(std::int32_t number) {
  if (number < 1) return {};
  const auto length = static_cast<std::int64_t>(record_length_);
  std::int64_t skipped = (number - first_buffered_) * length;
  if (skipped < 0 || std::cmp_greater_equal(skipped, buffered_)) {
    if (!file_.IsOpen()) file_ = files_.Open(path_, OpenMode::Read);
    buffered_ = 0;
    const std::size_t count = file_.ReadAt((number - 1) * length, buffer_);
    buffered_ = count - count % record_length_;
    first_buffered_ = number;
    skipped = 0;
  }
  return std::string_view(buffer_.data(), buffered_).substr(static_cast<std::size_t>(skipped));
}

}  // namespace qv
