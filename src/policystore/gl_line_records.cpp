/*
 * Converts liability coverage and its class lines to and from fixed 640-byte records that open
 * with a 16-bit code. For most records one Layout method serves a writer and a reader alike, so
 * both directions share one set of positions; the text record is only written through its layout.
 * Pack encodes a layout over blanks and adds the kind byte, after which some packers patch in what
 * the layout lacks, such as a line's code. Unpack runs the layout over a stored record and fills
 * the caller's object through the layout's references. Positions count from 1, and moving one
 * breaks the reading of files already stored.
 */
#include "policystore/gl_line_records.h"

#include <algorithm>
#include <cmath>

#include "common/checked.h"
#include "common/layout.h"
#include "common/number_text.h"
#include "common/text.h"

namespace qv::gl {
namespace {

// PutCode picks an entry by subline, so the order here and in TextCodes has to follow the values
// of Subline.
constexpr std::array LineCodes{RecordCode::PremisesLine, RecordCode::ProductsLine, RecordCode::OwnersContractorsLine};
constexpr std::array TextCodes{RecordCode::PremisesText, RecordCode::ProductsText, RecordCode::OwnersContractorsText};

constexpr int StateNumberPosition = 18;
constexpr int LineNumberPosition = 3;
// Shared by LineIntegerFields and ClearPartner, which overwrites these two fields in a record that
// is already packed.
constexpr int PairingPosition = 59;
constexpr int PartnerPosition = 61;
// A description is split between two records: 70 characters go in the line record and up to 185
// more in the text record. One of 100 characters leaves 30 for the text record.
constexpr int DescriptionWidth = 70;
constexpr int ContinuationPosition = 9;
constexpr int ContinuationWidth = 185;

// The layouts below are handed a constant to write from and a variable to read into.

template <class Record>
void StatusField(Record& record, int position, auto& status) {
  // The power is computed only when writing; when reading, 0 is a placeholder that Int16 replaces.
  // Status 3 is stored as 8 and read back as 3. The assignment sits under if constexpr because a
  // writer's status is const and could not be assigned.
  int stored = Record::Reading ? 0 : PowerOfTwo(static_cast<int>(status));
  record.Int16(position, stored);
  if constexpr (Record::Reading) status = static_cast<LineStatus>(BitNumberOfPower(stored));
}

// The position is a local copy that moves two bytes for each status, so the number of elements
// decides how much of the record is used. The three subline statuses from 26 end just before the
// field at 32.
void StatusFields(auto& record, int position, auto& statuses) {
  for (auto& status : statuses) {
    StatusField(record, position, status);
    position += 2;
  }
}

// A single that files of earlier revisions leave blank.
template <class Record>
void OptionalSingle(Record& record, int position, auto& value) {
  // When reading, the same four bytes are fetched a second time as text, since the decoded number
  // alone cannot tell a blank field from a real value. The 0 must be set after Single, which would
  // otherwise overwrite it.
  record.Single(position, value);
  if constexpr (Record::Reading) {
    std::string bytes;
    record.Text(position, 4, bytes);
    if (IsBlank(bytes)) value = 0;
  }
}

// Each group takes four bytes, so the two blocks at 52 and 60 have room for two groups each before
// the next field begins.
void LimitFields(auto& record, int position, auto& limits) {
  for (auto& group : limits) {
    record.Int16(position, group.First);
    record.Int16(position + 2, group.Second);
    position += 4;
  }
}

// These positions are absolute and run on without gaps from 26 to 113. Widening a field or adding
// an element to one of the arrays would overlap its neighbour.
void PolicyIntegerFields(auto& record, auto& integers) {
  StatusFields(record, 26, integers.SublineStatus);
  record.Int16(32, integers.ReportingCode);
  LimitFields(record, 34, integers.ReportedLimits);
  record.Int16(42, integers.RecordLength);
  record.Int16(44, integers.RecordCount);
  record.Int16(46, integers.StateNumber);
  StatusField(record, 48, integers.Status);
  record.Int16(50, integers.LimitForm);
  LimitFields(record, 52, integers.PremisesLimits);
  LimitFields(record, 60, integers.ProductsLimits);
  record.Int16(68, integers.RatingBasis);
  record.Int16(70, integers.MaturityYear);
  record.Flags(72, integers.Exclusions);
  record.Int16(74, integers.CoverageCode);
  record.Int16(76, integers.LimitsId);
  record.Int16(78, integers.ModificationCode);
  record.Int16(80, integers.ShowsProRata);
  record.Int16(82, integers.HasCombinedMinimum);
  record.Int16(84, integers.Carried29);
  record.Int16(86, integers.TransitionYear);
  record.Int16s(88, integers.Carried31);
  record.Int16(92, integers.HighestLine);
  record.Int16(94, integers.Carried34);
  record.Int16(96, integers.LastBatchRow);
  record.Int16s(98, integers.Carried36);
  record.Int16(106, integers.SurchargeSwitch);
  record.Int16(108, integers.RatingOption);
  record.Int16(110, integers.SubOption);
  record.Int16(112, integers.OptionCode);
}

void SublinePremiumFields(auto& record, int position, auto& premium) {
  record.Single(position, premium.LinePremiums);
  record.Single(position + 4, premium.Minimum);
  record.Single(position + 8, premium.Premium);
  record.Single(position + 12, premium.ProRated);
}

void TotalFields(auto& record, int position, auto& totals) {
  record.Single(position, totals.Sublines);
  record.Single(position + 4, totals.Other);
  record.Single(position + 8, totals.Miscellaneous);
  record.Single(position + 12, totals.Total);
}

void PremiumSummaryFields(auto& record, auto& summary) {
  for (const Subline subline : Sublines) {
    // The step of 16 is the four singles that SublinePremiumFields stores. The spare block at 209
    // is where a fourth row would fall: 161 + 16 * 3.
    SublinePremiumFields(record, 161 + 16 * static_cast<int>(subline), summary.Sublines[subline]);
  }
  SublinePremiumFields(record, 209, summary.SpareSubline);
  record.Single(225, summary.Carried16);
  record.Singles(229, summary.MinimumBeforeChoice);
  record.Singles(241, summary.TableListedMinimum);
  record.Single(257, summary.JudgmentModification);
  record.Single(261, summary.MinimumModification);
  record.Single(265, summary.SurchargeAtStart);
  record.Single(269, summary.PackageFactor);
  TotalFields(record, 273, summary.ProRated);
  TotalFields(record, 289, summary.Annual);
}

// Takes 18 bytes, which is the step the header layout uses between sublines. Carried3 has to stay
// at three integers to fit between offsets 6 and 12.
void SublineMinimumFields(auto& record, int position, auto& minimum) {
  record.Int16(position, minimum.LineCount);
  record.Int16(position + 2, minimum.Source);
  record.Int16(position + 4, minimum.Choice);
  record.Int16s(position + 6, minimum.Carried3);
  record.Int16(position + 12, minimum.TableListedLine);
  record.Int16(position + 14, minimum.CarryingLine);
  record.Int16(position + 16, minimum.Carried8);
}

void LimitAndDeductibleFields(auto& record, auto& coverage) {
  for (int row = 0; row < 4; ++row) {
    // Four rows are stored, one more than there are line codes, so the last index comes from a
    // cast and not from Sublines.
    const auto subline = static_cast<Subline>(row);
    record.Int16(453 + 4 * row, coverage.LimitsTable[subline][0].Code);
    record.Int16(455 + 4 * row, coverage.LimitsTable[subline][1].Code);
    record.Singles(469 + 12 * row, coverage.LimitFactorTable[subline]);

    // Each group of fields has its own base and step, so a row is scattered over the record. Row 2
    // has its kind at 521, its basis at 541, its status at 547 and its factors from 581.
    auto& deductible = coverage.LimitTables[subline];
    record.Int16(517 + 2 * row, deductible.Kind);
    record.Int16(525 + 8 * row, deductible.Basis);
    record.Int16(527 + 8 * row, deductible.AmountInTens);
    record.Int16(529 + 8 * row, deductible.Code);
    StatusField(record, 531 + 8 * row, deductible.Status);
    record.Singles(557 + 12 * row, deductible.Factors);
  }
}

// Contents is const GlCoverage for packing and plain GlCoverage for unpacking, which lets the one
// layout serve both without a cast. The other coverage records do the same.
template <class Contents>
struct GlLineHeaderRecord {
  Contents& Coverage;

