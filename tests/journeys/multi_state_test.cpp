/*
 * Runs policies that cover several states through the shell, from the choice of a line and its
 * states to endorsement, renewal and cancellation. Each state chosen for a line is rated in turn,
 * and its premiums go into a summary record of its own, from which the totals of the policy are
 * made. The tests check both ends of that path: the policy file and the summaries, and the delayed
 * printout in W:QV.PRT. The helpers each start from the screen where another one ends, so their
 * order matters. Property has a minimum of 250 for the whole policy, and several tests turn on it.
 */
#include <gmock/gmock.h>

#include "common/layout.h"
#include "common/text.h"
#include "policystore/fire_line_file.h"
#include "policystore/policy_file.h"
#include "support/liability_steps.h"
#include "support/office.h"
#include "support/shell_steps.h"

namespace qv {
namespace {

using testing::AllOf;

class MultiState : public testing::Test {
 protected:
  Policy StoredPolicy() { return DecodePolicy(office_.Read("P:\\POLICIES\\RGN00001")); }

  // Record 2 has the totals, and the states follow in the order in which they were added.
  StateSummaryRecord Summary(int number) {
    // Records are 512 bytes long and both counts start at 1, so record 3 begins at position 1025.
    // The file is read again at each call.
    return Decode<StateSummaryRecord>(Mid(office_.Read("P:\\POLICIES\\FGN00001"), (number - 1) * 512 + 1));
  }

  Operator StartPolicy() {
    Operator clerk = office_.StartShell();
    StartNewPolicy(clerk, {.State = "Multi-state"});
    return clerk;
  }

