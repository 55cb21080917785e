// The bytes of the general liability line file, by position.
#include "policystore/gl_line_records.h"

#include <gmock/gmock.h>

#include <string>

#include "common/layout.h"

namespace qv::gl {
namespace {

// Goes into a record's last byte, position 640, where Expected puts the 7 itself.
constexpr LineFileKind Kind{7};

// A record of blanks, filled in field by field.
struct Expected {
  explicit Expected(int code) {
    PutInt16(Bytes, 1, code);
    Bytes.back() = 7;
  }

  // Each value is its own position, so that no two fields can be taken for each other.
  void NumberIntegers(int first, int last) {
    // Stops before last: (9, 62) writes 9 at position 9, 11 at 11 and so on up to 61.
    for (int position = first; position < last; position += 2) PutInt16(Bytes, position, position);
  }
  void NumberSingles(int first, int last) {
    for (int position = first; position < last; position += 4) PutSingle(Bytes, position, static_cast<float>(position));
  }
  void Integers(std::initializer_list<std::pair<int, int>> values) {
    for (const auto& [position, value] : values) PutInt16(Bytes, position, value);
  }
  void Text(int position, const std::string& text) { PutText(Bytes, position, static_cast<int>(text.size()), text); }

  std::string Bytes = std::string(640, ' ');
};

std::string ProtectiveLineRecord() {
  Expected record(7301);
  record.NumberIntegers(9, 62);
  // Has to follow NumberIntegers, which also writes 47. Position 7 holds the status as a power of
  // two: 32 is 2 to the 5th, Rated.
  record.Integers({{3, 12}, {5, 2}, {7, 32}, {47, 1}, {614, 0x88}, {618, 3}, {638, 4}});
  record.Text(63, "Permits");
  record.Text(133, "Entire State");
  // The revision begins at 214; the C before it is another field.
  record.Text(213, "Cs07-96");
  record.NumberSingles(230, 613);
  record.NumberSingles(624, 631);
  record.Text(632, "NY0042");
  return record.Bytes;
}

TEST(GlLineRecord, HasEachFieldAtItsPosition) {
  ClassLine line;
  UnpackLineRecord(ProtectiveLineRecord(), line, true);
  // Repacking must give back every byte, blanks included. That alone would not notice two fields
  // swapped both in reading and in writing, so the checks below tie members to positions by the
  // numbers they hold.
  EXPECT_EQ(PackLineRecord(line, Kind, true), ProtectiveLineRecord());

  const LineIntegers& integers = line.BatchIntegers;
  EXPECT_EQ(integers.Status, LineStatus::Rated);
  // The cast is there because std::array deduces its type only from elements that all have the
  // same one.
  EXPECT_THAT((std::array{integers.Location, integers.TerritoryChoice, integers.Territory,
                          static_cast<std::int16_t>(integers.FormCode), integers.BasisCode, integers.PremiumBaseKind,
                          integers.PremisesLimitLevel, integers.ProductsLimitLevel, integers.PremiumBasePeriod,
                          integers.Partner}),
              testing::ElementsAre(9, 11, 13, 17, 23, 33, 35, 37, 57, 61));

  const LineSingles& singles = line.BatchSingles;
  const PremiumChains& chains = line.PremiumChain;
  const RateDevelopment& second = line.LineLimitFactors[ChainKind::Second];
  EXPECT_THAT((std::array{singles.ClassCode, singles.OldExposure, singles.Exposure, singles.KeepBounds,
                          chains.Premium.Rate, chains.Premium.Exposure, chains.Premium.Premium,
                          chains.Premium.ProRatedPremium, chains.Minimum.Rate, line.LineFactors[0], chains.Second.Rate,
                          second.Rate.Value, second.IncreasedLimits.Value, second.Rate.Multiplier}),
              testing::ElementsAre(230, 234, 238, 262, 270, 318, 334, 358, 362, 454, 474, 582, 586, 606));
  EXPECT_EQ(line.BatchTexts.Revision, "s07-96");
  EXPECT_TRUE(line.LineOverrideBits.HasAny({LineOverride::Description}));
}

TEST(GlLineRecord, LeavesOutWhatAProductsLineDoesNotHave) {
  ClassLine line;
  UnpackLineRecord(ProtectiveLineRecord(), line, true);
  line.BatchIntegers.Subline = Subline::Products;
  std::string record = PackLineRecord(line, Kind, true);
  // The code follows the subline: 7301 for this line as it was read, 7201 once it is a products
  // line.
  EXPECT_EQ(Int16At(record, 1), 7201);
  // 92 bytes are 23 singles, the second chain's, from 474 to 565.
  EXPECT_EQ(TextAt(record, 474, 92), std::string(92, ' '));
  EXPECT_EQ(Int16At(record, 618), 2);  // No mark of a reduced rate.

  // Blanks taken as an IEEE single would give about 1.4E-19 and not zero, so a blank group has to
  // be recognised and read as the default.
  PutText(record, 566, 48, "");
  UnpackLineRecord(record, line, true);
  EXPECT_TRUE(line.LineLimitFactors[ChainKind::Premium] == RateDevelopment{});
}

TEST(GlLineRecord, KeepsTheSecondChainOutWithoutItsSwitch) {
  ClassLine line;
  UnpackLineRecord(ProtectiveLineRecord(), line, true);
  // The line does hold a second chain here, read with the switch on; it is the switch that keeps
  // it out of the record.
  EXPECT_EQ(TextAt(PackLineRecord(line, Kind, false), 474, 92), std::string(92, ' '));

  // A value that the record does not have (it has 474). Reading with the switch off must leave it
  // as it is, while the minimum chain is still read.
  line.PremiumChain.Second.Rate = 2.5F;
  UnpackLineRecord(ProtectiveLineRecord(), line, false);
  EXPECT_EQ(line.PremiumChain.Second.Rate, 2.5F);
  EXPECT_EQ(line.PremiumChain.Minimum.Rate, 362);
}

TEST(GlLineRecord, StoresAStatusAsAPowerOfTwo) {
  // Reading takes the base 2 logarithm and rounds it: 3 gives 1.58 and so 2. Zero and negative
  // values have no logarithm and read as 0.
  const std::initializer_list<std::pair<int, int>> stored_and_read{{1, 0}, {32, 5}, {64, 6}, {0, 0}, {-4, 0}, {3, 2}};
  for (const auto& [stored, status] : stored_and_read) {
    std::string record = ProtectiveLineRecord();
    PutInt16(record, 7, stored);
    ClassLine line;
    UnpackLineRecord(record, line, true);
    EXPECT_EQ(static_cast<int>(line.BatchIntegers.Status), status) << "stored " << stored;
  }
  // None is status 0 and so is written as 1, not 0.
  ClassLine line{.BatchIntegers = {.Subline = Subline::Premises, .Status = LineStatus::None}};
  EXPECT_EQ(Int16At(PackLineRecord(line, Kind, false), 7), 1);
}

TEST(GlLineRecord, ContinuesItsDescriptionInTheTextRecord) {
  ClassLine line{.BatchIntegers = {.LineNumber = 3, .Status = LineStatus::Deleted}};
  // The line record has room for 70 characters, positions 63 to 132, so the text record begins
  // with the 71st, the blank before "and".
  line.BatchTexts.Description = std::string(70, 'a') + " and more";
  Expected record(7102);
  record.Integers({{3, 3}, {5, 0}, {7, 64}, {194, 1}});
  record.Text(9, " and more");
  EXPECT_EQ(PackLineRecordByKind(line, Kind), record.Bytes);
  // The blanks that fill the field are cut down to one; the blank at the front belongs to the text
  // and stays.
  EXPECT_EQ(RecordTextField(record.Bytes), " and more ");
}

TEST(GlHeaderRecord, HasEachFieldAtItsPosition) {
  Expected record(7000);
  record.Text(3, "GNY00001");
  record.Text(18, "31s07-96");
  record.NumberIntegers(32, 113);
  record.NumberSingles(161, 348);
  record.NumberIntegers(349, 468);
  record.NumberSingles(469, 516);
  record.NumberIntegers(517, 556);
  record.NumberSingles(557, 604);
  // Some of the numbered fields cannot hold their own position. The status at 28, for one, gets
  // 16, which is 2 to the 4th and reads as Unchanged.
  record.Integers({{14, 42}, {16, 44}, {26, 2}, {28, 16}, {30, 1}, {46, 31}, {48, 32}, {80, 1}});
  record.Integers({{531, 2}, {539, 4}, {547, 1}, {555, 1}});
  record.Text(138, "04/01/9504/95");

  GlCoverage coverage;
  UnpackHeaderRecord(record.Bytes, coverage);
  // The texts at 3 and 20 are passed in and not taken from the coverage.
  EXPECT_EQ(PackHeaderRecord(coverage, "GNY00001", "s07-96", Kind), record.Bytes);

  const PolicyIntegers& policy = coverage.PolicyIntegers;
  const Deductible& deductible = coverage.LimitTables[Subline::Products];
  EXPECT_EQ(policy.SublineStatus[Subline::Products], LineStatus::Unchanged);
  EXPECT_THAT(
      (std::array{policy.PremisesLimits[0].First, policy.ProductsLimits[1].Second, policy.TransitionYear,
                  policy.HighestLine, coverage.PolicyFactorIntegers.ProductsFactor,
                  coverage.SublineMinimumTable[Subline::Products].CarryingLine, coverage.ExperienceLimitFactors[1],
                  coverage.LimitsTable[Subline::Products][1].Code, deductible.AmountInTens}),
      testing::ElementsAre(52, 66, 86, 92, 377, 413, 435, 459, 535));
  const PremiumSummary& summary = coverage.PremiumSummary;
  EXPECT_THAT((std::array{summary.Sublines[Subline::Products].Premium, summary.TableListedMinimum[Subline::Premises],
                          summary.PackageFactor, summary.ProRated.Total, summary.Annual.Total,
                          coverage.RmfFactors[rmf::Product], coverage.LimitFactorTable[Subline::Products][2],
                          deductible.Factors[1]}),
              testing::ElementsAre(185, 241, 269, 285, 301, 345, 485, 569));
}

TEST(GlPolicyRecords, HoldTheExtraGroup) {
  Expected record(7700);
  record.NumberIntegers(3, 84);
  // Six statuses as powers of two, from 1 for None up to 32 for Rated.
  record.Integers({{85, 1}, {87, 2}, {89, 4}, {91, 8}, {93, 16}, {95, 32}});
  record.Text(97, "ab    cdefgh");
  record.Text(127, "zyx");
  record.NumberSingles(133, 612);

  GlCoverage coverage;
  UnpackExtraRecord(record.Bytes, coverage);
  EXPECT_EQ(PackExtraRecord(coverage, Kind), record.Bytes);
  const ExtraGroup& extra = coverage.Extra;
  EXPECT_THAT((std::array{extra.Integers[0], extra.Integers[40]}), testing::ElementsAre(3, 83));
  EXPECT_THAT((std::array{extra.Statuses[0], extra.Statuses[5]}),
              testing::ElementsAre(LineStatus::None, LineStatus::Rated));
  // 12 pairs run from 133 to 177 and 108 values from 181 to 609, four bytes each: 181 + 107 * 4 =
  // 609.
  EXPECT_THAT((std::array{extra.Pairs[0], extra.Pairs[11], extra.Values[0], extra.Values[107]}),
              testing::ElementsAre(133, 177, 181, 609));
}

TEST(GlPolicyRecords, HoldTheMiscellaneousCoveragesAndTheMemo) {
  GlCoverage coverage{.MiscStatus = LineStatus::Rated, .MemoText = "Seen by the underwriter"};
  coverage.MiscTexts[9] = "Hired Autos";
  coverage.MiscAmounts[9] = {100, -50, 12};
  coverage.LimitFactorTableByForm[Subline::Products][3][4] = 1.5F;

  const std::string misc = PackMiscCoverageRecord(coverage, Kind);
  EXPECT_EQ(TextAt(misc, 471, 12), "Hired Autos ");
  EXPECT_THAT((std::array{SingleAt(misc, 511), SingleAt(misc, 515), SingleAt(misc, 519)}),
              testing::ElementsAre(100, -50, 12));
  const std::string memo = PackMemoRecord(coverage, Kind);
  EXPECT_EQ(TextAt(memo, 3, 24), "Seen by the underwriter ");
  EXPECT_EQ(SingleAt(memo, 243 + 60 + 40 + 16), 1.5F);
  // Both records have the status at 638, 32 for Rated, just before the kind byte.
  EXPECT_THAT((std::array{Int16At(misc, 1), Int16At(misc, 638), Int16At(memo, 1), Int16At(memo, 638)}),
              testing::ElementsAre(7800, 32, 7900, 32));
}

}  // namespace
}  // namespace qv::gl