  void Layout(auto& record) {
    record.Constant(1, RecordCode::Header);
    // Record length and count appear twice in the header, here and at 42 and 44 among the policy
    // integers. Positions 3 to 10 and 18 to 25 are not part of this layout; PackHeaderRecord fills
    // them afterwards.
    record.Constant(14, Coverage.PolicyIntegers.RecordLength);
    record.Constant(16, Coverage.PolicyIntegers.RecordCount);
    PolicyIntegerFields(record, Coverage.PolicyIntegers);
    record.Texts(114, 6, Coverage.PolicyTexts.SublineRevision);
    record.TrimmedText(138, 8, Coverage.PolicyTexts.RetroDate);
    record.TrimmedText(146, 5, Coverage.PolicyTexts.ClaimsMadeSince);
    record.TrimmedText(151, 10, Coverage.PolicyTexts.ProgramRevision);
    PremiumSummaryFields(record, Coverage.PremiumSummary);
    record.Singles(305, Coverage.RmfFactors);
    record.Int16s(349, Coverage.PolicyFactorIntegers.Items);
    record.Int16(375, Coverage.PolicyFactorIntegers.PremisesFactor);
    record.Int16(377, Coverage.PolicyFactorIntegers.ProductsFactor);
    record.Int16(379, Coverage.PolicyFactorIntegers.Carried15);
    for (const Subline subline : Sublines) {
      SublineMinimumFields(record, 381 + 18 * static_cast<int>(subline), Coverage.SublineMinimumTable[subline]);
    }
    record.Int16s(435, Coverage.ExperienceLimitFactors);
    LimitAndDeductibleFields(record, Coverage);
  }
};

// How a line record and its text record both begin.
void LineKeyFields(auto& record, auto& integers) {
  // The code at position 1 is left out because it differs by subline and between line and text
  // records; PutCode adds it after packing.
  record.Int16(LineNumberPosition, integers.LineNumber);
  record.Int16(5, integers.Subline);
  StatusField(record, 7, integers.Status);
}

void LineIntegerFields(auto& record, auto& integers) {
  LineKeyFields(record, integers);
  record.Int16(9, integers.Location);
  record.Int16(11, integers.TerritoryChoice);
  record.Int16(13, integers.Territory);
  record.Int16(15, integers.ClassState);
  record.Int16(17, integers.FormCode);
  record.Int16(19, integers.RateState);
  record.Int16(21, integers.MinimumRateState);
  record.Int16(23, integers.BasisCode);
  record.Int16(25, integers.ExposureState);
  record.Int16(27, integers.BoundSwitch);
  record.Int16(29, integers.RateDeductionSwitch);
  record.Int16(31, integers.PackageFactorSwitch);
  record.Int16(33, integers.PremiumBaseKind);
  record.Int16(35, integers.PremisesLimitLevel);
  record.Int16(37, integers.ProductsLimitLevel);
  record.Flags(39, integers.ClassFlags);
  record.Int16(41, integers.BoundKind);
  record.Int16(43, integers.Carried20);
  record.Flags(45, integers.DirtyWord);
  record.Int16(47, integers.TableListedMinimum);
  record.Int16(49, integers.ConversionState);
  record.Int16s(51, integers.Carried24);
  record.Int16(55, integers.StoredBounds);
  record.Int16(57, integers.PremiumBasePeriod);
  record.Int16(PairingPosition, integers.PairingState);
  record.Int16(PartnerPosition, integers.Partner);
}

void LineSingleFields(auto& record, auto& singles) {
  record.Single(230, singles.ClassCode);
  record.Single(234, singles.OldExposure);
  record.Single(238, singles.Exposure);
  record.Single(242, singles.LowerBound);
  record.Single(246, singles.UpperBound);
  record.Single(250, singles.BoundRatio);
  record.Single(254, singles.BoundFactor);
  record.Single(258, singles.Carried7);
  record.Single(262, singles.KeepBounds);
  record.Single(266, singles.Carried9);
}

void ChainFields(auto& record, int position, auto& chain) {
  // The three chains start 92 bytes apart, at 270, 362 and 474 with the line factors before the
  // last, so there is room for 23 items of four bytes. A larger ChainItemCount would run into the
  // next block.
  for (int item = 0; item < ChainItemCount; ++item) record.Single(position + 4 * item, chain[ChainItem(item)]);
}

// Values and multipliers lie in separate blocks, each holding the three chains at steps of 8. For
// the second chain the offset is 8, so its values are at 574 and 578 and its multipliers at 598
// and 602.
void RateDevelopmentFields(auto& record, int offset, auto& development) {
  OptionalSingle(record, 566 + offset, development.Rate.Value);
  OptionalSingle(record, 570 + offset, development.IncreasedLimits.Value);
  OptionalSingle(record, 590 + offset, development.Rate.Multiplier);
  OptionalSingle(record, 594 + offset, development.IncreasedLimits.Multiplier);
}

struct GlClassLineRecord {
  // Not const even for writing, because the type serves both directions without a template;
  // PackLineRecord therefore hands it a copy.
  ClassLine& Line;
  bool HasSecondChain;

