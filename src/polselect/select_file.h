// The select file GALPER01.001: one selection, and the criteria that made it. See docs/formats/select-file.md.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/dates.h"
#include "common/fixed_text.h"
#include "platform/file_system.h"
#include "polselect/criteria.h"

namespace qv::polselect {

struct SelectHeaderRecord {
  static constexpr int Size = 128;

  float Version = 2;
  std::string Date;  // Of the selection. Like the two below, "MM/DD/YYYY".
  std::string Time;
  float BeginningAge = 0;
  float CutoffAge = 0;
  std::string BeginningDate;
  std::string CutoffDate;
  int Status = 0;
  float MinimumPremium = 0;
  float MaximumPremium = 0;
  std::string Producer;
  int RatingState = 0;
  std::string ZipCode;
  std::string PolicyNumber;
  std::int32_t Processed = 0;
  std::int32_t Selected = 0;
  Flags<Criterion> InForce;

  // As the file will hold them: each text is cut or padded to its field.
  static SelectHeaderRecord Of(const SelectionCriteria& criteria, const Clock& clock);

  void Layout(auto& record) {
    record.Single(1, Version);
    record.Text(5, 10, Date);
    record.Text(15, 8, Time);
    record.Single(23, BeginningAge);
    record.Single(27, CutoffAge);
    record.Text(31, 10, BeginningDate);
    record.Text(41, 10, CutoffDate);
    record.Byte(51, Status);
    record.Single(52, MinimumPremium);
    record.Single(56, MaximumPremium);
    record.Text(60, 8, Producer);
    record.Int16(68, RatingState);
    record.Text(70, 9, ZipCode);
    record.Text(79, 25, PolicyNumber);
    record.Int32(104, Processed);
    record.Int32(108, Selected);
    record.Flags(127, InForce);
  }
};

// One selected policy. Its texts are blank-padded.
struct SelectRecord {
  static constexpr int Size = SelectHeaderRecord::Size;

  int Mark = 1;
  FixedText<5> StorageId;
  FixedText<30> InsuredName;
  FixedText<9> ZipCode;
  FixedText<25> PolicyNumber;
  int Status = 0;
  FixedText<2> State;
  qv::Date Inception;
  float Premium = 0;
  FixedText<8> Producer;
  std::int32_t Reserved = 0;

  bool operator==(const SelectRecord&) const = default;

  void Layout(auto& record) {
    record.Byte(1, Mark);
    record.Text(2, 5, StorageId);
    record.Text(7, 30, InsuredName);
    record.Text(37, 9, ZipCode);
    record.Text(46, 25, PolicyNumber);
    record.Byte(71, Status);
    record.Text(72, 2, State);
    record.Byte(74, Inception.Month);
    record.Byte(75, Inception.Day);
    record.Int16(76, Inception.Year);
    record.Single(78, Premium);
    record.Text(82, 8, Producer);
    record.Int32(90, Reserved);
  }
};

inline bool SameSelectRecord(const SelectRecord& a, const SelectRecord& b) { return a == b; }

// The whole file, read at once: a pass works through the selection as it stood when the pass began.
class Selection {
 public:
  Selection(SelectHeaderRecord header, std::string_view policy_drive);

  // Nothing when the file is missing or shorter than its header.
  static std::optional<Selection> Read(const FileSystem& files, std::string_view path);
  void Write(const FileSystem& files, std::string_view path) const;

  const SelectHeaderRecord& Header() const { return header_; }
  const std::string& PolicyDrive() const { return policy_drive_; }
  int Count() const;
  SelectRecord operator[](int index) const;  // From 0.

  void CountProcessed() { ++header_.Processed; }
  void Add(const SelectRecord& policy);
  void SortByName();

 private:
  SelectHeaderRecord header_;
  std::string policy_drive_;
  std::string records_;
};

// Zero bytes as blanks, and no trailing blanks.
std::string TrimNulPadded(std::string text);

}  // namespace qv::polselect
