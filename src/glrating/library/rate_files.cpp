/*
 * Finds a class's record in a rate file by binary search and takes from it the rate or the
 * transition bounds that a rating line needs. Rate type and subline lead to a file name and a row
 * of RateColumnTable, whose shape gives the record length. UseRateRecord then picks columns by
 * territory, subline or transition year and stores the outcome. WriteRateFile makes files in the
 * layout that the search expects: sorted, with an unused first record.
 */
#include "glrating/library/rate_files.h"

#include <algorithm>

#include "common/checked.h"
#include "common/layout.h"
#include "common/text.h"
#include "glrating/library/rules.h"

namespace qv::gl {
namespace {

// Record 1 holds no class: WriteRateFile fills it with zeros, and the search must start after it.
constexpr int FirstEntryRecord = 2;

int RecordSize(int columns) { return 4 + 4 * columns; }

// In the first and the tenth territory these classes are referred to the company.
bool IsReferred(float class_code, int territory_choice) {
  const bool listed = class_code == 60010 || class_code == 60012 || class_code == 60013 || class_code == 61000;
  return listed && (territory_choice == 1 || territory_choice == 10);
}

// Pairs count from 0 and lie side by side, the lower bound first: pair 0 is columns 1 and 2, pair
// 12 columns 25 and 26.
RateBounds PairAt(const ClassRateRecord& record, int pair) {
  return {record.Column(2 * pair + 1), record.Column(2 * pair + 2)};
}

// Each transition year has a pair for every territory but one.
RateBounds TerritoryBounds(const GlSharedState& state, const ClassRateRecord& record, const LineIntegers& line) {
  const int pairs_a_year = state.TerritoryPickRanges[line.Subline].RowCount - 1;
  // With 11 territories in the list a year has 10 pairs, so rate column 3 in transition year 2
  // gives pair 3 - 1 + 10 = 12.
  return PairAt(record, RateColumn(state, line) - 1 + (state.PolicyIntegers.TransitionYear - 1) * pairs_a_year);
}

std::optional<RateBounds> BoundsOfKind(const ClassRateRecord& record, const LineIntegers& line, int transition_year) {
  switch (line.BoundKind) {
    case BoundKind::Premises:
      return LimitPairFromRecord(record, Subline::Premises, transition_year);
    case BoundKind::Products:
      return LimitPairFromRecord(record, Subline::Products, transition_year);
    case BoundKind::Both:
      return LimitPairFromRecord(record, line.Subline, transition_year);
    default:
      // Any other kind has no pair here, and TakeBounds then leaves the line's earlier bounds as
      // they were.
      return std::nullopt;
  }
}

void TakeBounds(ClassLine& line, const std::optional<RateBounds>& bounds) {
  if (!bounds) return;
  line.BatchSingles.LowerBound = bounds->Lower;
  line.BatchSingles.UpperBound = bounds->Upper;
}

void TakeRate(ClassLine& line, CurrentLine& current, float rate) {
  LineIntegers& integers = current.CurrentIntegers;
  current.Rate = rate;
  // A zero in the file counts as no rate.
  integers.RateState = rate != 0 ? Lookup::Found : Lookup::Missing;
  if (IsReferred(current.CurrentSingles.ClassCode, integers.TerritoryChoice)) {
    // A referred class is reported as missing although its record was found; current.Rate keeps
    // the figure.
    integers.ClassState = integers.RateState = Lookup::Missing;
  }
  line.BatchIntegers.RateState = integers.RateState;
}

std::optional<float> CityRate(const RatingTables& tables, const ClassLine& line, int territory) {
  if (!line.IsTerritoryClass) return std::nullopt;
  const std::optional<int> position = FindInSortedIntegers(territory, tables.TerritoryList, tables.TerritoryCount);
  if (!position) return std::nullopt;
  return tables.TerritoryRates[line.TerritoryClassPosition][*position];
}

}  // namespace

float ClassRateRecord::Column(int number) const { return At(Thousandths, number - 1) / 1000; }

RateFile RateFileName(RateType type, Subline subline, const ProgramNames& names, RatingBasis basis) {
  switch (type) {
    case RateType::Bounds:
      return {names.Bounds.Text(), 3};
    case RateType::Value:
      return {names.Values.Text(), 4};
    case RateType::BoundsByKind:
      return {names.BoundsByKind.Text(), 5};
    case RateType::Rate:
      break;
  }
  const int table = static_cast<int>(subline);
  if (subline == Subline::OwnersContractors) return {names.OwnersContractorsRates.Text(), table};
  // A claims-made policy falls back on the occurrence file where the program names no claims-made
  // rates.
  const bool occurrence =
      basis == RatingBasis::Occurrence || (basis == RatingBasis::ClaimsMade && !names.HasClaimsMadeRates());
  return {(occurrence ? names.OccurrenceRates : names.ClaimsMadeRates).Text(), table};
}

std::optional<ClassRateRecord> ReadClassRateRecord(const FileSystem& files, std::string_view path, RateTableShape shape,
                                                   float class_code) {
  if (shape.Columns < 0) throw RunError(ErrorNumber::OutOfRange);
  if (!files.Exists(path)) return std::nullopt;
  const File file = files.Open(path, OpenMode::Read);
  const int size = RecordSize(shape.Columns);

  // Installed files may hold one entry more than they count.
  int low = FirstEntryRecord;
  // Ten entries fill records 2 to 11, so the search may reach record 12, but not past the end of
  // the file.
  int high = std::min(FirstEntryRecord + shape.Entries, file.RecordCount(size));
  while (low <= high) {
    const int middle = (low + high) / 2;
    const std::string bytes = file.ReadRecord(middle, size);
    const float code = SingleAt(bytes, 1);
    if (code == class_code) {
      ClassRateRecord record{.Thousandths = std::vector<float>(static_cast<std::size_t>(shape.Columns))};
      DecodeInto(bytes, record);
      return record;
    }
    if (class_code > code) {
      low = middle + 1;
    } else {
      high = middle - 1;
    }
  }
  return std::nullopt;
}

std::optional<ClassRateRecord> ReadClassRateRecord(const FileSystem& files, const GlSharedState& state, RateType type,
                                                   Subline subline, float class_code) {
  const RateFile file = RateFileName(type, subline, state.ProgramNames, state.PolicyIntegers.RatingBasis);
  // Without a name the path would be the program path alone.
  if (IsBlank(file.Name)) return std::nullopt;
  return ReadClassRateRecord(files, state.Paths.Program.Text() + file.Name, state.RateColumnTable[file.Table],
                             class_code);
}

RateTableShape WriteRateFile(const FileSystem& files, std::string_view path, std::vector<ClassRateRecord> records) {
  // The binary search needs ascending class codes.
  std::ranges::sort(records, {}, &ClassRateRecord::ClassCode);
  const int columns = records.empty() ? 0 : Length(records.front().Thousandths);
  // The zeros serve as the first record and as the ground that each entry is encoded over. An
  // empty list still gives a file of one 4-byte record.
  const std::string unused(static_cast<std::size_t>(RecordSize(columns)), '\0');
  std::string bytes = unused;
  for (const ClassRateRecord& record : records) bytes += EncodeOver(unused, record);
  files.Replace(path, bytes);
  return {static_cast<std::int16_t>(records.size()), static_cast<std::int16_t>(columns)};
}

int RateColumn(const GlSharedState& state, const LineIntegers& line) {
  if (line.Subline == Subline::OwnersContractors) return static_cast<int>(state.PolicyIntegers.RatingBasis);
  // The count of columns serves as a column number here, so a products rate is read from the last
  // column.
  if (line.Subline == Subline::Products) return state.RateColumnTable[static_cast<int>(Subline::Products)].Columns;
  if (line.TerritoryChoice == 0) return 1;  // A territory class picks from no list.
  const int row = state.TerritoryPickRanges[line.Subline].FirstRow + line.TerritoryChoice - 1;
  return state.TerritoryPickTexts[row].RateColumn;
}

float ClassRateFromRecord(const GlSharedState& state, const ClassRateRecord& record, const LineIntegers& line) {
  return record.Column(RateColumn(state, line));
}

RateBounds LimitPairFromRecord(const ClassRateRecord& record, Subline subline, int transition_year) {
  // A year takes two pairs, premises before products: products in year 2 is pair 3, columns 7 and
  // 8. Any subline but premises gets the second.
  return PairAt(record, 2 * (transition_year - 1) + (subline == Subline::Premises ? 0 : 1));
}

bool UseRateRecord(const GlSharedState& state, RateType type, const std::optional<ClassRateRecord>& record,
                   ClassLine& line, CurrentLine& current) {
  LineIntegers& integers = current.CurrentIntegers;
  // Set before TakeRate, which may turn it back to missing for a referred class.
  integers.ClassState = record ? Lookup::Found : Lookup::Missing;
  if (record) integers.MinimumRateState = Lookup::Found;

  const bool readable = record && !state.PolicyIntegers.SkipRateRecords;
  if (readable && type == RateType::Rate) TakeRate(line, current, ClassRateFromRecord(state, *record, integers));
  if (readable && type == RateType::Bounds) TakeBounds(line, TerritoryBounds(state, *record, integers));
  if (readable && type == RateType::BoundsByKind) {
    TakeBounds(line, BoundsOfKind(*record, integers, state.PolicyIntegers.TransitionYear));
  }
  if (type != RateType::Rate) return false;

  const std::optional<float> city_rate = CityRate(state, line, integers.Territory);
  // The city rate comes last so that it replaces the record's rate, and it applies even where no
  // record was found. RateState is not changed by it.
  if (city_rate) current.Rate = *city_rate;
  return readable || city_rate.has_value();
}

}  // namespace qv::gl