  void Layout(auto& record) {
    LineIntegerFields(record, Line.BatchIntegers);
    record.Text(63, DescriptionWidth, Line.BatchTexts.Description);
    record.Text(133, 80, Line.BatchTexts.TerritoryName);
    record.Text(213, 1, Line.BatchTexts.BaseSymbol);
    record.Text(214, 6, Line.BatchTexts.Revision);
    record.Text(220, 10, Line.BatchTexts.Carried);
    LineSingleFields(record, Line.BatchSingles);
    ChainFields(record, 270, Line.PremiumChain.Premium);
    ChainFields(record, 362, Line.PremiumChain.Minimum);
    record.Singles(454, Line.LineFactors);
    // Without the second chain, positions 474 to 565 stay blank when writing, and when reading the
    // chain in Line keeps what it held.
    if (HasSecondChain) ChainFields(record, 474, Line.PremiumChain.Second);
    for (int chain = 0; chain < 3; ++chain) {
      RateDevelopmentFields(record, 8 * chain, Line.LineLimitFactors[ChainKind(chain)]);
    }
    record.Flags(614, Line.LineOverrideBits);
    record.Flags(618, Line.LineFlags);
    record.Singles(624, Line.CarriedSingles);
    record.Text(632, 6, Line.TaxLocationCode);
    StatusField(record, 638, Line.CarriedStatus);
  }
};

// Takes a RecordWriter only, since nothing is unpacked through it: RecordTextField and
// LineNumberOf read the stored record directly.
struct GlClassTextRecord {
  const ClassLine& Line;

