// The records of the policy file. Each refers to the part of a policy that it stores, so that one description serves
// reading, writing and changing a record in place. See docs/formats/policy-file.md.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "common/checked.h"
#include "common/dates.h"
#include "common/text.h"
#include "policystore/policy.h"

namespace qv::policy_records {

// A code that is stored as the character it is.
template <class Code>
void LayCode(auto& record, int position, Code& code) {
  // The value goes through a local in both directions: on writing it comes back unchanged, on
  // reading it carries the stored character into the code. The other helpers here work the same
  // way.
  char stored = static_cast<char>(code);
  record.Char(position, stored);
  code = static_cast<Code>(stored);
}

// A number from 0 to 9 that is stored as its digit.
void LayDigit(auto& record, int position, int& number) {
  // The number 7 is stored as the character '7', not as a byte of value 7.
  char stored = CodeOfDigit<char>(number);
  record.Char(position, stored);
  number = DigitOf(stored);
}

// Month, day and year as a byte each; three blanks when there is no date.
void LayHistoryDate(auto& record, int position, std::string& text) {
  constexpr std::array<int, 3> None{' ', ' ', ' '};
  const Date date = ParseDate(text);
  // A blank is 32 as a number, which no month or day can be, so three of them cannot be mistaken
  // for a date. ParseDate has already run by now, and so is given the NoDate text as well.
  std::array bytes = text == PolicyHistory::NoDate ? None : std::array{date.Month, date.Day, date.Year};
  record.Bytes(position, bytes);
  // The text is rebuilt on writing too, so it leaves here in the form that DateText gives.
  text = bytes == None ? PolicyHistory::NoDate : DateText({bytes[0], bytes[1], bytes[2]});
}

// Bytes the suite leaves unused but another program may fill: kept as found rather than blanked. They need not be
// text, so a zero byte at their end is no padding.
void LayCarried(auto& record, int position, int width, std::string& bytes) {
  record.Text(position, width, bytes);
  // When the bytes are all blanks the search gives npos, and adding 1 wraps it to 0, so the whole
  // string is erased. Zero bytes at the end are not blanks and stay.
  bytes.erase(bytes.find_last_not_of(' ') + 1);
}

// Takes the bytes from 3 to 92. The records that add fields of their own start them at 93, so a
// wider address would run into them.
void LayAddress(auto& record, PostalAddress& address) {
  record.Text(3, 30, address.Street1);
  record.Text(33, 30, address.Street2);
  record.Text(63, 19, address.City);
  record.Text(82, 2, address.State);
  record.Text(84, 9, address.Zip);
}

// The texts are a reference into the policy, which must outlive the record. The storage ID and the
// record count belong to the file alone and are held here for the caller to set or to look at.
struct PolicyFileHeader {
  PolicyTexts& Texts;
  std::string StorageId;
  int RecordCount = 0;

  void Layout(auto& record) {
    // Prefix and version are locals because the policy has no place for them: what a read puts in
    // them is gone when Layout ends, and nothing is compared here.
    std::string prefix = "RGN";
    std::string version = "31";
    record.Text(3, 3, prefix);
    record.Text(6, 8, StorageId);
    record.Constant(14, 128);
    record.Int16(16, RecordCount);
    record.Text(18, 2, version);
    record.Text(26, 60, Texts.InsuredName);
    record.Text(86, 25, Texts.PolicyNumber);
    LayCode(record, 111, Texts.Status);
    record.Text(112, 2, Texts.StateCode);
    record.Text(114, 8, Texts.InceptionDate);
    LayCode(record, 122, Texts.Transfer);
    LayCode(record, 123, Texts.Term);
    LayCode(record, 124, Texts.TransactionCode);
    LayCode(record, 125, Texts.Packing);
    LayCode(record, 126, Texts.MultiState);
  }
};

struct PremiumVectorRecord {
  PremiumSlots& Amounts;

  void Layout(auto& record) {
    for (const Slot slot : EnumRange<Slot::Total, Slot::AllSections>) {
      // A slot's number fixes its place, four bytes to each: slot 5 lies at 3 + 4 * 5 = 23.
      // Renumbering the slots would therefore change the file format.
      record.Single(3 + 4 * static_cast<int>(slot), Amounts[slot]);
    }
  }
};

struct PackageSectionRecord {
  CoverageGroups& Groups;