  Office office_;
};

void ChooseStates(Operator& clerk, std::string_view line, std::initializer_list<std::string_view> states) {
  clerk.Choose(line);
  // The order of choice is the order in which the states are rated, and for states new to the
  // policy also that of their summary records.
  for (const std::string_view state : states) clerk.Choose(state);
  clerk.Press("To Process", F2);
}

void EnterProperty(Operator& clerk, std::string_view premium, std::string_view blanket_limit = "0") {
  clerk.Answer("Annual Premium", premium);
  clerk.Answer("Blanket Limit", blanket_limit);
}

// From the line menu to Select States.
void RateProperty(Operator& clerk) {
  // New Jersey comes first, so Summary(3) is New Jersey with 120 and Summary(4) New York with 280.
  // Their 400 is above the property minimum, which therefore adds nothing.
  ChooseStates(clerk, "Property", {"New Jersey", "New York"});
  EnterProperty(clerk, "120");
  EnterProperty(clerk, "280");
}

// From Select States to the shell's print menu.
void LeaveCoordinator(Operator& clerk) {
  clerk.Press("States", F2);
  clerk.Press("Select Coverage", F2);
  clerk.See("Policy Totals Option");
}

// From the print options of an action on the whole policy.
void PrintTotalsLater(Operator& clerk) {
  // Delaying the printout leaves it in W:QV.PRT, where the tests read it.
  clerk.Choose("Coverage Totals");
  clerk.Choose("Delay Printout");
  clerk.Press(F2);
}

void CancelAtHalfTerm(Operator& clerk) {
  clerk.Choose("Cancel");
  clerk.Press("Effective Date", "100197");
  clerk.Choose("Pro Rata");
  // The factor is typed in, so the expected returns are exact halves and do not depend on a count
  // of days.
  clerk.Answer("Pro Rata Factor", ".5");
  PrintTotalsLater(clerk);
  clerk.Choose("Delay Printout");
}

TEST_F(MultiState, ANewPolicyIsRatedStateByStateAndPrintedWithAPageForEach) {
  Operator clerk = StartPolicy();
  ChooseStates(clerk, "Property", {"New York", "New Jersey"});
  clerk.See("Property - New York(31)");
  // While a state is being rated, the policy file carries that state's code. Once the last one is
  // done it must be back at ++, the code for the policy as a whole.
  EXPECT_EQ(StoredPolicy().Texts.StateCode, "NY");
  EnterProperty(clerk, "280", "100000");
  clerk.See("Property - New Jersey(29)");
  EnterProperty(clerk, "120", "60000");
  clerk.Choose("Building");

  EXPECT_EQ(StoredPolicy().Texts.StateCode, "++");
  // Record 2 must hold the sum of the two states, 280 + 120 = 400. The first entry names the tuple
  // type, and the others take theirs from it.
  for (const auto& [number, state, premium] : {std::tuple{2, "++", 400}, {3, "NY", 280}, {4, "NJ", 120}}) {
    EXPECT_EQ(Summary(number).Type, FireRecordType::StateSummary);
    EXPECT_EQ(Summary(number).StateCode, state);
    EXPECT_EQ(Summary(number).Annual[Slot::Total], premium);
  }
  LeaveCoordinator(clerk);
  clerk.Press(F2);

  clerk.Choose("Print Entire Policy");
  PrintTotalsLater(clerk);
  // The blanket limits add up over the states, 100000 + 60000 = 160000, and the rate is worked
  // back from the premium: 400 for 1600 hundreds is 0.250.
  EXPECT_THAT(
      office_.Read("W:QV.PRT"),
      AllOf(Shows("Total Property Premium $400.00"), Shows("Building Basic Group I 0.250 160000 400"),
            Shows("Policy Totals - New York(31)"), Shows("Total Premium $280.00"),
            Shows("Policy Totals - New Jersey(29)"), Shows("Total Premium $120.00"), Shows("Total Premium $400.00")));
}

TEST_F(MultiState, AnEndorsementUnderTheMinimumLeavesTheRestOfThePolicyAlone) {
  Operator clerk = StartPolicy();
  RateProperty(clerk);
  LeaveCoordinator(clerk);
  // The memo, the manually rated coverage and the address are put on the policy only so that the
  // endorsement has something to lose.
  clerk.Choose("Attach Memo");
  clerk.Answer("Memo", "Two warehouses");
  clerk.Choose("Add Manually Rated");
  clerk.Answer("Select Coverage", "1");
  clerk.Answer("Name", "Boiler");
  clerk.Answer("Premium", "75");
  clerk.Choose("Boiler and Machinery");
  clerk.Press("Select Coverage", F2);
  clerk.Press("Policy Totals Option", F2);
  clerk.Choose("Change Policy Information");
  clerk.Choose("Insured");
  clerk.Press("Name and Address", Return + "12 Canal Street" + Return + F2);
  clerk.Press("Information to Change", F2);
  const Policy before = StoredPolicy();

  clerk.Choose("Endorse");
  clerk.Press("Effective Date", "100197");
  clerk.Answer("Pro Rata Factor", ".5");
  ChooseStates(clerk, "Property", {"New York"});
  EnterProperty(clerk, "80");
  // Half of the change from 280 to 80.
  clerk.See("New York 80.00 -100.00");
  clerk.Press(F3);
  clerk.Choose("Entire Coverage");
  clerk.Press(F2);
  clerk.Choose("Delay Printout");
  clerk.Press("Printout Type", F2);
  // The coverage's own printout has the premiums without the minimum, 120 + 80 = 200. The minimum
  // shows up only in the line menu, marked with an M.
  EXPECT_THAT(office_.Read("W:QV.PRT"),
              AllOf(Shows("Total Property Premium $200.00"), Shows("Total Property RP/AP -$100.00")));

  // 50 short of the minimum of 250, which for half a year takes 25 off the return premium.
  clerk.Press("States", F2);
  EXPECT_THAT(clerk.Screen(), Shows("1 - Property $250.00M -$75.00"));
  clerk.Press(F2);
  const Policy after = StoredPolicy();
  EXPECT_EQ(after.Annual[Slot::ManuallyRated], 75);
  EXPECT_EQ(after.Manual, before.Manual);
  EXPECT_EQ(TrimRight(after.Memo), "Two warehouses");
  EXPECT_EQ(TrimRight(after.Texts.InsuredAddress.Street1), "12 Canal Street");
}

TEST_F(MultiState, ARenewalTakesTheNewRevisionsAndGetsPastAMissingProgram) {
  // Crime gets a program that takes a premium, and New Jersey's new property revision gets one
  // under a name of its own, so that it can be removed later without touching New York's.
  office_.Replace("programs.txt", "CRIME001.EEX | placeholder",
                  "CRIME001.EEX | statepremium\nQJERSEY1.EEX | statepremium");
  for (const char* row : {"NJ | package | s01-98 | 01/01/98 | 01/01/98 | | SECTIONS.MIN",
                          "NY | package | s01-98 | 01/01/98 | 01/01/98 | | SECTIONS.MIN",
                          "NJ | property | s01-98 | 01/01/98 | 01/01/98 | QJERSEY1.EEX |",
                          "NY | property | s01-98 | 01/01/98 | 01/01/98 | QPROPRTY.EEX |",
                          "NY | crime | s02-98 | 06/01/98 | 02/01/98 | CRIME001.EEX |"}) {
    office_.AddRow("revisions.txt", "revisions", row);
  }
  office_.AddRow("multipliers.txt", "filings", "NY | EM | 01/01/98 | NYEM0195.LCM");
  Operator clerk = StartPolicy();
  RateProperty(clerk);
  clerk.Press("States", F2);
  ChooseStates(clerk, "Crime", {"New York"});
  clerk.Answer("Annual Premium", "150");
  LeaveCoordinator(clerk);
  clerk.Press(F2);
  // Kept to show that the renewal moves New York on to a later multiplier record.
  const std::int16_t first_multipliers = Summary(4).Coverages.MultiplierRecord();

  const auto renew = [&](std::string_view inception) {
    clerk.Choose("Renew Policy");
    clerk.Press("Inception Date", inception);
    PrintTotalsLater(clerk);
  };
  renew("040198");
  EXPECT_THAT(office_.Read("W:QV.PRT"), AllOf(Shows("Total Crime Premium $150.00"), Shows("Total Premium $550.00")));
  for (const int state : {3, 4}) {
    EXPECT_EQ(Summary(state).RevisionIds[Coverage::PolicyLevel], "s01-98");
    EXPECT_EQ(Summary(state).RevisionIds[Coverage::Property], "s01-98");
  }
  EXPECT_EQ(Summary(4).RevisionIds[Coverage::Crime], "s02-98");
  EXPECT_GT(Summary(4).Coverages.MultiplierRecord(), first_multipliers);
  // The renewal must update the states' records where they are. A summary added at the end would
  // push this record out of its place.
  EXPECT_EQ(Summary(5).Type, FireRecordType::Blanket);

  // Takes away New Jersey's property program and one of New York's files. New York is rated
  // second, so its file can come back only if the run goes on after the missing program.
  office_.Remove("C:QJERSEY1.EEX");
  office_.Remove("P:\\POLICIES\\PNY00001");
  renew("040199");
  clerk.Press("Please load the Property - New Jersey(29) disk", F1);
  clerk.See("Print Entire Policy");
  // The state whose program could not run keeps its last premium and stays on the policy.
  EXPECT_EQ(Summary(3).Annual[Slot::Property], 120);
  EXPECT_TRUE(Summary(3).Coverages.Has(Coverage::Property));
  EXPECT_TRUE(office_.Exists("P:\\POLICIES\\PNY00001"));
}

TEST_F(MultiState, TheShellRemakesTheMinimumsAfterAnActionOnTheWholePolicy) {
  Operator clerk = StartPolicy();
  ChooseStates(clerk, "Property", {"New York"});
  EnterProperty(clerk, "80");
  LeaveCoordinator(clerk);
  clerk.Press(F2);
  // The minimum less the premium, 250 - 80.
  ASSERT_EQ(StoredPolicy().Groups[Group::Property].Adjustment, 170);

  // Unattended, the state's program keeps the premium that it finds.
  const std::string path = "P:\\POLICIES\\FGN00001";
  std::string file = office_.Read(path);
  // Record 3 is New York's, the only state here, and the change raises its premium from 80 to 200
  // behind the programs' backs.
  PutSingle(file, 2 * 512 + 9, 200);
  office_.Write(path, file);
  clerk.Choose("Requote Policy");
  PrintTotalsLater(clerk);
  // Now 250 - 200. The old 170 would show that the adjustment had been carried over and not worked
  // out again.
  EXPECT_EQ(StoredPolicy().Groups[Group::Property].Adjustment, 50);

  CancelAtHalfTerm(clerk);
  EXPECT_THAT(office_.Read("W:QV.PRT"), Shows("Total Premium $250.00 $125.00"));
  clerk.Press(F2);
  // The state's program returns half of its 200. The policy owes half of the minimum, 125, so the
  // group makes up the other 25.
  EXPECT_EQ(StoredPolicy().Groups[Group::Property].RpApAdjustment, 25);  // 250 x .5 - 100
  EXPECT_EQ(StoredPolicy().Groups[Group::Property].Status, ChangeStatus::Cancelled);
}

TEST_F(MultiState, ExperienceRatingComesBackToTheLineMenu) {
  Operator clerk = StartPolicy();
  ChooseStates(clerk, "Property", {"New York"});
  EnterProperty(clerk, "80");
  clerk.Press("States", F2);
  clerk.Choose("Experience Rating");
  clerk.Press("Select Line", F2);
  // The premium of 80 must still be shown as the minimum after the way through the other program.
  EXPECT_THAT(clerk.Screen(), Shows("1 - Property $250.00M"));
  clerk.Press(F2);
  clerk.See("Policy Totals Option");
}

// Hardware stores in New York's territory 004 pay 3.50 for premises and .90 for products on each $1,000 of sales.
TEST_F(MultiState, GeneralLiabilityRunsThroughItsOwnProgramsAndIsCancelledByTheFollowUp) {
  Operator clerk = StartPolicy();
  RateProperty(clerk);
  clerk.Press("States", F2);
  ChooseStates(clerk, "General Liability", {"New York"});
  PassCoverageQuestions(clerk);
  StartPremises(clerk);
  EnterClass(clerk);
  RateNewCoverage(clerk);
  clerk.Press(F2);
  clerk.Press("Target Premium", F2);
  // Both sublines together, 1750 + 450.
  clerk.See("New York 2200.00");
  LeaveCoordinator(clerk);
  clerk.Press(F2);

  clerk.Choose("Print Entire Policy");
  clerk.Choose("Detailed Printout");
  PrintTotalsLater(clerk);
  EXPECT_THAT(office_.Read("W:QV.PRT"), AllOf(Shows("Hardware Stores"), Shows("Premises/Oper $1750.00"),
                                              Shows("Products/Comp Oper $450.00"), Shows("Total Premium $2600.00")));

  CancelAtHalfTerm(clerk);
  // Half of 2200 is 1100. With half of the 400 for property, the return on the whole policy is
  // 1300.
  EXPECT_THAT(office_.Read("W:QV.PRT"),
              AllOf(Shows("Total General Liability Return $1100.00"), Shows("Total Premium $2600.00 $1300.00")));
}

using StateProgram = MultiState;

// The alias gives these tests a suite name of their own on the same fixture.
TEST_F(StateProgram, AlsoServesASingleStateAndStartsTheNextLinesProgram) {
  office_.Replace("programs.txt", "CRIME001.EEX | placeholder", "CRIME001.EEX | statepremium");
  Operator clerk = office_.StartShell();
  StartNewPolicy(clerk);
  for (const auto& [line, premium] : {std::pair{"Property", "400"}, {"Crime", "200"}}) {
    clerk.Choose(line);
    // Seen for both lines, which shows that choosing Crime after Property starts the state program
    // again. The total is 400 + 200, and half of it is returned.
    clerk.See("It rates nothing");
    clerk.Answer("Annual Premium", premium);
  }
  LeaveCoverageMenu(clerk, CoveragePage::First);
  CancelAtHalfTerm(clerk);
  EXPECT_THAT(office_.Read("W:QV.PRT"), Shows("Total Premium $600.00 $300.00"));
}

}  // namespace
}  // namespace qv
