// The rating programs, with the sample's rates. At limits of 500/1000, where the territory is 1.00, a class pays for
// each $1,000 of sales its loss cost x the multiplier x the increased limits factor:
//   14010  premises 2.00 x 1.25 x 1.40 = 3.50   products .50 x 1.20 x 1.50 = .90
//   11010  premises 1.00 x 1.25 x 1.40 = 1.75   products .20 x 1.20 x 1.50 = .36

#include <gmock/gmock.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "common/layout.h"
#include "policystore/policy_file.h"
#include "support/liability_steps.h"
#include "support/office.h"
#include "support/shell_steps.h"

namespace qv {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Where a line record keeps some of its singles.
enum class Stored { Rate = 270, FinalPremium = 342, ProRatedPremium = 358, MinimumLimitsFactor = 378, LossCost = 566 };

// Each test gets a fixture of its own, and with it a new Office, so no test sees the policies or
// changed tables of another. The tests work the programs by keystroke, go back to the shell, and
// then read the files that were stored.
class LiabilityRating : public testing::Test {
 protected:
  // To the output menu.
  Operator Quote(const std::vector<ClassOutline>& classes = {{}}, const PolicyOutline& policy = {}) {
    // With no arguments this makes one class with each field at its default. That gives two lines,
    // premises at 3.50 x 500 = 1750 and products at .90 x 500 = 450, which many of the tests below
    // count on.
    Operator clerk = office.StartShell();
    StartNewPolicy(clerk, policy);
    AddLiability(clerk, classes);
    return clerk;
  }

  static void AddLiability(Operator& clerk, const std::vector<ClassOutline>& classes) {
    ChooseLiability(clerk);
    PassCoverageQuestions(clerk);
    StartPremises(clerk);
    // A class makes a premises line and, unless OffersProducts is false, a products line after it.
    // The order of the outlines therefore settles the line numbers that OfEachLine reports.
    for (const ClassOutline& line : classes) EnterClass(clerk, line);
    RateNewCoverage(clerk);
  }

  // The entry program's screens that F2 leaves for the one behind them.
  static constexpr std::string_view OutputMenu = "Select a Worksheet Option";
  static constexpr std::string_view LineScreen = "Premium Base Period";
  static constexpr std::string_view SublineScreen = "Review and Add Classes";
  static constexpr std::string_view CoverageScreen = "Package Modification";

  // Leaves these screens in turn, the last of them for the shell, and goes on to the shell's policy menu.
  static void LeaveLiability(Operator& clerk, std::initializer_list<std::string_view> screens) {
    // The screens must be given in the order in which they come up. After a new quote the coverage
    // screen follows the output menu; after a change to a line, the line and subline screens come
    // between the two.
    for (const std::string_view screen : screens) clerk.Press(screen, F2);
    LeaveCoverageMenu(clerk, CoveragePage::First);
  }

  // Starts from the shell's policy menu and ends there again, so a caller may read the files at
  // once and then choose another action. F2 takes both print screens as they stand.
  static void RateAgain(Operator& clerk) {
    clerk.Choose("Requote Policy");
    clerk.Press("Printout Type", F2);
    clerk.Press("Policy Totals Option", F2);
    clerk.See("Print Entire Policy");
  }

  // The file is read and decoded at every call, so a Policy kept from an earlier call stays as it
  // was and can be compared with a later one.
  Policy StoredPolicy() { return DecodePolicy(office.Read(R"(P:\POLICIES\RGN00001)")); }
  std::string LineFile(const std::string& state = "NY") { return office.Read(R"(P:\POLICIES\G)" + state + "00001"); }

