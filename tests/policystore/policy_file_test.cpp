/*
 * Checks how a policy becomes a file of 128-byte records and comes back from one, by comparing it
 * with a file built by hand. FullPolicy holds the values, FullRecords the bytes expected for them
 * and FullFile the records joined; a change to one side needs the same change to the other, since
 * the tests compare them both in writing and in reading. A record begins with a two-byte type,
 * which decides how it is read. The later tests put FullFile on the disk and then shrink it, make
 * its rewrite fail, update single records or damage it.
 */
#include "policystore/policy_file.h"

#include <gmock/gmock.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "common/layout.h"
#include "support/run_errors.h"
#include "support/test_machine.h"

namespace qv {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

// IEEE singles, low byte first.
const std::string Zero = "\0\0\0\0"s, Half = "\0\0\0\x3F"s, One = "\0\0\x80\x3F"s, Two = "\0\0\0\x40"s,
                  Three = "\0\0\x40\x40"s, Four = "\0\0\x80\x40"s, Hundred = "\0\0\xC8\x42"s;

// Low byte first, for values from 0 to 65535: 18000 is 70 * 256 + 80 and gives the bytes 80, 70.
std::string Int(int value) { return {static_cast<char>(value % 256), static_cast<char>(value / 256)}; }

// 2 + 124 + 2 bytes make up the 128. Positions count from 1, and a field replaces as many bytes as
// it has, so the length stays 128 as long as the field ends inside the record.
std::string Record(int type, char fill, std::initializer_list<std::pair<std::size_t, std::string>> fields) {
  std::string record = Int(type) + std::string(124, fill) + Int(2);
  for (const auto& [position, bytes] : fields) record.replace(position - 1, bytes.size(), bytes);
  return record;
}

std::vector<int> Types(std::string_view file) {
  std::vector<int> types;
  for (int position = 1; position < Length(file); position += 128) types.push_back(Int16At(file, position));
  return types;
}

Policy FullPolicy() {
  Policy policy;
  policy.Texts = {.InsuredName = "Acme",
                  .InsuredAddress = {"1 Main", "Rear", "Troy", "NY", "12180"},
                  .County = "Rensselaer",
                  .Township = "Brunswick",
                  .ProducerCode = "A100",
                  .ProducerName = "Alder",
                  .ProducerAddress = {"2 Elm", "Top", "Erie", "PA", "16501"},
                  .ProducerPhone = "81455501017",
                  .ProducerFax = "8145550102",
                  .PolicyNumber = "GL-7",
                  .PreviousPolicyNumber = "GL-6",
                  .Status = PolicyStatus::Issue,
                  .Transfer = TransferStatus::Queued,
                  .StateCode = "NY",
                  .StateDescription = "New York(31)",
                  .MultiState = MultiStateMark::SingleState,
                  .Company = 5,
                  .CompanyCode = "EM",
                  .PolicyType = 2,
                  .PolicyTypeText = "CPP",
                  .RatingPlan = RatingPlan::Simplified,
                  .PlanCode = 6,
                  .RatePosition = 300,
                  .Rates = RatesKind::Renewal,
                  .InceptionDate = "04/01/97",
                  .ExpirationDate = "04/01/00",
                  .Term = PolicyTerm::ThreeYears,
                  .RevisionLookupDate = "03/01/97",
                  .SubmissionDate = "03/14/97",
                  .TransactionCode = TransactionCode::Cancellation,
                  .TransactionSequence = 7,
                  .EffectiveDate = "10/01/98",
                  .TermFactor = 0.5F,
                  .Method = CancellationMethod::ShortRate,
                  .MethodMark = " *S/R",
                  .PriorCoverages = {0, 7, 10},
                  .RatedBy = "PAT",
                  .ReservedDate = "01/02/03",
                  .ReservedText = "theirs"};
  policy.Names = {"Issue", "3 Year", "Short Rate", "Cancellation", "Example Mutual"};
  // Written twice in record 18240, as text at 83 and as the three bytes 3, 14, 97 at 91; the last
  // reference is there only as bytes, at 97.
  policy.History.Created = "03/14/97";
  policy.History.LastReference = "10/02/98";
  // State 17 is bit 1 of the second 16-bit word, so record 18250 has a 2 at position 77.
  policy.States.Set(17);
  // One character more than a memo record holds, to force a second one.
  policy.Memo = Repeat('m', 80) + "n";
  // The total is not set here, yet 3 is expected at its place, position 3 of record 18100: it is
  // the sum of the next two, 1 + 2, and the other slots set below do not count towards it.
  policy.Annual[Slot::GeneralLiability] = 1;
  policy.Annual[Slot::Garage] = 2;
  policy.Annual[Slot::AllSections] = 4;
  policy.Annual[Slot::Further] = 3;
  policy.Annual[Slot::FireFee] = 4;
  policy.RpAp[Slot::Property] = 0.5F;
  policy.RpAp[Slot::TimeElementEarthquake] = 2;
  for (CoverageGroup& group : policy.Groups) group.ProRataFactor = 0;
  policy.Groups[Group::Garage] = {150, 1, 2, 3, 4, ChangeStatus::Cancelled};
  // Entries 2 and 3 share record 18420. Their last values, 1 and 2, stand together at 107, apart
  // from the rest.
  policy.Manual[2] = {"Boiler", 100, 0.5F, 3, 1};
  policy.Manual[3] = {"Farm", 2, 1, 4, 2};
  for (CoverageEntry& row : policy.Coverages.Rows) row.Status = {};
  // 260 does not fit in one byte, so it tests both bytes of the field; the 3 that belongs to it is
  // stored at the end of the row.
  policy.Coverages[Coverage::GeneralLiability] = {
      RatingKind::Simplified, RatingKind::NonSimplified, {260, 3}, Flags<CoverageStatus>::FromStored(5), 4, 9};
  policy.Coverages.AutoAlternative = {258, 6};
  policy.Coverages.GarageAlternative = {12, 7};
  policy.RevisionIds[Coverage::GeneralLiability] = "s07-96";
  policy.HighestLineNumbers[Coverage::GeneralLiability] = 11;
  policy.MultiplierName = "NY070196 LO1";
  // Spread over four records: 18130 gets "kept", 8 and 9, 18140 "also", 18240 "abcd", 2 and 10,
  // and 18250 the 3.
  policy.Carried = {"kept", {8, 9}, "also", "abcd", 2, 10, 3};
  return policy;
}

const Firm Agency{.Name = "Agency", .Address1 = "3 Oak", .City = "Rye", .State = "NY", .Zip = "10580"};

// clang-format off
const std::vector<std::string> FullRecords{
    Record(18000, ' ', {{3, "RGN00042"}, {14, Int(128)}, {16, Int(18)}, {18, "31"}, {26, "Acme"}, {86, "GL-7"},
                        {111, "4NY04/01/97134\x02" "1"}}),
    Record(18100, '\0', {{3, Three}, {31, One}, {47, Two}, {123, Four}}),
    Record(18110, '\0', {{3, Half}, {7, Half}}),
    Record(18120, '\0', {{103, Int(150) + One + Two + Three + Four + Int(64)}, {123, "    "}}),
    Record(18130, ' ', {{3, Zero + Zero + Three + Four}, {19, "kept"}, {123, Int(8) + Int(9)}}),
    Record(18140, ' ', {{3, Zero + Two + Zero + Zero}, {19, "also"}}),
    Record(18200, ' ', {{3, "Agency"}, {63, "2CPP"}, {74, "5New York(31)"}, {95, "01/02/0310/01/98"}, {111, Half},
                        {115, Int(6)}, {117, " *S/R"}, {122, Int(300)}, {124, Int(2)}, {126, "2"}}),
    Record(18210, '\0', {{73, "\x02" + Int(260) + "\x01" + Int(5) + "\x04" + Int(9) + "\x03"},
                         {121, Int(258) + "\x06\x07" + Int(12)}}),
    Record(18220, ' ', {{3, "A100"}, {11, "Alder"}}),
    Record(18230, ' ', {{3, "Issue"}, {18, "3 Year"}, {25, "Short Rate"}, {35, "04/01/00"}, {43, "Cancellation"},
                        {63, "Example Mutual"}, {123, Int(1 + 128 + 1024)}}),
    Record(18240, ' ', {{3, Int(7)}, {5, "GL-6"}, {30, "theirs"}, {62, "2PAT"}, {83, "03/14/97"}, {91, {3, 14, 97}},
                        {97, {10, 2, 98}}, {100, "EM"}, {109, "abcd"}, {113, Two}, {117, "03/01/97"}, {125, Int(10)}}),
    Record(18250, '\0', {{3, Blanks(72)}, {45, "s07-96"}, {77, Int(2)}, {83, Three}, {103, Int(11)},
                         {113, "NY070196 LO1"}}),
    Record(18300, ' ', {{3, "1 Main"}, {33, "Rear"}, {63, "Troy"}, {82, "NY12180"}, {93, "Rensselaer"},
                        {110, "Brunswick"}}),
    Record(18310, ' ', {{3, "3 Oak"}, {63, "Rye"}, {82, "NY10580"}}),
    Record(18320, ' ', {{3, "2 Elm"}, {33, "Top"}, {63, "Erie"}, {82, "PA16501"}, {93, "81455501017"},
                        {107, "8145550102"}}),
    Record(18420, ' ', {{3, "Boiler"}, {43, Hundred + Half + Three}, {55, "Farm"}, {95, Two + One + Four},
                        {107, One + Two}}),
    Record(18600, ' ', {{3, Repeat('m', 80)}}),
    Record(18610, ' ', {{3, "n"}}),
};
// clang-format on

std::string FullFile() {
  std::string file;
  for (const std::string& record : FullRecords) file += record;
  return file;
}

class PolicyFile : public testing::Test {
 protected:
  TestMachine machine_;
  ShellPolicyFile file_{machine_.Files, "C:", "00042"};
};

TEST_F(PolicyFile, EveryFieldIsWrittenToItsPlaceInOneWrite) {
  int writes = 0;
  machine_.Files.Watch([&](FileOperation operation, std::string_view) { writes += operation == FileOperation::Write; });
  file_.Write(FullPolicy(), Agency);

  const std::string written = machine_.ReadFile("C:RGN00042");
  // Has to stop the test on failure, as the loop below takes for granted that both have the same
  // records in the same order.
  ASSERT_EQ(Types(written), Types(FullFile()));
  for (std::size_t index = 0; index < FullRecords.size(); ++index) {
    EXPECT_EQ(written.substr(128 * index, 128), FullRecords[index]) << "record " << Types(written)[index];
  }
  EXPECT_EQ(writes, 1);  // The draft is new, and written in one go.
}

TEST_F(PolicyFile, EveryFieldIsReadBack) {
  const Policy policy = DecodePolicy(FullFile());
  EXPECT_EQ(EncodePolicy(policy, "00042", Agency), FullFile());
  EXPECT_EQ(policy.Annual[Slot::Further], 3);
  // The memo comes back in whole records of 80, so 81 characters become 160.
  EXPECT_EQ(policy.Memo, PadRight(FullPolicy().Memo, 160));
  EXPECT_EQ(policy.History, FullPolicy().History);
}

TEST_F(PolicyFile, ShrinkingLeavesStaleRecordsThatNobodyReads) {
  machine_.WriteFile("C:RGN00042", FullFile());
  file_.Write({}, {});

  const std::string written = machine_.ReadFile("C:RGN00042");
  // The empty policy needs nine records. The nine behind them get type 0, and position 16 of the
  // first record still counts all 18.
  EXPECT_THAT(Types(written),
              ElementsAre(18000, 18100, 18120, 18130, 18200, 18210, 18230, 18240, 18250, 0, 0, 0, 0, 0, 0, 0, 0, 0));
  EXPECT_EQ(Int16At(written, 16), 18);
  // In the last stale record only the two type bytes have changed.
  EXPECT_EQ(written.substr(17 * 128 + 2), FullRecords.back().substr(2));
  EXPECT_EQ(TextAt(written, 8 * 128 + 113, 12), std::string(12, '\0'));  // No multiplier name.

  const Policy policy = file_.Read().value();
  EXPECT_EQ(policy.Memo, "");
  EXPECT_EQ(policy.RpAp, PremiumSlots{});
}

TEST_F(PolicyFile, ARewriteThatFailsLeavesThePolicyWhole) {
  machine_.WriteFile("C:RGN00042", FullFile());
  bool synced = false;
  machine_.Files.Watch([&](FileOperation operation, std::string_view) {
    synced = synced || operation == FileOperation::Sync;
    // Fails at the step where the draft is to take the policy file's name. By then it must have
    // been synced, or a crash could leave the new name on a file without its contents.
    if (operation == FileOperation::Rename) {
      EXPECT_TRUE(synced);
      throw RunError(ErrorNumber::DiskFailure);
    }
  });
  EXPECT_EQ(ErrorOf([&] { file_.Write({}, {}); }), 72);
  machine_.Files.Watch({});
  EXPECT_EQ(machine_.ReadFile("C:RGN00042"), FullFile());

  // A policy file marked read-only is not replaced behind the mark.
  machine_.Files.SetAttributes("C:RGN00042", ReadOnlyAttribute);
  EXPECT_NE(ErrorOf([&] { file_.Write({}, {}); }), 0);
  EXPECT_EQ(machine_.ReadFile("C:RGN00042"), FullFile());
}

TEST_F(PolicyFile, UpdateChangesOneRecordAndReadSumsTheTotalAfresh) {
  machine_.WriteFile("C:RGN00042", FullFile());
  EXPECT_TRUE(file_.Update(PolicyRecordType::AnnualPremiums, [](Policy& policy) {
    policy.Annual[Slot::GeneralLiability] = 100;
    // Belongs to another record and must be dropped: only the record named in the call is written
    // back.
    policy.Memo = "not in this record";
  }));
  EXPECT_TRUE(file_.Update(PolicyRecordType::Coverages, [](Policy&) {}));
  // The file has no such record, so the change must not be called.
  EXPECT_FALSE(file_.Update(PolicyRecordType::FirstNamedAmounts, [](Policy&) { FAIL(); }));

  // Offset 128 + 30 is position 31 of the second record. The total at position 3 of that record
  // stays at the old 3, and Read works out 100 + 2 = 102.
  EXPECT_EQ(machine_.ReadFile("C:RGN00042"), FullFile().replace(128 + 30, 4, Hundred));
  const Policy policy = file_.Read().value();
  EXPECT_EQ(policy.Annual[Slot::Total], 102);
  // The file has 0 here and Read turns it into 1; the empty update before it must not have stored
  // that.
  EXPECT_EQ(policy.Coverages[Coverage::Crime].Status.Stored(), 1);
}

TEST_F(PolicyFile, DamagedFiles) {
  // No file at all is an error, while one too short for a single record just gives no policy.
  EXPECT_EQ(ErrorOf([&] { file_.Read(); }), 53);
  machine_.WriteFile("C:RGN00042", FullFile().substr(0, 127));
  EXPECT_FALSE(file_.Read());

  // Types that it does not know are skipped, and one from another family ends the file.
  machine_.WriteFile("C:RGN00042", FullRecords[0] + Record(18490, 'x', {}) + Record(18990, 'x', {}) + FullRecords[8] +
                                       Record(7000, ' ', {}) + FullRecords[16]);
  // The producer code comes from 18220, which is behind the two unknown types; the memo record is
  // behind type 7000 and is not reached.
  const Policy policy = file_.Read().value();
  EXPECT_EQ(policy.Texts.ProducerCode, "A100    ");
  EXPECT_EQ(policy.Memo, "");
  EXPECT_EQ(policy.Manual, ManualCoverages{});
}

}  // namespace
}  // namespace qv