  void Layout(RecordWriter& record) {
    LineKeyFields(record, Line.BatchIntegers);
    record.Text(ContinuationPosition, ContinuationWidth, Mid(Line.BatchTexts.Description, DescriptionWidth + 1));
    record.Constant(194, 1);
  }
};

template <class Contents>
struct GlExtraRecord {
  Contents& Coverage;

  void Layout(auto& record) {
    record.Constant(1, RecordCode::Extra);
    record.Int16s(3, Coverage.Extra.Integers);
    StatusFields(record, 85, Coverage.Extra.Statuses);
    record.Texts(97, 6, Coverage.Extra.Texts);
    record.Singles(133, Coverage.Extra.Pairs);
    record.Singles(181, Coverage.Extra.Values);
  }
};

template <class Contents>
struct GlMiscCoverageRecord {
  Contents& Coverage;

  void Layout(auto& record) {
    record.Constant(1, RecordCode::MiscCoverages);
    // Each coverage takes 52 bytes, 40 of text and three singles, so the second begins at 55. At
    // most 12 fit before the status at 638.
    for (int k = 0; k < MiscCoverageCount; ++k) {
      record.TrimmedText(3 + 52 * k, 40, Coverage.MiscTexts[k]);
      record.Single(43 + 52 * k, Coverage.MiscAmounts[k].Premium);
      record.Single(47 + 52 * k, Coverage.MiscAmounts[k].ProRated);
      record.Single(51 + 52 * k, Coverage.MiscAmounts[k].Coding);
    }
    StatusField(record, 638, Coverage.MiscStatus);
  }
};

template <class Contents>
struct GlMemoRecord {
  Contents& Coverage;