  // Of every line, in the order of their numbers.
  std::vector<float> OfEachLine(Stored position) {
    // Walks the file in records of 640 bytes, so its length must be a multiple of that. Positions
    // count from 1, as in the record layouts.
    const std::string file = LineFile();
    std::vector<float> values;
    for (std::string_view rest = file; !rest.empty(); rest.remove_prefix(640)) {
      // Skips the records that are not lines, such as the first one, which holds the coverage's
      // total.
      if (Int16At(rest, 1) % 100 != 1) continue;
      const auto number = static_cast<std::size_t>(Int16At(rest, 3));
      // The records may stand in any order, since each value is put where its line number says. A
      // number that is missing leaves a 0, which looks the same as a stored 0. Line numbers start
      // at 1, and a 0 here would index before the start.
      values.resize(std::max(values.size(), number));
      values[number - 1] = SingleAt(rest, static_cast<int>(position));
    }
    return values;
  }

  Office office;
};

// The coverage, premises, products, and what was priced by hand.
std::vector<float> Liability(const PremiumSlots& slots) {
  return {slots[Slot::GeneralLiability], slots[Slot::PremisesOperations], slots[Slot::Products],
          slots[Slot::LiabilityOther]};
}

TEST_F(LiabilityRating, WorksheetLineFileAndPolicyAgree) {
  Operator clerk = Quote();
  clerk.Choose("Print to Screen");
  clerk.Choose("Detailed Printout");
  clerk.Press(F2);
  // The 210 and 150 are the minimums of the sublines, 150 x 1.40 and 100 x 1.50. Both premiums are
  // above them, so they are charged as they are: 1750 + 450 = 2200.
  EXPECT_THAT(clerk.Screen(), AllOf(Shows("Premises/Ops (334) 1750 210 $1,750"),
                                    Shows("Prod/Com Ops (336) 450 150 $450"), Shows("Total Premium $2,200")));
  clerk.Press(Return);
  LeaveLiability(clerk, {OutputMenu, CoverageScreen});

  const Policy policy = StoredPolicy();
  EXPECT_THAT(Liability(policy.Annual), ElementsAre(2200, 1750, 450, 0));
  EXPECT_THAT(OfEachLine(Stored::FinalPremium), ElementsAre(1750, 450));
  // The length is passed because the text has a zero byte in it, where a plain literal would end.
  // The literal is split after \0 because the digits 31 would otherwise be read as part of the
  // same octal escape.
  EXPECT_EQ(LineFile().substr(2, 17), std::string("GNY00001   \x80\x02\x05\0"
                                                  "31",
                                                  17));
  EXPECT_EQ(SingleAt(LineFile(), 301), 2200);
  EXPECT_TRUE(policy.Coverages[Coverage::GeneralLiability].OnPolicy());
  EXPECT_FALSE(policy.Coverages[Coverage::GeneralLiability].IsPending());
}

TEST_F(LiabilityRating, AnEntirePolicyIsPrintedUnattendedAfterAnotherCoverage) {
  Operator clerk = office.StartShell();
  StartNewPolicy(clerk);
  clerk.Choose("Property");
  clerk.Answer("Annual Premium", "1000");
  AddLiability(clerk, {{}});
  LeaveLiability(clerk, {OutputMenu, CoverageScreen});
  // Kept to show that printing leaves the stored premiums alone.
  const Policy before = StoredPolicy();

  clerk.Choose("Print Entire Policy");
  clerk.Choose("Condensed Printout");
  clerk.Choose("Delay Printout");
  clerk.Press(F2);
  LeavePolicy(clerk, OpenedFrom::MainMenu);
  clerk.Choose("Delayed Printouts");
  clerk.Choose("Print to Printer");
  clerk.Press("of Copies", Return);
  // The premises line multiplies out as 2.00 x 1.25 = 2.500, then x 1.400 = 3.500 for each $1,000,
  // then x 500 = 1750. The policy's total adds the property premium: 2200 + 1000 = 3200.
  EXPECT_THAT(office.Printed(), AllOf(Shows("2.500 1.400 1 3.500 500000 $1,750 $210"), Shows("Total Premium $2,200"),
                                      Shows("General Liability $2200.00"), Shows("Total Premium $3200.00")));
  EXPECT_EQ(Liability(StoredPolicy().Annual), Liability(before.Annual));
  EXPECT_EQ(StoredPolicy().Annual[Slot::Total], 3200);
}

TEST_F(LiabilityRating, AnEndorsementACancellationAndAReinstatementAreProRated) {
  Operator clerk = Quote({{}, {.Code = "11010", .Amount = "200000"}});  // 1750, 450, 350 and 72
  LeaveLiability(clerk, {OutputMenu, CoverageScreen});
  clerk.Choose("Endorse");
  clerk.Press("Effective Date", "100197");
  clerk.Answer("Pro Rata Factor", ".5");
  ChooseLiability(clerk);
  // Goes through the endorsement once without a change. The amounts on the policy must then cancel
  // out to nothing before the real changes are made.
  clerk.Press("of a factor to change it", F2);
  clerk.Press("see the Worksheet", F3);
  EXPECT_THAT(PrintWorksheet(clerk, office), Shows("Total RP/AP $0"));

  clerk.Choose("Sublines and their Classes");
  clerk.Choose("Premises and Operations");
  clerk.Choose("Delete a Line");
  clerk.Press("Code Number", "3");
  clerk.Press("Delete line 3", F3);
  clerk.Choose("Change a Line");
  clerk.Choose("Amount of Premium Base");
  clerk.Answer("Amount of Premium Base", "700000");
  clerk.Press("see the Worksheet", F3);
  clerk.Choose("Miscellaneous Coverages");
  clerk.Answer("priced by hand", "1");
  clerk.Answer("Coverage Name", "Hired Autos");
  // Stored as 100, in whole dollars, and half of it is the 50 in the next prompt.
  clerk.Answer("Annual Premium", "99.6");
  clerk.Press("? 50", F2);
  clerk.Press("priced by hand", F2);
  LeaveLiability(clerk, {OutputMenu, LineScreen, SublineScreen, CoverageScreen});
  EXPECT_THAT(OfEachLine(Stored::ProRatedPremium), ElementsAre(350, 0, -175, 0));
  EXPECT_THAT(Liability(StoredPolicy().RpAp), ElementsAre(225, 175, 0, 50));
  // Premises are the 2450 alone, products 450 + 72 = 522, and with the 100 priced by hand the
  // coverage comes to 3072.
  EXPECT_THAT(Liability(StoredPolicy().Annual), ElementsAre(3072, 2450, 522, 100));

  // A quarter of 2450, 450, 72 and 100; both times the amounts are positive.
  const auto finish_unattended = [&] {
    clerk.Answer("Factor", ".25");
    clerk.Press("Printout Type", F2);
    clerk.Press("Hired Autos", F2);
    clerk.Press("Policy Totals Option", F2);
    // Each line is rounded before the lines are added: 612.5 becomes 613 and 112.5 becomes 113.
    // The total is thus 613 + 131 + 25 = 769, where a quarter of 3072 would be 768.
    EXPECT_THAT(Liability(StoredPolicy().RpAp), ElementsAre(769, 613, 113 + 18, 25));
  };
  clerk.Choose("Cancel");
  clerk.Press("Effective Date of Cancellation", "010198");
  clerk.Choose("Pro Rata");
  finish_unattended();
  clerk.Choose("Reinstate");
  finish_unattended();
}

TEST_F(LiabilityRating, AnOverriddenLossCostStandsUntilRecalculated) {
  Operator clerk = Quote();
  clerk.Press(F2);
  clerk.Choose("Sublines and their Classes");
  clerk.Choose("Premises and Operations");
  clerk.Choose("Change a Line");
  clerk.Choose("Override Rating Factors");
  clerk.Choose("Premium");
  clerk.Answer("From the tables", "3");
  clerk.Press(Return + Return + Return);
  clerk.Press("$2625", "20" + Return);  // 3 x 1.25 x 1.40 x 500. The change cannot be overridden.
  clerk.Press("Item to change", "10" + Return);
  // The factor multiplies the premium that already has the new loss cost in it: 2625 x 2 = 5250.
  clerk.Answer("new RMF", "2");
  clerk.Press("$5250", F2);
  clerk.Press("Figures to Override", F2);
  LeaveLiability(clerk, {LineScreen, SublineScreen, CoverageScreen});

  RateAgain(clerk);
  // An overridden loss cost is stored with its sign turned, -3 for the 3 that was typed, while the
  // products line keeps .50 from the tables. Rating again must leave both overrides standing.
  EXPECT_THAT(OfEachLine(Stored::LossCost), ElementsAre(-3, 0.5F));
  EXPECT_THAT(OfEachLine(Stored::FinalPremium), ElementsAre(5250, 450));

  clerk.Choose("Requote Coverage");
  ChooseLiability(clerk);
  clerk.Press("of a factor to change it", F2);
  clerk.Choose("Recalculate without Overrides");
  clerk.Press("Are you sure?", F3);
  clerk.Press("see the Worksheet", F3);
  // Back at 2.00 x 1.25 x 1.40 x 500, which shows that the loss cost and the factor of 2 were both
  // dropped.
  EXPECT_THAT(OfEachLine(Stored::FinalPremium), ElementsAre(1750, 450));
}

TEST_F(LiabilityRating, ASublineBelowItsMinimumIsChargedItOnOneLine) {
  // The third pair falls across the end of the first batch.
  Operator clerk = Quote({{.Code = "61510", .Amount = "10000", .OffersProducts = false},  // 48 x 1.25 x 1.25 x 10 = 750
                          {.Code = "10220", .Amount = "20000"},    // 1.50 x 1.40 x 20 = 42; .48 x 1.30 x 20 = 12
                          {.Code = "11010", .Amount = "20000"},    // 35 and 7
                          {.Code = "14010", .Amount = "20000"}});  // 70 and 18
  // The minimums are 150 x 1.40 and 100 x 1.50.
  EXPECT_THAT(PrintWorksheet(clerk, office),
              AllOf(Shows("Premises/Ops (334) 897 210 $897"), Shows("Prod/Com Ops (336) 37 150 $150 MP"),
                    Shows("Total Premium $1,047")));
  LeaveLiability(clerk, {CoverageScreen});
  EXPECT_THAT(OfEachLine(Stored::FinalPremium), ElementsAre(750, 42, 0, 35, 150, 70, 0));

  const std::string once = LineFile();
  RateAgain(clerk);
  EXPECT_THAT(OfEachLine(Stored::FinalPremium), ElementsAre(750, 42, 0, 35, 150, 70, 0));
  // The stored 150 and zeros must not feed into the next rating. These 144 bytes of the first
  // record end with the coverage's total, at position 301.
  EXPECT_EQ(LineFile().substr(160, 144), once.substr(160, 144));
}

TEST_F(LiabilityRating, EachMultiplierAndTheReductionApplyOnce) {
  office.Replace("multipliers.txt", "1.25     | 1.20     | 1.25       | 1.00", "1.25 | 1.20 | 1.25 | 1.10");
  office.Replace("liability/NY.txt", "rate reduction | no", "rate reduction | yes");
  // The record for every territory is in hand when the city's own is wanted.
  Operator clerk = Quote({{.Code = "61510", .OffersProducts = false},
                          {.Code = "61510", .Territory = "Territory Code 001", .OffersProducts = false}});
  LeaveLiability(clerk, {OutputMenu, CoverageScreen});
  // The second rating would show a factor applied to a rate that already has it. With the
  // reduction taken twice, for instance, 59.7 would become 59.7 x .995 = 59.4.
  RateAgain(clerk);
  // 48 x 1.25 x .995 = 59.7, and 96 x 1.50 x .995 = 143.28.
  EXPECT_THAT(OfEachLine(Stored::Rate), ElementsAre(59.7F, 143));
  EXPECT_THAT(OfEachLine(Stored::MinimumLimitsFactor), ElementsAre(1.38F, 1.25F));  // 1.25 x 1.10
}

TEST_F(LiabilityRating, SplitLimitsAndAMemoOutliveTheRun) {
  Operator clerk = office.StartShell();
  StartNewPolicy(clerk);
  ChooseLiability(clerk);
  PassCoverageQuestions(clerk);
  // Takes the place of StartPremises, because these limits differ from the ones that the other
  // tests rate with.
  for (const char* item : {"Premises and Operations", "Split Limits", "$300,000", "$600,000", "$100,000", "$200,000",
                           "No Deductible", "No Deductible"}) {
    clerk.Choose(item);
  }
  EnterClass(clerk);
  RateNewCoverage(clerk);
  clerk.Choose("Attach Memo");
  // The dashes fill the first 80 columns, so the words must start a line of their own in print.
  // That is why they are looked for with the newline before them.
  clerk.Answer("Memo", std::string(80, '-') + "Seen by the underwriter");
  LeaveLiability(clerk, {OutputMenu, CoverageScreen});

  clerk.Choose("Print Entire Policy");
  clerk.Choose("Detailed Printout");
  clerk.Press(F2);
  // Premises: .80 x 1.25 + .20 + .02 = 1.22, x 2.50 x 500 = 1525.
  // Products: .85 x 1.30 + .15 + .01 = 1.265, which its multiplier rounds to 1.27, x .60 x 500 = 381.
  EXPECT_THAT(office.Printed(), AllOf(Shows("$300,000/$600,000/$100,000/$200,000/(34)(11)"),
                                      Shows("Total Premium $1,906"), HasSubstr("\nSeen by the underwriter")));
}

TEST_F(LiabilityRating, WithoutItsMultiplierALineIsRatedAtItsLossCost) {
  Operator clerk = Quote({{.Code = "61510", .Amount = "10000", .OffersProducts = false}});
  LeaveLiability(clerk, {OutputMenu, CoverageScreen});
  const char* const file = R"(C:\LOSSCOST\NYEM0796.LCM)";
  std::string multipliers = office.Read(file);
  // The text is captured by reference, so each call writes whatever the test has changed in it by
  // then, and the first change is still there at the second call.
  const auto requote = [&] {
    office.Write(file, multipliers);
    clerk.Choose("Requote Policy");
    clerk.Press("Printout Type", F2);
  };

  PutText(multipliers, 2 * 384 + 3, 3, "002");  // This was the record for every territory.
  requote();
  // The rate is looked up once, and the increased limits factor for each of three chains.
  for (int lookup = 0; lookup < 4; ++lookup) clerk.Press("RECORD NOT FOUND FOR TERRITORY 4", Return);
  clerk.Press("Policy Totals Option", F2);
  // With its multiplier of 1.25 this line came to 750.
  EXPECT_THAT(OfEachLine(Stored::FinalPremium), ElementsAre(600));  // 48 x 1.25 x 10

  PutInt16(multipliers, 27, 0);
  requote();
  clerk.Press("DOES NOT CONTAIN GENERAL LIABILITY MULTIPLIERS", Return);
  clerk.Press("Policy Totals Option", F2);
  // This time the line is not rated afresh. Its loss cost is cleared, but the 600 of the run
  // before stays on it.
  EXPECT_THAT(OfEachLine(Stored::FinalPremium), ElementsAre(600));
  EXPECT_THAT(OfEachLine(Stored::LossCost), ElementsAre(0));
}

TEST_F(LiabilityRating, ALineThatCannotBeRatedIsReportedAndTheRestGoesOn) {
  Operator clerk = Quote();
  LeaveLiability(clerk, {OutputMenu, CoverageScreen});
  std::string lines = LineFile();
  PutInt16(lines, 640 + 23, 9);  // The premises line's basis code.
  // Written while the shell waits at its policy menu, so the requote that follows is the one to
  // meet the bad code.
  office.Write(R"(P:\POLICIES\GNY00001)", lines);

  clerk.Choose("Requote Policy");
  clerk.Press("Printout Type", F2);
  EXPECT_THAT(clerk.Screen(), AllOf(Shows("RBA Error code 9"), Shows("Program error")));
  clerk.Press(Return);
  clerk.Press("Policy Totals Option", F2);
  // Products come after the premises line that failed, and still get their 450.
  EXPECT_EQ(StoredPolicy().Annual[Slot::Products], 450);
}

TEST_F(LiabilityRating, WhereProgramDisksAreChangedTheIdFileNamesTheWayBack) {
  Operator clerk = Quote();
  LeaveLiability(clerk, {OutputMenu, CoverageScreen});
  std::string work = office.Read("W:QVWORK");
  PutInt16(work, 1, 1);
  office.Write("W:QVWORK", work);
  // Builds one 256-byte record, blank but for the fields set here, with the product at position 5
  // and the program's name at 47.
  const auto id_record = [](std::string_view product, std::string_view program) {
    std::string record(256, ' ');
    PutText(record, 1, 2, "PG");
    PutInt16(record, 3, 0);
    PutText(record, 5, 6, product);
    PutText(record, 47, 12, program);
    return record;
  };
  // Neither record can serve: the first is for another product, and the second names no program.
  const std::string of_no_use = id_record("XY", "OTHER.EXE") + id_record("QV", "");
  office.Write("C:ID", of_no_use);

  clerk.Choose("Requote Policy");
  clerk.Press("Printout Type", F2);
  // Return looks in the file again. The first time nothing has changed and the message comes back;
  // the second time the added record is found and the run goes on.
  clerk.Press("not listed in the ID file", Return);
  office.Write("C:ID", of_no_use + id_record("QV", "TALVEN31.EXE"));
  clerk.Press("not listed in the ID file", Return);
  clerk.See("Policy Totals Option");
}

// State is the text chosen from the menu, while PostalCode only gives the test its name. Surcharge
// is the amount as stored, which keeps cents in one state and not in the other.
struct SurchargeCase {
  const char* State;
  const char* PostalCode;
  const char* Territory;
  const char* Printed;
  float Surcharge;
};

// Takes the office and the helpers from LiabilityRating and adds only the parameter.
class LiabilitySurcharge : public LiabilityRating, public testing::WithParamInterface<SurchargeCase> {};

// On 3.50 x 501 and .90 x 501, which make 2,205.
INSTANTIATE_TEST_SUITE_P(
    States, LiabilitySurcharge,
    testing::Values(SurchargeCase{"Hawaii", "HI", "Territory Code 002", "Surcharge - 2% $44.10", 44.10F},
                    SurchargeCase{"New Jersey", "NJ", "Territory Code 003", "Surcharge - 1/3 of 1% $7", 7}),
    [](const auto& test) { return test.param.PostalCode; });

TEST_P(LiabilitySurcharge, IsTheFirstMiscellaneousLineOfAnUnattendedRun) {
  const SurchargeCase& test = GetParam();
  Operator clerk = Quote({{.Amount = "501000", .Territory = test.Territory}}, {.State = test.State});
  LeaveLiability(clerk, {OutputMenu, CoverageScreen});
  clerk.Choose("Requote Policy");
  clerk.Choose("Coverage Totals");
  clerk.Press(F2);
  EXPECT_THAT(office.Printed(), Shows(test.Printed));
  // The lines round to 1753.5 = 1754 and 450.9 = 451, together 2205. Hawaii's 2% is 44.10; New
  // Jersey's third of 1% is 7.35, charged as 7. The surcharge is kept with what was priced by
  // hand, and the total includes it.
  EXPECT_THAT(Liability(StoredPolicy().Annual), ElementsAre(2205 + test.Surcharge, 1754, 451, test.Surcharge));
}

}  // namespace
}  // namespace qv
