#include "polselect/select_file.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <optional>
#include <utility>
#include <vector>

#include "common/checked.h"
#include "common/layout.h"
#include "common/text.h"
#include "polselect/calendar.h"

namespace qv::polselect {
namespace {

constexpr std::size_t RecordSize = SelectRecord::Size;
constexpr int FirstPolicyRecord = 12;

// Record 2, and its copies up to the first policy.
struct DriveRecord {
  static constexpr int Size = RecordSize;
  std::string Drive;

  void Layout(auto& record) { record.Text(1, 64, Drive); }
};

}  // namespace

SelectHeaderRecord SelectHeaderRecord::Of(const SelectionCriteria& criteria, const Clock& clock) {
  return Decode<SelectHeaderRecord>(Encode(SelectHeaderRecord{
      .Date = TodayDayNumber(clock, 0).Text(),
      .Time = clock.TimeText(),
      .BeginningAge = static_cast<float>(criteria.BeginningAge),
      .CutoffAge = static_cast<float>(criteria.CutoffAge),
      .BeginningDate = TodayDayNumber(clock, criteria.BeginningAge).Text(),
      .CutoffDate = TodayDayNumber(clock, criteria.CutoffAge).Text(),
      .Status = criteria.Status,
      .MinimumPremium = criteria.MinimumPremium,
      .MaximumPremium = criteria.MaximumPremium,
      .Producer = criteria.Producer,
      .RatingState = criteria.RatingState,
      .ZipCode = WithoutHyphen(criteria.ZipCode),
      .PolicyNumber = criteria.PolicyNumber,
      .InForce = criteria.InForce,
  }));
}

Selection::Selection(SelectHeaderRecord header, std::string_view policy_drive)
    : header_(std::move(header)), policy_drive_(policy_drive) {}

std::optional<Selection> Selection::Read(const FileSystem& files, std::string_view path) {
  if (!files.Exists(path)) return std::nullopt;
  const File file = files.Open(path, OpenMode::Read);
  const int records = file.RecordCount(RecordSize);
  if (records == 0) return std::nullopt;
  Selection selection(ReadRecord<SelectHeaderRecord>(file, 1), TrimNulPadded(ReadRecord<DriveRecord>(file, 2).Drive));
  // Only the records that the file holds are read, whatever its header counts: a file cut short or a wrong count
  // gives no blank policies to list or work on, nor a read of more than the file holds.
  const int count = std::max(std::min(selection.header_.Selected, records - FirstPolicyRecord + 1), 0);
  selection.records_ = file.ReadAt((FirstPolicyRecord - 1) * RecordSize, static_cast<std::size_t>(count) * RecordSize);
  return selection;
}

void Selection::Write(const FileSystem& files, std::string_view path) const {
  std::string bytes = Encode(header_);
  for (int number = 2; number < FirstPolicyRecord; ++number) bytes += Encode(DriveRecord{policy_drive_});
  files.Replace(path, bytes += records_);
}

int Selection::Count() const { return static_cast<int>(records_.size() / RecordSize); }

SelectRecord Selection::operator[](int index) const {
  return Decode<SelectRecord>(TextAt(records_, index * SelectRecord::Size + 1, SelectRecord::Size));
}

void Selection::Add(const SelectRecord& policy) {
  records_ += Encode(policy);
  ++header_.Selected;
}

// By insured name in capitals: a Shell sort that halves its gap and repeats each pass up to its last exchange. It is
// not stable; policies of one name keep the order that these passes give them. Only positions move while it sorts:
// each policy is copied once, into its place, at the end.
void Selection::SortByName() {
  const auto upper = [](char letter) {  // As ToUpper, and by byte value as texts compare.
    return static_cast<unsigned char>(letter >= 'a' && letter <= 'z' ? letter - 'a' + 'A' : letter);
  };
  const auto name = [&](int position) { return TextAt(records_, position * SelectRecord::Size + 7, 30); };
  const auto after = [&](int first, int second) {
    return std::ranges::lexicographical_compare(name(second), name(first), std::less{}, upper, upper);
  };
  std::vector<int> order(static_cast<std::size_t>(Count()));
  std::iota(order.begin(), order.end(), 0);
  for (int gap = Count() / 2; gap > 0; gap /= 2) {
    std::optional<int> last = Count() - 1 - gap;
    while (last) {
      const int limit = *last;
      last.reset();
      for (int index = 0; index <= limit; ++index) {
        if (!after(order[index], order[index + gap])) continue;
        std::swap(order[index], order[index + gap]);
        last = index;
      }
    }
  }
  std::string sorted;
  sorted.reserve(records_.size());
  for (const int position : order) sorted.append(records_, static_cast<std::size_t>(position) * RecordSize, RecordSize);
  records_ = std::move(sorted);
}

std::string TrimNulPadded(std::string text) {
  std::ranges::replace(text, '\0', ' ');
  return TrimRight(text);
}

}  // namespace qv::polselect
