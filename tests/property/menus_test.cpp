// The choice of lines, states and revisions.
#include "common/layout.h"
#include "common/states.h"
#include "property/revision_rules.h"
#include "workbench.h"

namespace qv::property {
namespace {

using enum Coverage;
using testing::AllOf;
using testing::Not;

// These are keys for items 11 to 14 of the state menu. Other menus give the same numbers other
// meanings: in an endorsement, item 12 of the line menu switches the rate date, so that test
// spells out Item(12) instead of using ChangePmf.
const std::string ChangeRevision = Item(11), ChangePmf = Item(12), ChangeLossCost = Item(13), DeleteState = Item(14);

// Each case pairs a program name the line accepts with a near miss that is wrong in its first
// letter, its stem or its extension. A name can pass for one line and fail for another:
// AUTNY001.EXE is refused for commercial automobile but accepted for garage.
TEST(Eligibility, NeedsASimplifiedRevisionWhoseProgramRunsStateByState) {
  const struct {
    Coverage Line;
    const char *Eligible, *Refused;
  } cases[] = {{BuildersRisk, "QPROPRTY.EEX", "RPROPRTY.EEX"},   {Property, "QPROPRTY.EEX", "QPROPRTY.EXE"},
               {InlandMarine, "MARINE01.EEX", "NARINE01.EEX"},   {Crime, "CRIME001.EEX", "CRIME001.PEX"},
               {Glass, "GLASS001.PEX", "GLASS001.EEX"},          {GeneralLiability, "LIABILTY.EEX", "KESTNYEN.EEX"},
               {CommercialAuto, "OUTNY001.EXE", "AUTNY001.EXE"}, {Garage, "AUTNY001.EXE", "GARISO01.EXE"}};
  for (const auto& [line, eligible, refused] : cases) {
    EXPECT_TRUE(IsEligibleRevision(line, eligible, "s01")) << eligible;
    EXPECT_FALSE(IsEligibleRevision(line, refused, "s01")) << refused;
    // With an id starting with N, the same names pass only for lines that come after general
    // liability in the enum. The comparison uses the enum's order, so moving a line there changes
    // what is expected here.
    EXPECT_EQ(IsEligibleRevision(line, eligible, "N01"), line > GeneralLiability) << eligible;
  }
}

// Time element is asked for in every case, but the answer depends on which rows are already rated.
// Property and time element together give builders risk, a row that is not itself rated. Once
// builders risk is rated as well, the answer is property.
TEST(LineChoice, APropertyLineGoesToTheRowThatTheFamilyIsRatedUnder) {
  const std::pair<std::vector<Coverage>, Coverage> cases[] = {{{}, TimeElement},
                                                              {{BuildersRisk}, BuildersRisk},
                                                              {{Property, TimeElement}, BuildersRisk},
                                                              {{Property, BuildersRisk}, Property},
                                                              {{TimeElement, BuildersRisk}, TimeElement},
                                                              {{Property, TimeElement, BuildersRisk}, Property}};
  for (const auto& [rated, expected] : cases) {
    CoverageTable table;
    for (const Coverage row : rated) table[row].Rated = RatingKind::Simplified;
    EXPECT_EQ(table.RowToRate(TimeElement), expected) << testing::PrintToString(rated);
  }
}

TEST(Multipliers, ANameForThePolicysOwnTypeSupersedesLaterOnes) {
  // A of 1993 carries the type 2O1, so the untyped A of 1994 is dropped. B of 1995 stays, because
  // the typed B comes only after it. That leaves 93, 95 and 96, and the joined string also checks
  // that their order is kept.
  const std::vector filings{Filing("NY", "010193", "A", "2O1"), Filing("NY", "010194", "A"),
                            Filing("NY", "010195", "B"), Filing("NY", "010196", "B", "2O1")};
  std::string dates;
  for (const auto& filing : WithoutSupersededNames(filings, 2)) dates += Right(filing.Date, 2);
  EXPECT_EQ(dates, "939596");
}

using Menus = Workbench;

TEST_F(Menus, StatesComeTenToAPageAndRunInTheOrderChosen) {
  // Nine more states and the fixture's New Jersey and New York make eleven, one more than a page
  // holds. New Jersey is thus item 10 of the first page and New York stands alone on the second.
  for (int state = 0; state < 9; ++state) {
    for (const Coverage row : {PolicyLevel, Property}) {
      revisions_.push_back(Revision(std::string(StateAt(state).PostalCode), row, "s95", "01/01/95", "QNJ.EEX"));
    }
  }
  // New York on the second page, where there is no second state; then Alabama, New Jersey and Alabama again.
  ASSERT_EQ(
      Begin(Mode::NewPolicyEntry, Item(1) + Return + Item(1) + Item(2) + Return + Item(1) + Item(10) + Item(1) + F2),
      "QNY.EEX");
  EXPECT_THAT(machine_.Seen(), AllOf(Shows("Press Return For Next Page"), Shows("* 1 - New York")));
  // The chosen states are listed from position 26, two letters each and filled up with blanks.
  // Alabama is missing because choosing it a second time takes it off again.
  EXPECT_EQ(TextAt(FireRecord(1), 26, 6), "NYNJ  ");
  EXPECT_EQ(StoredStates().size(), 2U);
}

TEST_F(Menus, TheOperatorsRevisionsReachALaterState) {
  revisions_.push_back(Revision("NY", PolicyLevel, "s99", "01/01/99"));
  revisions_.push_back(Revision("NY", Property, "s99", "01/01/99", "QNJ.EEX"));
  WriteLossCostFile(machine_.Files, "C:", {Filing("NY", "010195", "OLD"), Filing("NY", "010199", "OTHER", "2O1")});
  Begin(Mode::NewPolicyEntry, Item(1) + Item(1) + Item(2) + ChangeRevision + "2" + F1 + "22" + ChangePmf + "22" +
                                  ChangeLossCost + "1" + Return + ChangeLossCost + "22" + F2);
  EXPECT_THAT(machine_.Seen(),
              AllOf(Shows("* 2 - New York s99 01/01/99 s99 01/01/99"), Shows("not have any LCM revisions")));

  // This rates New Jersey. The program that follows is New York's, although it is named QNJ.EEX:
  // the s99 revision added above names that file, so the result proves that the operator's choice
  // was used.
  ASSERT_EQ(Rate(100), "QNJ.EEX");
  const Policy policy = StoredPolicy();
  EXPECT_EQ(policy.Texts.StateCode, "NY");
  EXPECT_EQ(policy.Coverages[PolicyLevel].Revision, (RevisionChoice{8, 2}));
  // Multiplier records count from 6 in the order of the filings, so the second filing, OTHER, is
  // record 7.
  EXPECT_EQ(policy.Coverages.MultiplierRecord(), 7);
  // The revision was chosen for property but is stored for builders risk too.
  EXPECT_EQ(StoredStates()[1].RevisionIds[BuildersRisk], "s99   ");
  EXPECT_EQ(StoredStates()[1].MultiplierName, "OTHER    2O1");
}

TEST_F(Menus, AStateWithNoRevisionInEffectIsChosenOnlyWithOne) {
  // The policy now begins a year before the fixture's revisions of 01/01/95, so none is in effect
  // and both the property and the PMF revision have to be picked by hand.
  policy_.Texts.InceptionDate = "01/01/94";
  Begin(Mode::NewPolicyEntry, Item(1) + Item(1));
  EXPECT_THAT(machine_.ScreenText(),
              AllOf(Shows("You must choose a New Jersey Property revision."),
                    Shows("You must choose a New Jersey PMF revision."), Shows("Please use Change Revision")));

  ASSERT_EQ(Begin(Mode::NewPolicyEntry, Item(1) + Item(1) + Return + F1 + Item(2) + Return + "11" + F2), "QNY.EEX");
  EXPECT_EQ(StoredStates().size(), 1U);
}

TEST_F(Menus, ARatedStateWhoseRevisionIsGoneIsToldOfOnceAndStarred) {
  RateBothStates(Property, 200, 100);
  for (RevisionRecord& record : revisions_) {
    // The stored state still names s95, which no longer exists under New York. The keys below hold
    // a single Return for the message, so a second message would put them out of step.
    if (record.Family == "NY" && record.Row == RowNumber(Property)) record.Id = "s96";
  }
  ASSERT_EQ(Begin(Mode::RequoteCoverage, Item(1) + Return + Item(1) + F2), "QNJ.EEX");
  EXPECT_THAT(machine_.Seen(),
              AllOf(Shows("You must choose a New York Property revision."), Shows("New York 100.00 * s95")));
}

TEST_F(Menus, AnEndorsementKeepsItsRevisionUntilTheRateDateIsSwitched) {
  RateBothStates(Property, 200, 100);
  revisions_.push_back(Revision("NY", Property, "s96", "01/01/96"));
  revisions_.push_back(Revision("NY", Property, "s97", "09/01/97"));
  policy_.Texts.TransactionCode = TransactionCode::NewEndorsement;
  policy_.Texts.EffectiveDate = "10/01/97";
  Begin(Mode::Endorse, Item(2));
  EXPECT_THAT(machine_.ScreenText(),
              AllOf(Shows("Select Property States"), Shows("New York 100.00 s95"), Not(Shows("Delete"))));

  // F1 returns to the line menu, where item 12 switches the dates. On 10/01/97 both s96 and s97
  // are in effect, and the later one, s97, is taken.
  Begin(Mode::Endorse, Item(1) + F1 + Item(12) + Item(1));
  EXPECT_THAT(machine_.Seen(), Shows("12 - Using Endorsement Date Rates"));
  EXPECT_THAT(machine_.ScreenText(), Shows("New York 100.00 s97"));
}

TEST_F(Menus, ALineThatCannotBeRunIsRefused) {
  RateBothStates(Crime, 200, 100);
  EXPECT_EQ(Begin(Mode::PrintCoverage, Item(1) + Return + F2, RunMode::PrintOnly), Shell);
  EXPECT_THAT(machine_.Seen(), Shows("You cannot print a Property coverage until it has been rated."));

  EXPECT_EQ(Begin(Mode::Audit, Item(5) + Return + Item(11)), "BRENTA01.EXE");
  EXPECT_THAT(machine_.Seen(), Shows("Audit and Retro functions not available for selected line."));

  // New Jersey has revisions, but none for crime; New York has none at all, and is told of first.
  std::erase_if(revisions_, [](const RevisionRecord& record) {
    return record.Family == "NY" || (record.Family == "NJ" && record.Row == RowNumber(Crime));
  });
  EXPECT_EQ(Begin(Mode::RequoteCoverage, Item(5) + Return + F2), Shell);
  EXPECT_THAT(machine_.Seen(), AllOf(Shows("There are no eligible revisions for New York."),
                                     Not(Shows("no eligible revisions for New Jersey"))));
}

TEST_F(Menus, DeletingAStateTakesAllItsAmountsAndItsFile) {
  RateBothStates(Crime, 200, 100);
  Begin(Mode::RequoteCoverage, Item(1) + Item(1) + F2);
  machine_.WriteFile("C:PNJ00001", "");
  const auto rate = [](Policy& policy, Coverage) {
    for (const Slot slot : {Slot::Property, Slot::TimeElement, Slot::TimeElementOther, Slot::TimeElementEarthquake}) {
      policy.Annual[slot] = 10;
    }
  };
  // After the rating, New Jersey is deleted first from property and then from crime. New York
  // still has crime, so the crime follow-up runs once more on what is left.
  ASSERT_EQ(Rate(rate, DeleteState + "1" + F2 + Item(5) + DeleteState + "1"), "CRIMES.EXE");
  ASSERT_EQ(Resume(F2 + F2), Shell);

  PremiumSlots expected;
  // New York's crime premium of 100 is all that remains. New Jersey's 200 and the four slots of 10
  // are gone.
  expected[Slot::Total] = expected[Slot::Crime] = 100;
  EXPECT_EQ(StoredPolicy().Annual, expected);
  EXPECT_FALSE(StoredPolicy().Coverages.Has(Property));
  EXPECT_FALSE(machine_.Files.Exists("C:PNJ00001"));
  EXPECT_EQ(Int16At(FireRecord(3), 1), 0);
}

TEST_F(Menus, DeletingAStateLeavesItsOtherLinesAndWhatWasStartedThere) {
  // The header has one word for each state, with a bit for each line: 134 + 2 x 31 = 196. A
  // state's own record has ten bytes for each line, and property's status lies at 245 + 10 + 4 =
  // 259.
  constexpr int NewJerseyFlags = 134 + 2 * (30 + 1);
  constexpr int PropertyStatus = 245 + 10 * RowNumber(Property) + 4;
  RateBothStates(Property, 200, 100);
  // As though New Jersey had its time element rated on its own.
  std::string file = machine_.ReadFile("C:FGN00001");
  PutInt16(file, NewJerseyFlags, Int16At(file, NewJerseyFlags) | 1 << RowNumber(TimeElement));
  machine_.WriteFile("C:FGN00001", file);
  const std::int16_t status = Int16At(FireRecord(3), PropertyStatus);
  // A status of zero would make the later comparison pass even if the deletion had cleared it.
  ASSERT_NE(status, 0);

  ASSERT_EQ(Begin(Mode::RequoteCoverage, Item(1) + DeleteState + "1" + F2 + F2), Shell);
  EXPECT_EQ(Int16At(FireRecord(1), NewJerseyFlags), 1 << RowNumber(TimeElement));
  const std::string new_jersey = FireRecord(3);
  EXPECT_EQ(Int16At(new_jersey, PropertyStatus), status);
  EXPECT_EQ(TextAt(new_jersey, PropertyStatus - 4, 4), std::string(4, '\0'));  // neither rated, nor a revision
  EXPECT_EQ(StoredPolicy().Annual[Slot::Property], 100);
}

TEST_F(Menus, AnOperatorWithoutALossCostStatusGetsNoMultipliers) {
  // New Jersey does have a filing, so a multiplier record of 0 can only come from the operator's
  // id not being found in the log.
  WriteLossCostFile(machine_.Files, "C:", {Filing("NJ", "010195", "NJ95")});
  machine_.WriteFile("C:LSTISO00.LOG", "LEE,O\r\n");
  Begin(Mode::NewPolicyEntry, "x" + Item(1) + Item(1) + F2);
  EXPECT_THAT(machine_.Seen(), Shows("Login ID not found in Loss Cost ID file."));
  EXPECT_EQ(StoredPolicy().Coverages.MultiplierRecord(), 0);
}

}  // namespace
}  // namespace qv::property
