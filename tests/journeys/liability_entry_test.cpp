// The entry program, with the sample's New York rates. In territory 004 at limits of 500/1000, hardware stores (14010)
// pay for each $1,000 of sales
//   premises  2.00 loss cost x 1.25 multiplier = 2.50, x 1.40 for the limits = 3.50
//   products   .50 loss cost x 1.20 multiplier =  .60, x 1.50 for the limits =  .90

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "common/layout.h"
#include "policystore/gl_line_records.h"
#include "policystore/policy_file.h"
#include "support/liability_steps.h"
#include "support/office.h"
#include "support/shell_steps.h"

namespace qv {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Not;

// Records cuts this file into line records, and tests also check that it does not exist when a
// coverage is left without lines.
constexpr std::string_view LineFile = R"(P:\POLICIES\GNY00001)";
constexpr std::string_view PolicyFile = R"(P:\POLICIES\RGN00001)";
constexpr std::string_view ClassPrompt = "Code Number or Search Key";

// Google Test builds a new fixture for each test, so each starts with its own office and shell and
// no test sees another's files. The helpers depend on the screen they are called from: Quote ends
// on the coverage screen, where Endorse, OpenSubline and OpenLine begin, while Reopen begins at
// the shell's coverage menu. Calling one from another screen makes its first text or choice miss.
class LiabilityEntry : public testing::Test {
 protected:
  void StartCoverage() {
    StartNewPolicy(clerk);
    ChooseLiability(clerk);
    PassCoverageQuestions(clerk);
  }

  // To the coverage screen of a new coverage of these classes.
  void Quote(const std::vector<ClassOutline>& classes = {{}}) {
    // The default argument is a list with one default outline, so Quote() enters one class:
    // hardware stores with sales of $500,000, at 1,750 for premises and 450 for products.
    StartCoverage();
    StartPremises(clerk);
    for (const ClassOutline& line : classes) EnterClass(clerk, line);
    RateNewCoverage(clerk);
    // F2 passes by the printing that follows the first rating. Tests that want that first
    // worksheet call PrintWorksheet at this point instead of using Quote.
    clerk.Press(F2);
  }

  // From a new coverage's list of sublines to the shell's coverage menu.
  void BackOutOfCoverage() {
    // The texts stand in the reverse order of a new coverage's questions, because F1 goes back one
    // question at a time.
    for (const std::string_view prompt : {"Sublines", "Exclusions", "Coverage Form", "Transition Year", "RMF"}) {
      clerk.Press(prompt, F1);
    }
  }

  // From the shell's coverage menu to the coverage screen.
  void Reopen() {
    ChooseLiability(clerk);
    clerk.Press("of a factor to change it", F2);
    // Shows that the shell went to the coverage screen and did not ask the questions of a new
    // coverage again.
    clerk.See("Rate Again Now");
  }

  // From the coverage screen to the same, half a year later.
  void Endorse() {
    clerk.Press("Target Premium", F2);
    LeaveCoverageMenu(clerk, CoveragePage::First);
    clerk.Choose("Endorse");
    clerk.Press("Effective Date", "100197");
    // With .5, a change in the annual premium is charged at half: deleting a line of $350 gives an
    // RP/AP of -$175.
    clerk.Answer("Pro Rata Factor", ".5");
    Reopen();
  }

  // Stops at the subline's own menu. If an endorsement has deleted the subline, this choice
  // restores it, and the caller must first answer the "back on the policy" message.
  void OpenSubline(std::string_view subline = "Premises and Operations") {
    clerk.Choose("Sublines and their Classes");
    clerk.Choose(subline);
  }

  // Of a subline with one line.
  void OpenLine(std::string_view subline = "Premises and Operations") {
    OpenSubline(subline);
    // No line number is entered after this choice, so the helper suits a subline whose single line
    // opens at once.
    clerk.Choose("Change a Line");
    clerk.See("Premium Base Period");
  }

  // Works from the coverage screen, a subline's menu or a line's screen, and the test goes on from
  // that same screen afterwards. The coverage is rated again on the way, so changes made since the
  // last rating are in the text returned.
  std::string Worksheet() {
    clerk.Press("see the Worksheet", F3);
    return PrintWorksheet(clerk, office);
  }

  std::vector<std::string> Records() {
    const std::string bytes = office.Read(LineFile);
    std::vector<std::string> records;
    // Records have a fixed length and no separators. An empty file gives an empty list, and a file
    // cut short would show up as a shorter last record, because substr stops at the end of the
    // bytes.
    for (std::size_t start = 0; start < bytes.size(); start += gl::LineRecordSize) {
      records.push_back(bytes.substr(start, gl::LineRecordSize));
    }
    return records;
  }

  // The codes in file order: 7000 for the first record, then 7101 and 7102 for a premises line, or
  // 7201 and 7202 for a products line. The records of a deleted line stay in place with code 0.
  std::vector<int> RecordCodes() {
    std::vector<int> codes;
    for (const std::string& record : Records()) codes.push_back(Int16At(record, 1));
    return codes;
  }

