#include "glrating/library/multiplier_file.h"

#include <algorithm>
#include <initializer_list>

#include "common/checked.h"
#include "common/layout.h"
#include "common/number_text.h"

namespace qv::gl {
namespace {

int BoundsExceeded(float class_code, std::initializer_list<float> bounds) {
  return static_cast<int>(std::ranges::count_if(bounds, [&](float bound) { return class_code > bound; }));
}

int IndexOf(int position) { return (position - LossCostMultiplierRecord::FirstPosition) / 4; }

}  // namespace

float& LossCostMultiplierRecord::AtPosition(int position) { return At(Multipliers, IndexOf(position)); }
float LossCostMultiplierRecord::AtPosition(int position) const { return At(Multipliers, IndexOf(position)); }

// A group of classes has six multipliers: premises, products, the same two for claims made, and two for owners and
// contractors.
int LcmColumnForClass(float class_code, Subline subline, RatingBasis basis, bool has_claims_made_rates) {
  constexpr int GroupSize = 24;
  const bool claims_made = basis == RatingBasis::ClaimsMade;
  if (subline == Subline::OwnersContractors) {
    return 32 + GroupSize * BoundsExceeded(class_code, {19999, 29999}) + (claims_made ? 4 : 0);
  }
  return 16 + GroupSize * BoundsExceeded(class_code, {39999, 49999, 59999, 89999}) +
         (claims_made && has_claims_made_rates ? 8 : 0) + (subline == Subline::Products ? 4 : 0);
}

int LcmColumnForLimitLevel(Subline subline, int limit_level) {
  return 256 + (subline == Subline::Products ? 12 : 0) + 4 * (limit_level - 1);
}

bool LossCostMultiplierFile::SelectCoverage(Coverage coverage) {
  header_ = {.Row = coverage};
  last_territory_.reset();
  if (file_.IsOpen()) DecodeInto(file_.ReadRecord(1, MultiplierHeader::Size), header_);
  if (header_.FirstMultiplierRecord == 0) file_.Close();
  return file_.IsOpen();
}

const std::optional<LossCostMultiplierRecord>& LossCostMultiplierFile::Find(int territory) {
  // The record in hand is taken again only for the territory it was found for, not for any that it would serve: a
  // record for every territory would otherwise stand in for a later line's own, and lines would differ by their order.
  if (territory != last_territory_) {
    last_found_ = Search(territory);
    last_territory_ = territory;
  }
  return last_found_;
}

std::optional<LossCostMultiplierRecord> LossCostMultiplierFile::Search(int territory) const {
  const int count = file_.RecordCount(LossCostMultiplierRecord::Size);
  for (int number = header_.FirstMultiplierRecord; number <= count; ++number) {
    auto record = ReadRecord<LossCostMultiplierRecord>(file_, number);
    if (record.Row != header_.Row) break;
    const int served = WholeValue(record.Territory);
    if (served == territory || served == 0 || territory == 0) return record;
  }
  return std::nullopt;
}

void LossCostMultiplierFile::Write(const FileSystem& files, std::string_view path, Coverage coverage,
                                   std::string_view effective_date,
                                   const std::vector<LossCostMultiplierRecord>& records) {
  const std::int16_t first = records.empty() ? 0 : 2;
  std::string bytes = Encode(MultiplierHeader{coverage, first, std::string(effective_date)});
  for (const LossCostMultiplierRecord& record : records) bytes += Encode(record);
  files.Replace(path, bytes);
}

}  // namespace qv::gl