  void Layout(auto& record) {
    int first = 3;
    // Each group takes 20 bytes, two integers of 2 and four amounts of 4, in the order of the
    // table: the first starts at 3, the third at 43.
    for (CoverageGroup& group : Groups) {
      record.Int16(first, group.MinimumPremium);
      record.Single(first + 2, group.Adjustment);
      record.Single(first + 6, group.PriorAdjustment);
      record.Single(first + 10, group.ProRataFactor);
      record.Single(first + 14, group.RpApAdjustment);
      record.Int16(first + 18, group.Status);
      first += 20;
    }
  }
};

// Serves the annual and the RP/AP amounts alike. It ends at byte 18, and both records that use it
// carry their unused bytes from 19 on.
void LayExtraAmounts(auto& record, PremiumSlots& amounts) {
  record.Single(3, amounts[Slot::PropertyEarthquake]);
  record.Single(7, amounts[Slot::TimeElementEarthquake]);
  record.Single(11, amounts[Slot::Further]);
  record.Single(15, amounts[Slot::FireFee]);
}

struct PolicyAmountsRecord {
  PremiumSlots& Amounts;
  CarriedFields& Carried;

  void Layout(auto& record) {
    LayExtraAmounts(record, Amounts);
    // The 104 bytes from 19 end at 122, right before the integers at 123.
    LayCarried(record, 19, 104, Carried.AmountsText);
    record.Int16s(123, Carried.AmountsIntegers);
  }
};

struct PriorAmountsRecord {
  PremiumSlots& Amounts;
  CarriedFields& Carried;

  void Layout(auto& record) {
    LayExtraAmounts(record, Amounts);
    // There are no integers in this record, so its carried bytes run on to 126.
    LayCarried(record, 19, 108, Carried.RpApAmountsText);
  }
};

// The fields follow one another without a gap from 3 to 126, so none can be widened without moving
// those after it.
struct PolicyDetailRecord {
  PolicyTexts& Texts;
  std::string& FirmName;

  void Layout(auto& record) {
    record.Text(3, 60, FirmName);
    LayDigit(record, 63, Texts.PolicyType);
    record.Text(64, 10, Texts.PolicyTypeText);
    LayDigit(record, 74, Texts.Company);
    record.Text(75, 20, Texts.StateDescription);
    record.Text(95, 8, Texts.ReservedDate);
    record.Text(103, 8, Texts.EffectiveDate);
    record.Single(111, Texts.TermFactor);
    record.Int16(115, Texts.PlanCode);
    record.Text(117, 5, Texts.MethodMark);
    record.Int16(122, Texts.RatePosition);
    record.Int16(124, Texts.Rates);
    LayCode(record, 126, Texts.Method);
  }
};

struct CoverageTableRecord {
  CoverageTable& Table;

  void Layout(auto& record) {
    // The row number sets the place in the record, whatever order the loop takes, and so is part
    // of the file format.
    for (const Coverage row : AllCoverageRows) Table[row].Layout(record, 3 + CoverageEntry::Size * RowNumber(row));
    // The trailer begins in the last two bytes of the spare row, and so must be written after it.
    record.Int16(121, Table.AutoAlternative.Record);
    // The two alternatives are stored in mirrored order: record then position for automobile,
    // position then record for garage.
    record.Byte(123, Table.AutoAlternative.Position);
    record.Byte(124, Table.GarageAlternative.Position);
    record.Int16(125, Table.GarageAlternative.Record);
  }
};

struct ProducerRecord {
  PolicyTexts& Texts;

  void Layout(auto& record) {
    record.Text(3, 8, Texts.ProducerCode);
    record.Text(11, 60, Texts.ProducerName);
  }
};

struct PolicyNamesRecord {
  PolicyTexts& Texts;
  PolicyNames& Names;

  void Layout(auto& record) {
    record.Text(3, 15, Names.Status);
    record.Text(18, 7, Names.Term);
    record.Text(25, 10, Names.Method);
    record.Text(35, 8, Texts.ExpirationDate);
    record.Text(43, 20, Names.Transaction);
    record.Text(63, 60, Names.Company);
    // One bit for each coverage row, by row number. The premium rules test these bits to tell
    // which coverages an endorsement has added.
    record.Flags(123, Texts.PriorCoverages);
  }
};

struct PolicyDatesRecord {
  PolicyTexts& Texts;
  PolicyHistory& History;
  CarriedFields& Carried;