  // Searches by number because file order is not line order: records can be grouped by subline,
  // with later lines at the end. A line is spread over two records, so the loop does not stop at
  // the first match but unpacks both into the same object. If no record has the number, the result
  // is a line that nothing was unpacked into.
  gl::ClassLine StoredLine(int number) {
    gl::ClassLine line;
    for (const std::string& record : Records()) {
      // The code is tested first, so LineNumberOf is not applied to a record that holds no line.
      if (IsLineRecord(gl::CodeOf(record)) && gl::LineNumberOf(record) == number) UnpackLineRecord(record, line, true);
    }
    return line;
  }

  // Decodes the policy file as it stands at the moment of the call. The tests therefore go back to
  // the shell before they ask, whereas they read the line file while the coverage screen is still
  // up.
  CoverageEntry StoredCoverage() { return DecodePolicy(office.Read(PolicyFile)).Coverages[Coverage::GeneralLiability]; }

  // Must be declared before the operator: members are initialized in the order of declaration, and
  // the operator comes from this office's StartShell. Destruction runs the other way, so the
  // operator goes first.
  Office office;
  Operator clerk = office.StartShell();
};

// The README shows this journey.
TEST_F(LiabilityEntry, AFirstQuoteFromTheBannerToThePrintedPolicy) {
  StartCoverage();
  StartPremises(clerk);
  EnterClass(clerk);
  RateNewCoverage(clerk);
  // 3.50 x 500 and .90 x 500.
  EXPECT_THAT(PrintWorksheet(clerk, office), AllOf(Shows("$1,750"), Shows("$450"), Shows("Total Premium $2,200")));

  clerk.Press("Target Premium", F2);
  clerk.Press("For Next Page", F3);
  EXPECT_THAT(clerk.Screen(), Shows("General Liability $2200.00"));
  // F3 has turned the menu to its second page, and the helper has to be told so. Endorse leaves
  // the same menu from its first page.
  LeaveCoverageMenu(clerk, CoveragePage::Second);
  // The worksheet printed above already contains "Total Premium $2,200". Cutting the output here
  // makes the checks below depend on the policy printout alone.
  const std::size_t printed_before = office.Printed().size();
  clerk.Choose("Print Entire Policy");
  clerk.Choose("Detailed Printout");
  clerk.Choose("Print to Printer");
  clerk.Press(F2);
  EXPECT_THAT(office.Printed().substr(printed_before),
              AllOf(Shows("Hardware Stores"), Shows("Total Premium $2,200"), Shows("General Liability $2200.00")));
}

TEST_F(LiabilityEntry, ANewCoverageWithAFactorAnExclusionAndADeductible) {
  StartNewPolicy(clerk);
  ChooseLiability(clerk);
  // The schedule factor of .9 applies to both lines, while the exclusion's .95, accepted below
  // with Return, lowers the premises rate alone.
  clerk.Press("of a factor to change it", "3");
  clerk.Answer("Schedule factor", ".9");
  clerk.Press(F2);
  clerk.Press("Transition Year", Return);
  clerk.Choose("Claims Made");
  clerk.Choose("Occurrence");
  clerk.Choose("Advertising Injury Exclusion");
  clerk.Press("? .95", Return);
  clerk.Press(F2);

  clerk.Choose("Premises and Operations");
  clerk.Choose("Combined Single Limit");
  clerk.Choose("$500,000");
  clerk.Choose("$1,000,000");
  clerk.Choose("Both");
  clerk.Choose("Per Occurrence");
  clerk.Choose("$500");
  // Return accepts the values offered for the deductible. The one for table 2 is .03, which is
  // subtracted from the limits factor: 1.40 - .03 = 1.37.
  for (int entry = 0; entry < 5; ++entry) clerk.Press("Factor for table 2", Return);
  clerk.See("Products and Completed Operations");
  // Each subline has a deductible question of its own. Declining it here keeps the products rate
  // at .90 before the schedule factor.
  clerk.Choose("No Deductible");
  EnterClass(clerk, {.Amount = "400000"});
  RateNewCoverage(clerk);

  // Premises 2.50 x .95 x (1.40 - .03) = 3.254, x .9 = 2.929, x 400 = 1172. Products .90 x .9 x 400 = 324.
  EXPECT_THAT(PrintWorksheet(clerk, office), AllOf(Shows("BI/PD Deduct: $500"), Shows("Total Premium $1,496")));
  EXPECT_THAT(clerk.Screen(), AllOf(Shows("11 - List the Classes"), Not(Shows("12 - "))));
  // One record for the coverage, then two for the premises line and two for the products line.
  EXPECT_THAT(RecordCodes(), ElementsAre(7000, 7101, 7102, 7201, 7202));
  // The two lines of one class hold each other's line number. A line without a counterpart holds
  // 0.
  EXPECT_EQ(StoredLine(1).BatchIntegers.Partner, 2);
  EXPECT_EQ(StoredLine(2).BatchIntegers.Partner, 1);
  clerk.Press(F2);
  clerk.See("Select Coverage");
  EXPECT_TRUE(StoredCoverage().OnPolicy());
}

TEST_F(LiabilityEntry, AClassIsFoundByAWordOrTakenWithoutAnEntry) {
  StartCoverage();
  StartPremises(clerk);
  // A word lists the classes whose description has it, so Bakeries is missing. Numbering starts
  // again at 1 on each page, which is why the test goes back to page 1 before it picks number 8.
  clerk.Answer(ClassPrompt, "stores");
  EXPECT_THAT(clerk.Screen(), AllOf(Shows("Page 1"), Shows("10 15130 Music Stores"), Not(Shows("Bakeries"))));
  clerk.Press(Return);
  EXPECT_THAT(clerk.Screen(), AllOf(Shows("Page 2"), Shows("1 15540 Pet Stores")));
  clerk.Press(Return);
  clerk.Press("No more classes", Return);
  clerk.Press("Page 2", F1);
  clerk.Press("8 14010 Hardware Stores", "8" + Return);
  PassLineQuestions(clerk, gl::Subline::Premises);
  clerk.Choose("No");

  clerk.Answer(ClassPrompt, "999999.5");  // Below 1,000,000, so a code to look up.
  clerk.Press("Class code 999999.5 is not", Return);
  clerk.Answer(ClassPrompt, "77777");
  // Return at this message asks for another code, while F3 keeps the code without a table entry.
  // The operator then supplies what the table would have given: description, limits table, premium
  // base, rate and minimum.
  clerk.Press("Class code 77777 is not", F3);
  clerk.Answer("Description", "Kite Repair");
  clerk.Choose("Table 1");
  clerk.Press("Location Number", Return);
  clerk.Press("Tax Location Code", Return);
  clerk.Press("Territory", Return);
  clerk.Choose("Other");
  clerk.Press("Period", Return);
  clerk.Choose("Each 100");
  // At a base of each 100, this is 100 units. The resulting 625 is above the minimum of 200 typed
  // below, so the minimum does not show in the total.
  clerk.Answer("Amount of Premium Base", "10000");
  clerk.Answer("Basic Limits Rate", "4");
  clerk.Answer("Minimum Premium", "200");
  clerk.Choose("No");
  RateNewCoverage(clerk);

  // 4.00 x 1.25 = 5.00, x 1.25 for the limits of table 1, x 100 = 625; and 1750 for the hardware store.
  EXPECT_THAT(PrintWorksheet(clerk, office),
              AllOf(Shows("Dummy Code"), Shows("Kite Repair"), Shows("4.00 * 1.250"), Shows("Total Premium $2,375")));
  // The mask 0x78 keeps bits 3 to 6. Comparing with bit 3 alone also proves that the other three
  // are off.
  EXPECT_EQ(StoredLine(2).LineOverrideBits.Stored() & 0x78, 1 << 3);  // The loss cost of the first column.
}

TEST_F(LiabilityEntry, TheIncreasedLimitsTableChosenForAClassIsTheOneRated) {
  StartCoverage();
  StartPremises(clerk);
  clerk.Answer(ClassPrompt, "14010");
  // Replaces table 2, which the class has by itself. The products line keeps its own table, so its
  // 450 does not change.
  clerk.Choose("Table 3");
  clerk.Press("Location Number", Return);
  clerk.Press("Tax Location Code", Return);
  clerk.Choose("Territory Code 004");
  clerk.Press("Period", Return);
  clerk.Answer("Amount of Premium Base", "500000");
  clerk.Choose("Yes");
  clerk.Press("Increased Limits Table for products", Return);
  clerk.Press("Amount of Premium Base", Return);
  RateNewCoverage(clerk);
  // 2.50 x 1.58 of table 3 at 500/1000 = 3.95, x 500 = 1975; and the products line's 450.
  EXPECT_THAT(PrintWorksheet(clerk, office), Shows("Total Premium $2,425"));
  EXPECT_THAT(Worksheet(), Shows("Total Premium $2,425"));  // Rated again from the line file.

  clerk.Choose("Recalculate");
  clerk.Press("Are you sure?", F3);
  EXPECT_THAT(Worksheet(), Shows("Total Premium $2,200"));  // The class's own table 2 again.
}

TEST_F(LiabilityEntry, AClassOfAnotherSublineIsRatedWithTheOperatorsAnswers) {
  StartCoverage();
  clerk.Choose("Products and Completed Operations");
  clerk.Choose("Combined Single Limit");
  clerk.Choose("$500,000");
  clerk.Choose("$1,000,000");
  clerk.Choose("No Deductible");
  // The coverage has the products subline alone, so the class is rated from the lettered limits
  // tables. No question about a further products line follows.
  clerk.Answer(ClassPrompt, "43030");
  clerk.Press("Class code 43030 is not", F3);
  clerk.Answer("Description", "Popcorn");
  clerk.Choose("Table B");
  clerk.Press("Location Number", Return + Return);
  clerk.Choose("Admissions");
  clerk.Answer("Amount of Premium Base", "100000");
  clerk.Answer("Basic Limits Rate", "5");
  clerk.Press("Minimum Premium", Return);
  RateNewCoverage(clerk);
  EXPECT_THAT(PrintWorksheet(clerk, office), Shows("Total Premium $900"));  // 5 x 1.20 x 1.50 x 100
}

TEST_F(LiabilityEntry, AReopenedCoverageIsChangedOnItsScreens) {
  Quote();
  clerk.Press(F2);
  Reopen();
  OpenLine();
  clerk.Choose("Amount of Premium Base");
  clerk.Answer("Amount of Premium Base", "600000");
  // The asterisk marks an item that has been altered. The check on item 1 below relies on it to
  // show that nothing changed.
  clerk.See("* 8 - Amount of Premium Base");
  EXPECT_THAT(Worksheet(), Shows("Total Premium $2,550"));  // 3.50 x 600 + 450

  clerk.Choose("Class Code");
  clerk.Answer("Enter Code Number", "bakeries");
  // F2 leaves the list without a pick, so the line must keep class 14010.
  clerk.Press("GL Classifications", F2);
  EXPECT_THAT(clerk.Screen(), AllOf(Shows("Code Number 1 14010"), Not(Shows("* 1 - Class Code"))));

  clerk.Choose("Override Rating Factors");
  // Three steps out: from the factors to the line, from the line to the subline's menu, and from
  // there to the coverage screen, which has the target premium.
  clerk.Press("Minimum Premium", F2);
  clerk.Press("Premium Base Period", F2);
  clerk.Press("Reinstate a Line", F2);
  clerk.Choose("Target Premium");
  // The target becomes a factor on the rated premium. 12753 / 2550 is just over 5 and is refused;
  // 5100 / 2550 = 2 is accepted.
  clerk.Answer("$2,550", "12753");  // x 5.001
  clerk.Press("too high", Return);
  clerk.Answer("$2,550", "5100");
  clerk.Press("now $5,100, with a target factor of 2", F2);
  EXPECT_THAT(Worksheet(), Shows("Total Premium $5,100"));
}

TEST_F(LiabilityEntry, ALineTakesAnotherClassTerritoryAndRate) {
  Quote();
  OpenLine();
  // Changes the premises line alone. Its products line stays with hardware stores, so the totals
  // below still contain 450.
  clerk.Choose("Class Code");
  clerk.Answer("Enter Code Number", "10220");
  clerk.Choose("Territory");
  clerk.Choose("Territory Code 001");
  EXPECT_THAT(Worksheet(),
              AllOf(Shows("Bakeries"), Shows("Total Premium $2,970")));  // 1.20 x 2 x 1.50 x 1.40 x 500 + 450

  clerk.Choose("Rate");
  // The rate offered is the one before the limits factor: 1.20 x 2 x 1.50 = 3.60. With 3 in its
  // place the line comes to 3 x 1.40 x 500 = 2,100.
  clerk.Answer("? 3.6", "3");
  EXPECT_THAT(Worksheet(), Shows("Total Premium $2,550"));
  // The minus sign marks a rate that the operator typed. The amount charged stays positive.
  EXPECT_EQ(StoredLine(1).PremiumChain.Premium.Rate, -3);
  // Drops the typed rate but keeps the new class and territory, so the total goes back to 2,970
  // and not to the 2,200 of the first quote.
  clerk.Choose("Recalculate");
  clerk.Press("Are you sure?", F3);
  EXPECT_THAT(Worksheet(), Shows("Total Premium $2,970"));
}

TEST_F(LiabilityEntry, AnEndorsementDeletesAndReinstatesALine) {
  Quote({{}, {.Code = "11010", .Amount = "200000"}});  // Premises 1.25 x 1.40 x 200 = 350
  Endorse();
  OpenSubline();
  clerk.Choose("Delete a Line");
  clerk.Press("Code Number", "2");
  clerk.Press("Line 2 is not one of this subline's", Return);
  clerk.Press("To List the lines", F3);
  EXPECT_THAT(clerk.Screen(), AllOf(Shows("Code Number 3 11010 Rev. s07-96 Unchanged"), Shows("Total Codes 2")));
  clerk.Press(Return + "3");
  clerk.Press("Delete line 3, class 11010", F3);
  // Half of the 350 for premises. The products line of the class stays: had it gone too, its .36 x
  // 200 = 72 would make this -$211.
  EXPECT_THAT(Worksheet(), Shows("Total RP/AP -$175"));

  clerk.Choose("Reinstate a Line");
  clerk.Press("To List the lines", F3);
  EXPECT_THAT(clerk.Screen(), AllOf(Shows("Code Number 3 11010 Rev. s07-96 Deleted"), Not(Shows("Code Number 1 ")),
                                    Shows("Total Codes 1")));
  clerk.Press(Return + "3");
  clerk.Press("back on the policy", Return);
  EXPECT_THAT(Worksheet(), Shows("Total RP/AP $0"));

  clerk.Press(F2);
  clerk.Press("Target Premium", F2);
  LeaveCoverageMenu(clerk, CoveragePage::First);
  // The same menu choice that worked on the endorsement must be refused once the coverage is a
  // requote.
  clerk.Choose("Requote Coverage");
  Reopen();
  OpenSubline();
  clerk.Choose("Reinstate a Line");
  clerk.See("Cannot Reinstate on Requotes");
}

TEST_F(LiabilityEntry, ADeletedLineCannotBeDeletedAgain) {
  Quote({{}, {}, {}});
  Endorse();
  OpenSubline();
  clerk.Choose("Delete a Line");
  clerk.Press("Code Number", "3");
  clerk.Press("Delete line 3", F3);
  clerk.Choose("Delete a Line");
  clerk.Press("Code Number", "3");
  // The second attempt brings no question to confirm, so the next F3 is the worksheet's. A line
  // taken off twice would give -$1,750.
  EXPECT_THAT(Worksheet(), Shows("Total RP/AP -$875"));  // Half of 1750.
}

TEST_F(LiabilityEntry, ReviewingTheClassesRatesOnlyWhatWasAltered) {
  Quote({{}, {.Code = "11010", .Amount = "200000"}});
  Endorse();
  OpenSubline();
  clerk.Choose("Review and Add Classes");
  EnterClass(clerk);
  EnterClass(clerk, {.Code = "11010", .Amount = "400000"});
  clerk.Press(ClassPrompt, F2);
  // The first class is entered as it was and costs nothing. The products line of the second stays
  // at 200 units: at 400 it would add .36 x 200 x .5 = 36.
  EXPECT_THAT(Worksheet(), Shows("Total RP/AP $175"));  // 1.75 x 200 more, for half a year
  for (const int line : {1, 2, 4}) EXPECT_EQ(StoredLine(line).BatchIntegers.Status, gl::LineStatus::Unchanged) << line;

  clerk.Choose("Delete a Line");
  clerk.Press("Code Number", "3");
  clerk.Press("cannot be deleted", F3);
  EXPECT_THAT(clerk.Screen(), Not(Shows("* 5 - Delete a Line")));
}

TEST_F(LiabilityEntry, ADeletedLinesNumberAndRecordsAreNotUsedAgain) {
  Quote({{}, {.Code = "11010"}});
  OpenSubline();
  clerk.Choose("Delete a Line");
  clerk.Press("Code Number", "1");
  clerk.Press("Delete line 1", F3);
  clerk.Choose("Review and Add Classes");
  EnterClass(clerk, {.Code = "11010"});
  EnterClass(clerk, {.Code = "61510", .Amount = "10000", .OffersProducts = false});
  clerk.Press(ClassPrompt, F2);

  // 450 for the products line that is left, (1.75 + .36) x 500, and offices at 48 x 1.25 x 1.25 x 10.
  EXPECT_THAT(Worksheet(), AllOf(Shows("Code Number 5 61510"), Shows("Total Premium $2,255")));
  EXPECT_THAT(RecordCodes(), ElementsAre(7000, 0, 0, 7101, 7102, 7201, 7202, 7201, 7202, 7101, 7102));
  // The premises line that it belonged to has been deleted, so the link is cleared.
  EXPECT_EQ(StoredLine(2).BatchIntegers.Partner, 0);
}

TEST_F(LiabilityEntry, AnEndorsementDeletesAndRestoresASubline) {
  Quote();
  Endorse();
  clerk.Choose("Sublines and their Classes");
  clerk.Press("To Delete Press F3", F3 + "2");
  clerk.Press("Delete Coverage", F2 + F2);
  EXPECT_THAT(Worksheet(), Shows("Total RP/AP -$225"));  // Half of the 450 for products.

  // Opening the deleted subline restores it with its line, and the change in premium returns to 0.
  OpenSubline("Products and Completed Operations");
  clerk.Press("back on the policy", Return + F2);
  EXPECT_THAT(Worksheet(), AllOf(Shows("Total Premium $2,200"), Shows("Total RP/AP $0")));
}

TEST_F(LiabilityEntry, AProductsLineThatWasTakenBackCanBeAddedAfterAll) {
  StartCoverage();
  StartPremises(clerk);
  EnterClass(clerk);
  // F1 goes back into the class just entered. Its premises questions are passed again, and "No"
  // takes back the products line it had.
  clerk.Press(ClassPrompt, F1 + Return);
  PassLineQuestions(clerk, gl::Subline::Premises);
  clerk.Choose("No");
  clerk.Press(ClassPrompt, F1);
  EnterClass(clerk);
  RateNewCoverage(clerk);
  // Both lines must count once: without the products line the total would be 1,750, and with a
  // second one 2,650.
  EXPECT_THAT(PrintWorksheet(clerk, office), Shows("Total Premium $2,200"));
}

TEST_F(LiabilityEntry, AReviewLeavesAProductsLineTheClassThatItWasGiven) {
  Quote();
  OpenLine("Products and Completed Operations");
  clerk.Choose("Class Code");
  clerk.Answer("Enter Code Number", "11010");
  clerk.Press("Premium Base Period", F2 + F2);
  OpenSubline();
  clerk.Choose("Review and Add Classes");
  // Enters the first class again with its own code. The products line must keep 11010; if it went
  // back to 14010, the total would be 2,200.
  EnterClass(clerk);
  clerk.Press(ClassPrompt, F2);
  EXPECT_THAT(Worksheet(), Shows("Total Premium $1,930"));  // 1750, and .36 x 500 for the products of clothing stores
}

TEST_F(LiabilityEntry, LinesLeftBeforeTheFirstRatingAreTakenUpAgain) {
  StartCoverage();
  StartPremises(clerk);
  EnterClass(clerk);
  clerk.Press(ClassPrompt, F2);
  BackOutOfCoverage();
  EXPECT_FALSE(StoredCoverage().OnPolicy());

  ChooseLiability(clerk);
  PassCoverageQuestions(clerk);
  StartPremises(clerk);
  EnterClass(clerk);
  RateNewCoverage(clerk);
  EXPECT_THAT(PrintWorksheet(clerk, office), AllOf(Shows("Total Premium $2,200"), Not(Shows("Code Number 3"))));
}

TEST_F(LiabilityEntry, ProductsAddedAfterAChangeToUnlistedLimitsHaveTheirFactors) {
  Quote({{.Code = "61510", .Amount = "10000", .OffersProducts = false}});  // Offices have no products.
  clerk.Choose("Limits of Liability");
  clerk.Choose("Combined Single Limit");
  clerk.Choose("$500,000");
  clerk.Choose("Other");
  clerk.Answer("Aggregate limit", "750000");
  // The text fits the question for each of the six tables, three for premises and three for
  // products. Products factors are asked for although no products line exists yet, so the line
  // added below finds its factor of 2.
  for (int factor = 0; factor < 6; ++factor) clerk.Answer("Classes of table", "2");
  OpenSubline();
  clerk.Choose("Review and Add Classes");
  // The review goes through the existing lines before it takes new ones, so offices must be
  // answered first.
  EnterClass(clerk, {.Code = "61510", .Amount = "10000", .OffersProducts = false});
  EnterClass(clerk);
  clerk.Press(ClassPrompt, F2);
  EXPECT_THAT(Worksheet(), Shows("Total Premium $4,300"));  // (60 x 10 + 2.50 x 500 + .60 x 500) x 2
}

TEST_F(LiabilityEntry, OwnersAndContractorsSplitsALargeCostAndStandsAlone) {
  StartCoverage();
  clerk.Choose("Owners and Contractors");
  clerk.Choose("Combined Single Limit");
  clerk.Choose("$500,000");
  clerk.Choose("$1,000,000");
  clerk.Choose("No Deductible");
  clerk.Answer(ClassPrompt, "16291");
  PassLineQuestions(clerk, gl::Subline::OwnersContractors, {.Amount = "1500000"});
  // F1 goes back to the amount and Return accepts it again, so the split has to survive a second
  // pass. The first 1,000,000 keeps the offered rate of .80, and the remaining 500,000 takes the 2
  // typed below.
  clerk.Press("amount above 1000000", F1);
  clerk.Press("? 1500000", Return);
  clerk.Answer("? .8", "2");
  clerk.Press(ClassPrompt, F2);
  clerk.Press("Sublines", "12");
  clerk.Press("Sublines", F2);

  // .80 x 1.25 x 1.40 x 1000 and 2.00 x 1.25 x 1.40 x 500.
  EXPECT_THAT(PrintWorksheet(clerk, office), Shows("Total Premium $3,150"));
  // The split cost stays on one line, which stores two exposures and is rated as the sum of two
  // products.
  EXPECT_EQ(StoredLine(1).BatchSingles.Exposure, 1'000'000);
  EXPECT_EQ(StoredLine(1).PremiumChain.Second.Exposure, 500'000);
}

TEST_F(LiabilityEntry, LimitsThatTheTablesLackTakeTheOperatorsFactors) {
  Quote();
  clerk.Choose("Limits of Liability");
  clerk.Choose("Combined Single Limit");
  clerk.Choose("Other");
  clerk.Answer("Each Occurrence limit", "32,000,000");
  // An aggregate below the occurrence limit is not taken: the message names the $32,000,000, and
  // the aggregate is asked for again.
  clerk.Choose("$1,000,000");
  clerk.Press("Each Occurrence $32,000,000", Return);
  clerk.Choose("Other");
  clerk.Answer("Aggregate limit", "32000000");
  for (const std::string_view table : {"table 1", "table 2", "table 3", "table A", "table B", "table C"}) {
    clerk.Answer(table, "3");
  }
  EXPECT_THAT(Worksheet(), AllOf(Shows("$32,000,000/$32,000,000"), Shows("Total Premium $4,650")));  // 3.10 x 3 x 500

  clerk.Choose("Limits of Liability");
  clerk.Choose("Split Limits");
  clerk.Choose("$100,000");
  // Backs out after one split amount. The half-made change must be dropped, and the next worksheet
  // still shows the limits from before.
  clerk.Press(F1 + F1 + F1);
  OpenSubline();
  clerk.Choose("Increased Limits Factors");
  // Set from the premises menu, these factors reach the premises line alone. The products line
  // keeps its 3: .60 x 3 x 500 = 900.
  for (const std::string_view table : {"table 1", "table 2", "table 3"}) clerk.Answer(table, "4");
  EXPECT_THAT(Worksheet(),
              AllOf(Shows("$32,000,000/$32,000,000"), Shows("Total Premium $5,900")));  // 2.50 x 4 x 500 + 900
}

// Going back to a limit typed as Other: a new coverage offers no amount, the limits field the amount so far, in
// dollars (500 thousand x 1000).
TEST_F(LiabilityEntry, OnlyTheLimitsFieldOffersTheAmountSoFarWhenOneIsTyped) {
  // Takes a new picture of the screen at each call and returns the row with the cursor, that is,
  // the question mark and whatever value is offered after it.
  const auto offered = [&] {
    const Snapshot screen = clerk.Screen();
    return screen.Row(screen.Cursor().Row);
  };
  StartCoverage();
  clerk.Choose("Premises and Operations");
  clerk.Choose("Combined Single Limit");
  clerk.Choose("Other");
  clerk.Answer("Each Occurrence limit", "750,000");
  clerk.Press("Aggregate limit", F1);
  clerk.See("Enter the Each Occurrence limit");
  EXPECT_EQ(offered(), "?");

  clerk.Press(F1);
  clerk.Choose("$500,000");
  clerk.Choose("$1,000,000");
  clerk.Choose("No Deductible");
  // Chosen twice, once for premises and once for products.
  clerk.Choose("No Deductible");
  EnterClass(clerk);
  RateNewCoverage(clerk);
  clerk.Press(F2);
  clerk.Choose("Limits of Liability");
  clerk.Choose("Combined Single Limit");
  clerk.Choose("$500,000");
  clerk.Press("Aggregate limit", F1);
  clerk.Choose("Other");
  clerk.See("Enter the Each Occurrence limit");
  EXPECT_EQ(offered(), "? 500000");
}

TEST_F(LiabilityEntry, NewLimitsAndANewDeductibleRateTheLinesAgain) {
  Quote();
  clerk.Choose("Limits of Liability");
  clerk.Choose("Split Limits");
  // The first two amounts are for bodily injury and lead to the 1.40 in the sums below; the last
  // two are for property damage and lead to the factor of 1.
  for (const std::string_view amount : {"$500,000", "$1,000,000", "$100,000", "$200,000"}) clerk.Choose(amount);
  // Premises 2.50 x (.80 x 1.40 + .20 x 1 + .02) x 500 = 1675.
  // Products .85 x 1.50 + .15 x 1 + .01 = 1.435, which as a rate is 1.44; x .60 x 500 = 432.
  EXPECT_THAT(Worksheet(), Shows("Total Premium $2,107"));

  OpenSubline();
  clerk.Choose("Deductible");
  clerk.Choose("Bodily Injury");
  clerk.Choose("Per Claim");
  clerk.Choose("Other");
  clerk.Answer("Amount in dollars", "750");
  // An amount that is not in the list needs its own factors. The .14 is subtracted from the
  // premises limits factor: 1.34 - .14 = 1.20. Products keep their 432.
  for (const std::string_view table : {"table 1", "table 2", "table 3"}) clerk.Answer(table, ".14");
  clerk.Answer("Statistical code", "19");
  EXPECT_THAT(Worksheet(), AllOf(Shows("BI Deduct: $750"), Shows("Total Premium $1,932")));  // 2.50 x 1.20 x 500 + 432
}

TEST_F(LiabilityEntry, ATerritoryClassIsRatedByCityTerritoryWhereThatHasARate) {
  StartCoverage();
  StartPremises(clerk);
  for (const std::string territory : {"140", "175"}) {
    clerk.Answer(ClassPrompt, "60130");
    // Return three times accepts the limits table and passes both location questions.
    clerk.Press("Increased Limits Table", Return + Return + Return);
    clerk.Answer("City Territory", "103");
    clerk.Press("no such city territory", Return);
    clerk.Answer("City Territory", territory);
    clerk.Press("Period", Return);
    // This class counts its base in single units, so 10 is multiplied by the rate as it is and not
    // divided by 1,000.
    clerk.Answer("Amount of Premium Base", "10");
  }
  RateNewCoverage(clerk);
  // Brooklyn 80 x 1.25 x 1.40 x 10; Queens has no rate, so that of the whole city: 36 x 2 x 1.25 x 1.40 x 10.
  EXPECT_THAT(PrintWorksheet(clerk, office), AllOf(Shows("(140) Brooklyn"), Shows("Total Premium $2,660")));
}

TEST_F(LiabilityEntry, ACityTerritoryWithoutARateLeavesTheLineToTheTerritoryList) {
  StartCoverage();
  StartPremises(clerk);
  clerk.Answer(ClassPrompt, "60130");
  clerk.Press("Increased Limits Table", Return + Return + Return);
  clerk.Answer("City Territory", "175");  // Queens, which the city table has no rate for.
  clerk.Press("Period", Return);
  clerk.Answer("Amount of Premium Base", "10");
  RateNewCoverage(clerk);
  clerk.Press(F2);
  OpenLine();
  // The line was rated by territory 004, for want of a rate for Queens. A change must therefore
  // offer the list of territories and not ask for a city territory.
  clerk.Choose("Territory");
  EXPECT_THAT(clerk.Screen(), AllOf(Shows("Select the Territory"), Not(Shows("City Territory"))));
}

TEST_F(LiabilityEntry, TransitionBoundsAndTheMedicalPaymentsDeductionReachThePremium) {
  StartCoverage();
  StartPremises(clerk);
  clerk.Answer(ClassPrompt, "45040");
  PassLineQuestions(clerk, gl::Subline::Premises, {.Amount = "200000"});
  clerk.Choose("Yes");
  clerk.Answer("Old Premium Base", "100000");
  clerk.Press("? .75", Return);
  // Raises the upper bound on the ratio of new to old base. The .75 in the sum below is 1.5 x 100
  // / 200, so the premium is 1.5 times that of the old base.
  clerk.Answer("? 1.25", "1.5");
  clerk.Choose("No");
  RateNewCoverage(clerk);
  // The ratio of 2 is held to 1.5: 4.80 x 1.25 x 1.40 x .75 x 200.
  EXPECT_THAT(PrintWorksheet(clerk, office), Shows("Total Premium $1,260"));

  clerk.Choose("Exclusions and Endorsements");
  clerk.Choose("Medical Payments Exclusion, All");
  clerk.Press(F2);
  OpenLine();
  clerk.Choose("Medical Payments Deduction");
  clerk.Choose("Yes");
  // Comes off the rate before the limits and transition factors: (6.00 - 1.00) x 1.40 x .75 x 200
  // = 1,050.
  clerk.Answer("Deduction from the rate", "1");
  EXPECT_THAT(Worksheet(), Shows("Total Premium $1,050"));
}

TEST_F(LiabilityEntry, APackagePolicyTakesTheFactorOfItsPlanAndGroup) {
  StartNewPolicy(clerk, {.Type = "SMP/CPP"});
  ChooseLiability(clerk);
  // A package policy asks for plan and group ahead of the usual coverage questions, so these two
  // choices must come first.
  clerk.Choose("Preferred Package");
  clerk.Choose("(22) Offices");
  PassCoverageQuestions(clerk);
  StartPremises(clerk);
  EnterClass(clerk);
  RateNewCoverage(clerk);
  EXPECT_THAT(PrintWorksheet(clerk, office),
              AllOf(Shows("Preferred Package"), Shows("Total Premium $1,760")));  // x .80
}

TEST_F(LiabilityEntry, ACoverageWithoutLinesHasNoLimitsNoTargetAndLeavesNothing) {
  StartCoverage();
  BackOutOfCoverage();
  EXPECT_FALSE(office.Exists(LineFile));
  ChooseLiability(clerk);
  PassCoverageQuestions(clerk);
  clerk.Press(F2);
  clerk.Press("Print to Printer", F2);
  // Without a line there are no limits to change, and Return goes on from the message.
  clerk.Press("Limits of Liability", "7" + Return);
  clerk.Choose("Target Premium");
  // No factor can bring a premium of 0 to 1,000, so the target is refused like one that is too
  // large.
  clerk.Answer("Target Premium", "1000");
  clerk.Press("too high", Return + F2 + F2);
  clerk.See("Select Coverage");
  EXPECT_FALSE(StoredCoverage().OnPolicy());
  EXPECT_FALSE(office.Exists(LineFile));
}

TEST_F(LiabilityEntry, WithoutAClassTableTheCoverageIsLeftOffThePolicy) {
  // The fixture has already started the shell, but the table is looked for when liability is
  // chosen, so removing it here is early enough.
  office.Remove("C:GLNY0796.CLS");
  StartNewPolicy(clerk);
  ChooseLiability(clerk);
  clerk.Press("class table of this revision is not installed", Return);
  clerk.See("Select Coverage");
  EXPECT_FALSE(StoredCoverage().OnPolicy());
  // Looking for the table must not create an empty one under its name.
  EXPECT_FALSE(office.Exists("C:GLNY0796.CLS"));
  EXPECT_FALSE(office.Exists(LineFile));
}

TEST_F(LiabilityEntry, TheLineAfterThe205thIsRefused) {
  StartCoverage();
  StartPremises(clerk);
  EnterClass(clerk, {.Amount = "100000"});
  // Ten Returns repeat the class entered before, with its amount and its products line.
  const std::string same_again(10, Return.front());
  for (int pair = 2; pair <= 102; ++pair) clerk.Press(ClassPrompt, same_again);
  clerk.Press("Code Number 205", same_again.substr(2));
  clerk.Press("Sublines", F2);

  // 103 x 350 + 102 x 90
  EXPECT_THAT(PrintWorksheet(clerk, office), AllOf(Shows("Total Premium $45,230"), Not(Shows("Code Number 206"))));
  EXPECT_EQ(Records().size(), 1 + 2 * 205U);
  EXPECT_EQ(StoredLine(205).BatchIntegers.Partner, 0);
}

}  // namespace
}  // namespace qv
