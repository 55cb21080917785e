/*
 * Sets a coverage to its starting values and reads a line file over them. LoadCoverage unpacks the
 * header first and then passes the other records one by one to TakeRecord, which sorts them by
 * code. Class lines leave only an index row behind, while the policy-level records are unpacked
 * into the block and their record numbers kept.
 */
#include "standins/glsetup/stored_coverage.h"

#include <algorithm>

#include "common/checked.h"
#include "policystore/gl_line_records.h"

namespace qv::standins {
namespace {

using namespace gl;

void IndexLine(std::string_view record, std::int16_t number, GlSharedState& state) {
  ClassLine line;
  UnpackLineRecord(record, line, false);
  const LineIntegers& stored = line.BatchIntegers;
  // The row is chosen by the line number inside the record, which need not match the record's
  // place in the file.
  LineIndexRow& row = state.LineIndex[stored.LineNumber];
  row.LineRecord = number;
  row.Subline = stored.Subline;
  row.Status = stored.Status;
  row.Partner = stored.Partner;
  state.PolicyIntegers.HighestLine = std::max(state.PolicyIntegers.HighestLine, stored.LineNumber);
}

void TakeRecord(std::string_view record, std::int16_t number, GlSharedState& state) {
  ControlIntegers& control = state.ControlIntegers;
  const RecordCode code = CodeOf(record);
  if (IsLineRecord(code)) {
    IndexLine(record, number, state);
  } else if (IsTextRecord(code)) {
    state.LineIndex[LineNumberOf(record)].TextRecord = number;
  } else if (code == RecordCode::Extra) {
    UnpackExtraRecord(record, state);
    control.ExtraRecord = number;
    control.KeepExtraRecord = true;
  } else if (code == RecordCode::MiscCoverages) {
    UnpackMiscCoverageRecord(record, state);
    control.MiscRecord = number;
  } else if (code == RecordCode::Memo) {
    UnpackMemoRecord(record, state);
    control.MemoRecord = number;
  }
}

}  // namespace

void StartNewCoverage(GlCoverage& coverage) {
  PolicyIntegers& policy = coverage.PolicyIntegers;
  policy.RecordLength = LineRecordSize;
  policy.RecordCount = HeaderRecordNumber;
  policy.LimitForm = LimitForm::Single;
  policy.RatingBasis = RatingBasis::Occurrence;
  policy.TransitionYear = 1;

  PremiumSummary& summary = coverage.PremiumSummary;
  summary.JudgmentModification = summary.MinimumModification = summary.PackageFactor = 1;
  std::ranges::fill(coverage.RmfFactors, 1.0F);
  // These two factors are integers in thousandths, so 1000 stands for a factor of 1.
  coverage.PolicyFactorIntegers.PremisesFactor = coverage.PolicyFactorIntegers.ProductsFactor = 1000;
  for (Deductible& deductible : coverage.LimitTables) deductible.Kind = DeductibleKind::None;
}

void LoadCoverage(const File& line_file, GlSharedState& state) {
  const std::string header = line_file.ReadRecord(HeaderRecordNumber, LineRecordSize);
  if (CodeOf(header) != RecordCode::Header) throw RunError(ErrorNumber::OutOfRange, line_file.Name());
  UnpackHeaderRecord(header, state);

  const std::int16_t count = ToInt16(static_cast<float>(line_file.RecordCount(LineRecordSize)));
  // The number is raised inside the loop, so reading starts after the header and includes record
  // count. It never passes count, so even the largest 16-bit count does not overflow it.
  for (std::int16_t number = HeaderRecordNumber; number < count;) {
    ++number;
    TakeRecord(line_file.ReadRecord(number, LineRecordSize), number, state);
  }
  state.PolicyIntegers.RecordCount = std::max(state.PolicyIntegers.RecordCount, count);
}

}  // namespace qv::standins