  void Layout(auto& record) {
    record.Constant(1, RecordCode::Memo);
    record.TrimmedText(3, 240, Coverage.MemoText);
    int position = 243;
    // The table follows the memo text with no gap, and the position advances by one row of singles
    // at a time. The rows have to end before the status at 638.
    for (auto& levels : Coverage.LimitFactorTableByForm) {
      for (auto& forms : levels) {
        record.Singles(position, forms);
        position += 4 * FormCodeCount;
      }
    }
    // The miscellaneous coverage record stores this same status, so when both records are unpacked
    // the later one decides its value.
    StatusField(record, 638, Coverage.MiscStatus);
  }
};

std::string Pack(auto layout, LineFileKind kind) {
  // Starting from blanks means that positions no layout touches are blank and not left undefined.
  // The kind goes in the last byte, 640, which the layouts leave free by ending at 639 or earlier.
  std::string record = EncodeOver(BlankRecord(), layout);
  PutByte(record, LineRecordSize, static_cast<int>(kind));
  return record;
}

void Unpack(std::string_view record, auto layout) { DecodeInto(record, layout); }

// A line of no known subline gets no code.
void PutCode(std::string& record, const std::array<RecordCode, 3>& codes, Subline subline) {
  // For an unknown subline the first two bytes stay as Pack left them.
  if (InTable(codes, subline)) PutInt16(record, 1, static_cast<int>(At(codes, subline)));
}

// Products rates are never reduced.
void DropReductionMark(ClassLine& line) {
  // Applied both before packing and after unpacking, so a mark found in a stored products record
  // does not reach the caller either.
  if (line.BatchIntegers.Subline == Subline::Products) line.LineFlags.Clear(LineFlag::RateReduced);
}

}  // namespace

// The value is cast without a check, so it may be none of the named codes; IsLineRecord and
// IsTextRecord then both answer false.
RecordCode CodeOf(std::string_view record) { return static_cast<RecordCode>(Int16At(record, 1)); }
bool IsLineRecord(RecordCode code) { return std::ranges::find(LineCodes, code) != LineCodes.end(); }
bool IsTextRecord(RecordCode code) { return std::ranges::find(TextCodes, code) != TextCodes.end(); }

std::string LineRecordFileName(std::string_view state_code, std::string_view storage_id) {
  return "G" + std::string(state_code) + std::string(storage_id);
}

std::string BlankRecord() { return Blanks(LineRecordSize); }

std::string FreeRecord() {
  std::string record = BlankRecord();
  // Written explicitly because blanks are not zero bytes and would not read back as the code 0.
  PutInt16(record, 1, static_cast<int>(RecordCode::Free));
  return record;
}

std::string PackHeaderRecord(const GlCoverage& coverage, std::string_view own_name, std::string_view revision,
                             LineFileKind kind) {
  std::string record = Pack(GlLineHeaderRecord<const GlCoverage>{coverage}, kind);
  PutText(record, 3, 8, own_name);
  // The state number is kept here as two characters, as well as in binary at 46 through the
  // layout. HeaderStateNumber reads this text form, so it needs no unpacking.
  PutText(record, StateNumberPosition, 2, Right(SignedText(coverage.PolicyIntegers.StateNumber), 2));
  PutText(record, 20, 6, revision);
  return record;
}

void UnpackHeaderRecord(std::string_view record, GlCoverage& coverage) {
  Unpack(record, GlLineHeaderRecord<GlCoverage>{coverage});
}

std::string HeaderStateNumber(std::string_view record) { return std::string(TextAt(record, StateNumberPosition, 2)); }

std::string PackLineRecord(const ClassLine& line, LineFileKind kind, bool third_chain) {
  // Works on a copy, so the caller's line keeps its reduction mark.
  ClassLine stored = line;
  DropReductionMark(stored);
  const Subline subline = line.BatchIntegers.Subline;
  std::string record = Pack(GlClassLineRecord{stored, third_chain && subline == Subline::OwnersContractors}, kind);
  PutCode(record, LineCodes, subline);
  return record;
}

void UnpackLineRecord(std::string_view record, ClassLine& line, bool third_chain) {
  // The subline is judged by the record's code because the line has not been filled yet. The flag
  // third_chain must be the same as at packing, or blanks would be read as premiums.
  Unpack(record, GlClassLineRecord{line, third_chain && CodeOf(record) == RecordCode::OwnersContractorsLine});
  DropReductionMark(line);
}

void ClearPartner(std::string& record, PairingState state) {
  // Changes four bytes in place, so the rest of the line is kept exactly and the caller need not
  // know whether a second chain is stored.
  PutInt16(record, PairingPosition, static_cast<int>(state));
  PutInt16(record, PartnerPosition, 0);
}

std::string PackLineRecordByKind(const ClassLine& line, LineFileKind kind) {
  std::string record = Pack(GlClassTextRecord{line}, kind);
  PutCode(record, TextCodes, line.BatchIntegers.Subline);
  return record;
}

std::string RecordTextField(std::string_view record) {
  // Only trailing blanks are trimmed. A leading blank stays, because it may separate the words on
  // either side of the split after character 70. A wholly blank field gives a single blank.
  return TrimRight(TextAt(record, ContinuationPosition, ContinuationWidth)) + ' ';
}

int LineNumberOf(std::string_view line_or_text_record) { return Int16At(line_or_text_record, LineNumberPosition); }

std::string PackExtraRecord(const GlCoverage& coverage, LineFileKind kind) {
  return Pack(GlExtraRecord<const GlCoverage>{coverage}, kind);
}

void UnpackExtraRecord(std::string_view record, GlCoverage& coverage) {
  Unpack(record, GlExtraRecord<GlCoverage>{coverage});
}

std::string PackMiscCoverageRecord(const GlCoverage& coverage, LineFileKind kind) {
  return Pack(GlMiscCoverageRecord<const GlCoverage>{coverage}, kind);
}

void UnpackMiscCoverageRecord(std::string_view record, GlCoverage& coverage) {
  Unpack(record, GlMiscCoverageRecord<GlCoverage>{coverage});
}

std::string PackMemoRecord(const GlCoverage& coverage, LineFileKind kind) {
  return Pack(GlMemoRecord<const GlCoverage>{coverage}, kind);
}

void UnpackMemoRecord(std::string_view record, GlCoverage& coverage) {
  Unpack(record, GlMemoRecord<GlCoverage>{coverage});
}

int PowerOfTwo(int bit_number) {
  // Bit 14 gives 16384, the largest power of two that a signed 16-bit field can hold; bit 15 would
  // give 32768, beyond 32767. The exception passes through StatusField, so a status out of range
  // stops the packing of the whole record.
  if (bit_number < 0 || bit_number > 14) throw RunError(ErrorNumber::Overflow);
  return 1 << bit_number;
}

// Rounds the logarithm, so a value between two powers still gets a number: 6 has a logarithm of
// about 2.58 and gives 3. Both 0 and 1 give 0, so a stored zero reads as status 0.
int BitNumberOfPower(int power) { return power > 0 ? static_cast<int>(std::lround(std::log2(power))) : 0; }

}  // namespace qv::gl