  void Layout(auto& record) {
    record.Int16(3, Texts.TransactionSequence);
    record.Text(5, 25, Texts.PreviousPolicyNumber);
    record.Text(30, 32, Texts.ReservedText);
    LayCode(record, 62, Texts.RatingPlan);
    record.Text(63, 20, Texts.RatedBy);
    record.Text(83, 8, Texts.SubmissionDate);
    // Each of these dates fills three bytes, so the three lie at 91, 94 and 97 and end where the
    // company code begins.
    LayHistoryDate(record, 91, History.Created);
    LayHistoryDate(record, 94, History.PreviousReference);
    LayHistoryDate(record, 97, History.LastReference);
    record.Text(100, 9, Texts.CompanyCode);
    record.Text(109, 4, Carried.DatesText);  // unused by the suite; kept as found rather than blanked
    record.Single(113, Carried.DatesAmount);
    record.Text(117, 8, Texts.RevisionLookupDate);
    record.Int16(125, Carried.DatesInteger);
  }
};

// Refers to the whole policy because its fields come from many parts of it.
struct RevisionIdsRecord {
  Policy& Whole;

  void Layout(auto& record) {
    record.Texts(3, Policy::RevisionIdWidth, Whole.RevisionIds);
    for (int word = 0; word < Length(Whole.States.Words); ++word) {
      // Two bytes to a word from 75 on. The amount at 83 leaves room for four words.
      record.Flags(75 + 2 * word, At(Whole.States.Words, word));
    }
    record.Single(83, Whole.Carried.RevisionsAmount);
    record.Int16s(89, Whole.HighestLineNumbers);
    // Where there is no name the record's zero bytes stay.
    if (record.Reading || !Whole.MultiplierName.empty()) record.TrimmedText(113, 12, Whole.MultiplierName);
  }
};

struct InsuredAddressRecord {
  PolicyTexts& Texts;

  void Layout(auto& record) {
    LayAddress(record, Texts.InsuredAddress);
    record.Text(93, 17, Texts.County);
    record.Text(110, 17, Texts.Township);
  }
};

struct FirmAddressRecord {
  PostalAddress& Address;

  void Layout(auto& record) { LayAddress(record, Address); }
};

struct ProducerAddressRecord {
  PolicyTexts& Texts;

  void Layout(auto& record) {
    LayAddress(record, Texts.ProducerAddress);
    // Both numbers are stored as bare digits, 14 to each, which PhoneText takes apart for
    // printing.
    record.Text(93, 14, Texts.ProducerPhone);
    record.Text(107, 14, Texts.ProducerFax);
  }
};

// Two manually rated coverages.
struct NamedAmountsRecord {
  ManualCoverage& First;
  ManualCoverage& Second;

  // One coverage in use is enough, and the record then holds both, the other one empty.
  bool IsUsed() const {
    return !IsBlank(First.Name) || !IsBlank(Second.Name) || First.Annual != 0 || Second.Annual != 0;
  }

  // A line takes 52 bytes, 40 for the name and three amounts of 4: the first fills 3 to 54, the
  // second 55 to 106. The reserved amounts follow both lines instead of lying within them.
  void Layout(auto& record) {
    LayLine(record, 3, First);
    LayLine(record, 55, Second);
    record.Single(107, First.Reserved);
    record.Single(111, Second.Reserved);
  }

  static void LayLine(auto& record, int first, ManualCoverage& line) {
    record.Text(first, ManualCoverage::NameWidth, line.Name);
    record.Single(first + 40, line.Annual);
    record.Single(first + 44, line.RpAp);
    record.Single(first + 48, line.Section);
  }
};

// One piece of the memo.
struct MemoRecord {
  // The characters 81 to 160 of a memo, for example, make the second piece, which goes into record
  // type 18610. The three types hold 240 characters at most.
  static constexpr int Width = 80;

  std::string Piece;

  void Layout(auto& record) { record.Text(3, Width, Piece); }
};

}  // namespace qv::policy_records
