/*
 * Moves classification lines and policy-level records between memory and fixed-size records of the
 * line file. LineIndex and the control integers hold the record numbers, with 0 for a record that
 * has not been given a place. Write assigns such a number on first use and raises RecordCount, so
 * the state changes along with the file.
 */
#include "glrating/library/line_file.h"

#include <algorithm>

#include "common/checked.h"
#include "common/text.h"

namespace qv::gl {

void LineRecordFile::LoadLine(int number, ClassLine& line, bool trim_continuation) const {
  const LineIndexRow& row = state_.LineIndex[number];
  UnpackLineRecord(file_.ReadRecord(row.LineRecord, LineRecordSize), line, state_.ThirdChainSwitch);
  // The number and status come from LineIndex, replacing whatever the record held.
  line.BatchIntegers.LineNumber = static_cast<std::int16_t>(number);
  line.BatchIntegers.Status = row.Status;
  if (row.TextRecord == 0) return;

  const std::string rest = RecordTextField(file_.ReadRecord(row.TextRecord, LineRecordSize));
  line.BatchTexts.Description = line.BatchTexts.Description.Text() + (trim_continuation ? Trim(rest) : rest);
}

void LineRecordFile::WriteLine(ClassLine& line) {
  LineIndexRow& row = state_.LineIndex[line.BatchIntegers.LineNumber];
  // The status must be taken from the index before packing, or the record would carry the line's
  // old one. Subline and partner go the other way.
  line.BatchIntegers.Status = row.Status;
  row.Subline = line.BatchIntegers.Subline;
  row.Partner = line.BatchIntegers.Partner;

  const LineFileKind kind = state_.ControlIntegers.LineFileKind;
  Write(row.LineRecord, PackLineRecord(line, kind, state_.ThirdChainSwitch));
  Write(row.TextRecord, PackLineRecordByKind(line, kind));
}

void LineRecordFile::DeleteLine(int number, std::span<ClassLine> batch, PairingState partner_state) {
  LineIndexRow& row = state_.LineIndex[number];
  if (row.Partner != 0) {
    Unpair(row.Partner, partner_state);
    // The copies in memory must lose the partner too, since a later WriteLine would put it back
    // into LineIndex.
    for (ClassLine& other : batch) {
      if (other.BatchIntegers.LineNumber != row.Partner) continue;
      other.BatchIntegers.PairingState = PairingState::Broken;
      other.BatchIntegers.Partner = 0;
    }
  }
  Free(row.LineRecord);
  Free(row.TextRecord);
  // Cleared last, because the steps above still need the partner and the record numbers.
  row = {};
}

void LineRecordFile::Unpair(int number, PairingState state) {
  const int record_number = state_.LineIndex[number].LineRecord;
  if (record_number == 0) return;
  std::string record = file_.ReadRecord(record_number, LineRecordSize);
  ClearPartner(record, state);
  file_.WriteRecord(record_number, record);
  state_.LineIndex[number].Partner = 0;
}

void LineRecordFile::WritePolicyRecords() {
  ControlIntegers& control = state_.ControlIntegers;
  const auto keep_if = [&](bool wanted, std::int16_t& number, auto pack) {
    // Free leaves the number in place, so a record that is wanted again later returns to its old
    // position.
    wanted ? Write(number, pack(state_, control.LineFileKind)) : Free(number);
  };
  const bool split_limits = state_.PolicyIntegers.LimitForm == LimitForm::Split;
  keep_if(control.KeepExtraRecord, control.ExtraRecord, PackExtraRecord);
  keep_if(IsAnyMiscAmount(state_), control.MiscRecord, PackMiscCoverageRecord);
  keep_if(split_limits || !state_.MemoText.Empty(), control.MemoRecord, PackMemoRecord);
}

void LineRecordFile::WriteHeader() {
  const std::string own_name = LineRecordFileName(state_.StateCode, state_.HandOffTexts.StorageId);
  file_.WriteRecord(HeaderRecordNumber, PackHeaderRecord(state_, own_name, state_.ProgramNames.Revision,
                                                         state_.ControlIntegers.LineFileKind));
}

void LineRecordFile::Write(std::int16_t& number, const std::string& record) {
  std::int16_t& count = state_.PolicyIntegers.RecordCount;
  // The number is a reference into the state, so the caller's field keeps it: with a count of 10,
  // a new record becomes number 11 and the count 11.
  if (number == 0) number = count = ToInt16(static_cast<float>(count + 1));
  file_.WriteRecord(number, record);
}

void LineRecordFile::Free(int number) {
  if (number != 0) file_.WriteRecord(number, FreeRecord());
}

bool IsAnyMiscAmount(const GlCoverage& coverage) {
  // One amount other than 0 is enough, a negative one included.
  return std::ranges::any_of(coverage.MiscAmounts,
                             [](const MiscAmounts& amounts) { return amounts.Premium != 0 || amounts.ProRated != 0; });
}

}  // namespace qv::gl
