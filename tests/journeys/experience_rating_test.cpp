/*
 * Drives the shell by keystrokes through experience and schedule rating, and checks the
 * modifications on the screen, the printed worksheet and the records stored on disk against
 * figures worked by hand. A test quotes or starts a policy, enters the rating from the coverage
 * menu, and uses Begin to pick a line, an action and a procedure. The helpers keep no state of
 * their own: each expects the clerk to be at a certain menu and leaves the clerk at another, so
 * their order matters. Every test sets up its own Office, so stored records don't carry over
 * between tests.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "common/layout.h"
#include "support/liability_steps.h"
#include "support/office.h"
#include "support/shell_steps.h"

namespace qv {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Not;
using testing::StartsWith;

// The experience file has the policy file's number under another prefix. Both are numbered 00001
// because each test here stores a single policy in a new office.
constexpr std::string_view ExperienceFile = "P:\\POLICIES\\EGN00001";
constexpr std::string_view PolicyFile = "P:\\POLICIES\\RGN00001";

// From either page of the coverage menu.
void StartExperienceRating(Operator& clerk) {
  clerk.Choose("Experience");
  clerk.See("Select Line");
}

// An empty line means that the action menu is already open, as it is after a result has been
// acknowledged, and the line chosen before still holds.
void Begin(Operator& clerk, std::string_view line, std::string_view action, std::string_view procedure) {
  if (!line.empty()) clerk.Choose(line);
  clerk.Choose(action);
  clerk.Choose(procedure);
}

// From the action menu.
void LeaveExperienceRating(Operator& clerk) {
  clerk.Press("Select Action", F2);
  clerk.Press("Select Line", F2);
}

// The record of the experience file with this code.
std::string StoredRecord(Office& office, int code) {
  // The file is read afresh at each call, so a test sees what is stored at that moment. Records
  // are 512 bytes long and are found by their code, not their place; the first match is returned.
  // A missing code throws, which fails the test at once.
  const std::string file = office.Read(ExperienceFile);
  for (std::size_t at = 0; at < file.size(); at += 512) {
    if (Int16At(file.substr(at), 1) == code) return file.substr(at, 512);
  }
  throw std::runtime_error("no record " + std::to_string(code));
}

// From the menu of years and back to it. The premium is fixed at 10,000, so a single year with a
// loss of 2,000 has a loss ratio of .2.
void EnterGarageDamageYear(Operator& clerk, std::string_view year, std::string_view loss) {
  clerk.Choose(year);
  clerk.Press("Inception Date", Return);
  clerk.Answer("All Other Subject Premium", "10000");
  clerk.Choose("No");
  clerk.Answer("Incurred", loss);
  clerk.Press(F2);
}

// From the main menu to the coverage menu of a hardware store with sales of $5,000,000.
void QuoteLiability(Operator& clerk, const PolicyOutline& policy = {}) {
  StartNewPolicy(clerk, policy);
  ChooseLiability(clerk);
  PassCoverageQuestions(clerk);
  StartPremises(clerk);
  EnterClass(clerk, {.Amount = "5000000"});
  RateNewCoverage(clerk);
  clerk.Press(F2);
  clerk.Press("Target Premium", F2);
}

void EnterLiabilityYear(Operator& clerk, std::string_view year, std::string_view indemnity, std::string_view expense) {
  clerk.Choose(year);
  clerk.Press("Inception Date", Return);
  clerk.Choose("Occurrence");
  clerk.Choose("No");
  clerk.Choose("No");
  clerk.Answer("Indemnity", indemnity);
  clerk.Answer("Expense", expense);
  clerk.Press(F2);
}

// Each percent answers the next prompt, so the list must hold exactly as many as are left: eight
// for a whole schedule, seven once the first has been answered. A positive percent is a credit and
// a negative one a debit.
void EnterPercents(Operator& clerk, const std::vector<std::string_view>& percents) {
  for (const std::string_view percent : percents) clerk.Answer("Risk Characteristic", percent);
}

// The rates of 2.50 and .60 a thousand, at limits of 100/600, make current premiums of
//   2.50 x 1.04 x 5,000 = 13,000 and .60 x 1.06 x 5,000 = 3,180.
// Detrended by .9, .85, .8 and .75 they come to 11,700 + 2,703 + 10,400 + 2,385 = 27,188: band 27, with credibility .28
// and an expected ratio of .527. Developed by .3, .5, .2 and .4, the losses still to come are 1,850 + 712 + 1,096 +
// 503.
//   (3,500 + 26,000 + 4,161) / 27,188 = 1.238, and (1.238 - .527) x .28 / .527 is a debit of .378.
TEST(ExperienceRating, ALiabilityPolicyIsModifiedAndItsWorksheetPrintedLater) {
  Office office;
  Operator clerk = office.StartShell();
  QuoteLiability(clerk);
  StartExperienceRating(clerk);
  // Both files are read once the rating has started, so the comparison further down covers only
  // what is done inside it: neither the hand-off nor the policy may change, even though a
  // modification has been worked out.
  const std::string hand_off = office.Read("W:QVP");
  const std::string policy = office.Read(PolicyFile);

  Begin(clerk, "General Liability", "Enter", "Both");
  clerk.Choose("Standard Rating Method");
  EnterLiabilityYear(clerk, "Latest", "3000", "500");
  // Of the 31,000 entered for this year 26,000 counts, which is the figure that the worksheet
  // prints.
  EnterLiabilityYear(clerk, "Second Latest", "30000", "1000");
  clerk.Press(F2);
  EnterPercents(clerk, {"5", "-2", "4", "0", "0", "0", "0", "0"});
  // The schedule's 5 - 2 + 4 is a credit of 7 percent, which leaves a factor of .930.
  EXPECT_THAT(clerk.Screen(), AllOf(Shows("New York(31)"), Shows("Experience Modification Debit 0.378 ( 1.378)"),
                                    Shows("Schedule Modification Credit 0.070 ( 0.930)")));
  EXPECT_EQ(SingleAt(StoredRecord(office, 5000), 80), 13000);
  EXPECT_EQ(SingleAt(StoredRecord(office, 5000), 84), 3180);
  clerk.Press(Return);
  clerk.Press("Select Action", F2);
  EXPECT_EQ(office.Read("W:QVP"), hand_off);
  EXPECT_EQ(office.Read(PolicyFile), policy);
  clerk.Press("Select Line", F2);
  clerk.See("Select Coverage");

  StartExperienceRating(clerk);
  // The asterisk marks a line with stored entries, so on coming back only General Liability has
  // one.
  EXPECT_THAT(clerk.Screen(), AllOf(Shows("* 1 - General Liability"), Not(Shows("* 2 -"))));
  Begin(clerk, "General Liability", "Print", "Both");
  clerk.Choose("Delay Printout");
  clerk.Choose("Detailed");
  clerk.Press(F2);
  const std::string report = office.Read("W:QV.PRT");
  // The Products row can be followed across: 3,180 x .75 is 2,385, and 2,385 x .527 x .4 is 503,
  // the losses still to come.
  for (const char* line :
       {"Page EX- 1", "Loss History", "04/01/94 Second Latest Occurrence $ 26000", "Adjusted Loss Development",
        "Products 3180 1.000 1.000 0.750 2385 0.527 0.400 503", "Experience Modification Development",
        "1.238 0.527 0.527 0.280 0.378", "Schedule Rating Plan", "Total Credit 7%", "0.378 ( 1.378) 0.070 ( 0.930)"}) {
    EXPECT_THAT(report, Shows(line));
  }
  EXPECT_THAT(report, testing::EndsWith("\r\n\f\r\n"));
}

TEST(ExperienceRating, ALossCostPlanKeepsItsRatioAndADebitCanBeTakenBack) {
  Office office;
  Operator clerk = office.StartShell();
  QuoteLiability(clerk, {.Inception = "080197"});
  StartExperienceRating(clerk);
  Begin(clerk, "General Liability", "Enter", "Both");
  clerk.Answer("Expected Loss Ratio", ".65");
  clerk.Choose("18/30/42");
  clerk.Choose("Standard Rating Method");
  EnterLiabilityYear(clerk, "Latest", "0", "0");
  clerk.Press(F2);
  EnterPercents(clerk, {"-5", "0", "0", "0", "0", "0", "0", "0"});
  EXPECT_EQ(Int16At(StoredRecord(office, 5000), 38), -5);
  clerk.Press("Schedule Modification Debit 0.050", Return);

  // The second pass accepts the stored ratio, development and method with Return and leaves the
  // years alone, so only the schedule changes.
  Begin(clerk, "", "Enter", "Both");
  clerk.Press(".65", Return);
  clerk.Press("LOSS DEVELOPMENT", Return);
  clerk.Press("Rating Method", Return);
  clerk.Press("Experience Year", F2);
  // Two digits are typed over the two characters of the -5 on show. The other seven
  // characteristics are answered in the usual way.
  clerk.Press("? -5", "00" + Return);
  EnterPercents(clerk, {"0", "0", "0", "0", "0", "0", "0"});
  // The expected value is a float literal, since a double .65 would not equal the stored single.
  EXPECT_EQ(SingleAt(StoredRecord(office, 5000), 490), 0.65F);
  EXPECT_EQ(Int16At(StoredRecord(office, 5000), 38), 0);
}

// Each kind of risk has a no-fault premium of 10,000, and the one loss, of 2,000, is an all other risk's.
TEST(ExperienceRating, EachStateOfAMultiStatePolicyHasItsOwnPlan) {
  Office office;
  office.Replace("programs.txt", "VEHICLES.EEX | placeholder", "VEHICLES.EEX | statepremium");
  Operator clerk = office.StartShell();
  StartNewPolicy(clerk, {.State = "Multi-state"});
  clerk.Choose("Commercial Auto");
  for (const char* state : {"New York", "Indiana", "Hawaii"}) clerk.Choose(state);
  clerk.Press("To Process", F2);
  for (int state = 0; state < 3; ++state) clerk.Answer("Annual Premium", "500");
  clerk.Press("States", F2);

  StartExperienceRating(clerk);
  Begin(clerk, "Automobile Liability", "Enter", "Experience Rating");
  clerk.Choose("18/30/42");
  clerk.Choose("Latest");
  clerk.Press("Inception Date", Return);
  for (const char* premium : {"0", "0", "0", "10000", "10000", "10000", "0", "0", "0"})
    clerk.Answer("Premium Information", premium);
  clerk.Choose("No");
  clerk.Choose("No");
  clerk.Press("Public Rated", F2);
  clerk.Press("Zone Rated", F2);
  clerk.Answer("All Others", "2000");
  clerk.Press(F2);
  clerk.Press("Experience Year", F2);

  // The state's name, then the credit of each part.
  const auto results = [&] {
    // The screen must be read before Return, which moves on to the next result. Rows 12, 16 and 20
    // hold all other, zone and public in New York; a plan with fewer parts leaves a row blank, and
    // it adds nothing to the text.
    std::string shown = clerk.Screen().Row(9);
    for (const int row : {12, 16, 20}) shown += clerk.Screen().Row(row, 50).substr(0, 6);
    clerk.Press(Return);
    return shown;
  };
  // All other (.604 - .351) x .05 / .604; zone (.554 - .139) x .05 / .554; public (.583 - .134) x .04 / .583.
  EXPECT_EQ(results(), "New York(31) 0.021 0.037 0.031");
  // All other (.554 - .339) x .05 / .554; public and zone (.529 - .132) x .1 / .529.
  EXPECT_EQ(results(), "Indiana(13) 0.019 0.075");
  // 2,000 / 30,000 is in loss ratio band 1 of premium column 11.
  EXPECT_EQ(results(), "Indiana Velkenshire 0.130");
  // Without a plan for Hawaii the rating doesn't stop: once the message is acknowledged, the state
  // still gets a result, of zero.
  clerk.Press("Experience Rating data record not found for HI.", Return);
  EXPECT_EQ(results(), "Hawaii(52) 0.000");

  LeaveExperienceRating(clerk);
  // Three states at 500 each: the premium on the coverage menu is left unmodified.
  EXPECT_THAT(clerk.Screen(), Shows("Commercial Auto $1500.00"));
}

TEST(ExperienceRating, ARenewalMovesTheYearsBack) {
  Office office;
  Operator clerk = office.StartShell();
  StartNewPolicy(clerk);
  StartExperienceRating(clerk);
  Begin(clerk, "Garage Physical Damage", "Enter", "Experience Rating");
  EnterGarageDamageYear(clerk, "Latest", "100");
  EnterGarageDamageYear(clerk, "Second Latest", "200");
  EnterGarageDamageYear(clerk, "Third Latest", "300");
  clerk.Press(F2);
  clerk.Press("Experience Modification", Return);
  // Each year entered sets a bit: 1 for the latest, 2 for the second and 4 for the third, 7 in
  // all. After the renewal the latest is empty, which leaves 2 + 4 = 6.
  EXPECT_EQ(Int16At(StoredRecord(office, 5500), 11), 7);

  clerk.Choose("Renew");
  // The question names the year that is about to drop out. Its loss of 300 is gone afterwards,
  // while 100 and 200 each move one record back and the latest record is blanked.
  clerk.See("THIRD LATEST EFFECTIVE DATE: 04/01/93");
  clerk.Choose("Yes");
  EXPECT_THAT(clerk.Screen(), Shows("* 2 - Second Latest"));
  EXPECT_THAT(clerk.Screen(), Not(Shows("* 1 - Latest")));
  EXPECT_EQ(Int16At(StoredRecord(office, 5500), 11), 6);
  EXPECT_EQ(TextAt(StoredRecord(office, 5000), 328, 8), "04/01/97");
  for (const auto& [code, date, loss] :
       {std::tuple{5410, "        ", 0}, {5420, "04/01/95", 100}, {5430, "04/01/94", 200}}) {
    EXPECT_EQ(TextAt(StoredRecord(office, code), 3, 8), date);
    EXPECT_EQ(SingleAt(StoredRecord(office, code), 30), loss);
  }
}

TEST(ExperienceRating, ARevisionMovedPastInceptionGivesWayToTheOlderPlan) {
  Office office;
  office.UseNetwork();
  Operator clerk = office.StartShell();
  StartNewPolicy(clerk);
  StartExperienceRating(clerk);
  Begin(clerk, "Garage Physical Damage", "Enter", "Experience Rating");
  EnterGarageDamageYear(clerk, "Latest", "2000");
  clerk.Press(F2);
  clerk.Press("Experience Modification Credit 0.062", Return);  // Band 9: (.529 - .2) x .1 / .529

  // A second desk at work is enough to refuse the change. The refusal must leave both users listed
  // and no installation lock behind; once the colleague has left, the same choice goes through.
  Operator colleague = office.StartShell(Office::BackDesk);
  clerk.Choose("Change Revision");
  EXPECT_THAT(clerk.Screen(), Shows("The CHANGE REVISION DATE function is inaccessible"));
  EXPECT_THAT(office.List("C:QV.LOK"), ElementsAre(StartsWith("WFRONT"), StartsWith("XBACK")));
  EXPECT_FALSE(office.Exists("C:INSTALL.LOK"));
  colleague.Press(F2);
  clerk.Press(Return);

  clerk.Choose("Change Revision");
  clerk.Choose("New York");
  clerk.Choose("21-306-001");
  // One day after the policy's inception of 04/01/97, so this revision is no longer in force for
  // it.
  clerk.Press("Revision Inception Date", "040297");
  clerk.Press("21-306-001 04/02/97", F2);
  clerk.Press("Select State", F2);
  const std::string index = office.Read("C:EXPIDX00.NDX");
  // The date stands 14 bytes before the revision's name as three two-byte numbers, low byte first:
  // month 4, day 2 and year 97, which is hexadecimal 61. The length is given because the text
  // holds zero bytes. Were the name absent, substr would throw.
  EXPECT_EQ(index.substr(index.find("21-306-001") - 14, 6), std::string("\4\0\2\0\x61\0", 6));

  // Calculate works from the year already stored, so the drop from .062 to .061 comes from the
  // plan alone.
  Begin(clerk, "", "Calculate", "Experience Rating");
  clerk.Press("Experience Modification Credit 0.061", Return);  // (.509 - .2) x .1 / .509
  LeaveExperienceRating(clerk);
  clerk.See("Select Coverage");
  // The change of revision must not take the front desk's own entry from the users at work.
  EXPECT_THAT(office.List("C:QV.LOK"), ElementsAre(StartsWith("WFRONT")));
}

}  // namespace
}  // namespace qv
