/*
 * Plays rating runs by typed keys on a simulated machine and checks what the screens and error
 * reports then say. A test first sets up its world through Desk: revisions for the plan index,
 * plans under their keys, and the policy's own figures through Store. Run takes the keys, and
 * machine_ is looked at afterwards. Later runs in a test go on with the same machine_, revisions_
 * and plans_, so the order of the steps counts.
 */
#include "common/text.h"
#include "desk.h"
#include "experience/state_list.h"

namespace qv::experience {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

class RatingRun : public Desk {
 protected:
  // Public risks only, with a premium of 10,000 and no losses, and a schedule credit of 12%.
  void StorePublicRisks(Line which) {
    ExperienceLine line{.Items = {.Procedure = RatingProcedure::Both, .ScheduleTotal = 12}};
    // UseYear gives a reference into line, so the amounts must be filled in before line goes to
    // Store.
    LineAmounts& amounts = UseYear(line).Policy.Amounts;
    amounts.Premiums[Risk::Public][PremiumRow::Pip] = amounts.SubjectPremiums[Risk::Public] = 10000;
    Store(which, line);
  }

  // The two modifications of the first part, as the results screen shows them.
  std::string Shown() const {
    // Three pieces of six characters: the word, then two figures with a leading blank. In "Credit
    // 0.000 0.120" the experience modification is 0.000 and the schedule modification 0.120.
    return Mid(machine_.ScreenRow(12), 25, 6) + Mid(machine_.ScreenRow(12), 50, 6) + Mid(machine_.ScreenRow(13), 50, 6);
  }
};

// Nothing is in effect on 12/31/95, and on 03/31/97 only OLD is. On 04/02/97 NEW wins over TWO,
// which has the same date but was added later, and over LIA, which is a day newer but belongs to
// 19 and not 21. Year 0 must count as later than 97, or Y2K would lose to NEW on 01/01/00.
TEST_F(RatingRun, TakesTheLatestRevisionInEffectAndOfTwoOnOneDayTheFirst) {
  AddRevision("NJ", "21-000-NJ1", {4, 1, 97});
  AddRevision("NY", "21-000-OLD", {1, 1, 96});
  AddRevision("NY", "21-000-NEW", {4, 1, 97});
  AddRevision("NY", "21-000-TWO", {4, 1, 97});
  AddRevision("NY", "19-000-LIA", {4, 2, 97});
  AddRevision("NY", "21-000-Y2K", {1, 1, 0});
  for (const RatingPlanIndexRecord& revision : revisions_) AddPlan(revision.PlanKey, {});
  const std::pair<const char*, const char*> cases[] = {{"12/31/95", "not found for NY"},
                                                       {"03/31/97", "DOES NOT CONTAIN RATING PLAN 21-000-OLD"},
                                                       {"04/02/97", "21-000-NEW"},
                                                       {"01/01/00", "21-000-Y2K"}};
  for (const auto& [inception, shown] : cases) {
    policy_.Texts.InceptionDate = inception;
    Run("341");
    EXPECT_THAT(machine_.ScreenText(), HasSubstr(shown)) << inception;
  }
}

TEST_F(RatingRun, FindsTheInsurersRecordsThroughTheLastSlotOfTheStateTable) {
  // Three table records of 38 bytes come before the revisions. The 4 goes into the seventeenth
  // two-byte slot of the third one, counted from its position 3, and names record 4, which is the
  // revision appended right behind the table.
  const RawBytes table = RawBytes(3 * 38).Integers(2 * 38 + 3 + 2 * 16, {4});
  const RawBytes revision = RawBytes(38).Text(1, "VK").Integers(3, {21, 1, 1, 95}).Text(19, " KEY      21-000-ODD");
  machine_.WriteFile("C:EXPIDX00.NDX", table.Bytes + revision.Bytes);
  AddPlan("KEY", {});
  policy_.Texts.StateCode = "IN";
  Run("341"
      "\r\r");
  EXPECT_THAT(machine_.ScreenText(), HasSubstr("RATING PLAN 21-000-ODD"));
}

// The plan's maximum of 10 cuts Ohio's 12% schedule credit to 0.100. Alabama's empty plan has no
// such limit, so the full 0.120 shows and no experience credit; Alaska has no revision and must
// show zeros. Two Returns lead from one state to the next.
TEST_F(RatingRun, NoFigureOfOneStateReachesTheNext) {
  MakeMultiState({"OH", "AL", "AK"}, Coverage::CommercialAuto);
  AddRevision("OH", "21-400-001");
  AddRevision("AL", "21-000-ODD");
  AddPlan("21-400-001", FlatDamagePlan(), 10);
  AddPlan("21-000-ODD", {});
  StorePublicRisks(Line::AutoPd);

  Run("343");
  EXPECT_EQ(Shown(), "Credit 0.100 0.100");
  Run("343"
      "\r\r");
  EXPECT_EQ(Shown(), "Credit 0.000 0.120");
  Run("343"
      "\r\r\r\r");
  EXPECT_EQ(machine_.ScreenRow(9), "Alaska(54)");
  EXPECT_EQ(Shown(), "Credit 0.000 0.000");
}

// A policy file without records leaves the state code empty; such a policy has no state to rate.
TEST(StateList, EndsAtAStateWithoutACode) {
  TestMachine machine;
  Session session(machine);
  session.Menu.ExperienceLineChoice = Line::AutoLiability;
  EXPECT_TRUE(BuildStateList(session).empty());

  // Indiana yields a second entry with the code VK, the one whose records the test with the
  // hand-made index looks for.
  session.Policy.StateCode = "IN";
  session.Policy.StateDescription = "Indiana(13)";
  const PolicyStateList states = BuildStateList(session);
  ASSERT_EQ(states.size(), 2U);
  EXPECT_EQ(states[0].Name + states[0].Code + states[1].Name + states[1].Code, "Indiana(13)INIndiana VelkenshireVK");
}

// The stored schedule credit stays at 12%. With the first plan alone it is held to 10, with the
// companion 19-412-101 to 5. The public part's experience credit of 0.100 appears only once the
// companion exists, and the 5 does not cut it.
TEST_F(RatingRun, ACompanionBringsItsOwnMaximumAndAMissingOneLeavesItsPartAtZero) {
  AddRevision("NY", "19-412-001");
  AddPlan("19-412-001", FlatLiabilityPlan(), 10);
  StorePublicRisks(Line::AutoLiability);
  Run("243"
      "\r");
  EXPECT_THAT(machine_.Seen(), HasSubstr("record not found for NY"));
  EXPECT_EQ(Shown(), "Credit 0.000 0.100");
  EXPECT_EQ(machine_.ScreenRow(16), "");

  AddPlan("19-412-101", FlatLiabilityPlan(), 5);
  Run("243");
  EXPECT_EQ(Shown(), "Credit 0.000 0.050");
  EXPECT_EQ(machine_.ScreenRow(16), "Experience Modification Credit                    0.100   ( 0.900)");
}

// Rated from empty plan data instead, the public risks would be divided by an expected ratio of 0.
TEST_F(RatingRun, AMissingPublicCompanionIsReportedAndRatesNothing) {
  const struct {
    const char* Id;
    Line Rated;
    RawBytes Plan;
    const char* Keys;
  } cases[] = {{"19-306-001", Line::AutoLiability, FlatLiabilityPlan(), "243\r"},
               {"21-306-001", Line::AutoPd, FlatDamagePlan(), "343\r"}};
  for (const auto& plan : cases) {
    // Index, revisions and plans of the case before must go, or its entries would still be there
    // for this one.
    machine_.Files.RemoveIfPresent("C:EXPIDX00.NDX");
    revisions_.clear();
    plans_.clear();
    AddRevision("NY", plan.Id);
    AddPlan(plan.Id, plan.Plan, 10);
    StorePublicRisks(plan.Rated);
    // Seen keeps growing from run to run; only the part added after this point belongs to this
    // case.
    const std::size_t seen_before = machine_.Seen().size();
    Run(plan.Keys);
    const std::string seen = machine_.Seen().substr(seen_before);
    EXPECT_THAT(seen, HasSubstr("record not found for NY")) << plan.Id;
    EXPECT_THAT(seen, Not(HasSubstr("Error"))) << plan.Id;
    EXPECT_EQ(Shown(), "Credit 0.000 0.100") << plan.Id;
  }
}

// The 4 typed in the first run comes out as a schedule modification of 0.040. The second run types
// no figures and shows 0.000, so the first one's entries were not kept.
TEST_F(RatingRun, ATypedCredibilityServesEveryStateButOnlyThisRun) {
  MakeMultiState({"AK", "OH"}, Coverage::Garage);
  AddRevision("OH", "L21-100-01");
  AddPlan("L21-100-01", {});
  Run("512"
      ".03\r"
      "4\r\r\r\r\r"
      "\r\r");
  EXPECT_EQ(Shown(), "Credit 0.000 0.040");
  Run("542"
      "\r\r");
  EXPECT_EQ(Shown(), "Credit 0.000 0.000");
}

// The empty plan has an expected ratio of 0, and rating public risks by it divides by zero: error
// 11, reported with the step 39400.
TEST_F(RatingRun, AnErrorIsReportedWithItsStepAndEndsTheRun) {
  AddRevision("NY", "21-400-001");
  AddPlan("21-400-001", {});
  StorePublicRisks(Line::AutoPd);
  EXPECT_TRUE(
      Run("341"
          "\r"));
  EXPECT_THAT(machine_.Seen(), ContainsRegex("Error Handler.*EX Error code 11 / 39400.*Program error"));
}

TEST_F(RatingRun, ADiskThatIsNotReadyIsTriedAgainOnlyForThePolicysFilesAndTheHandOff) {
  std::string failing;
  machine_.Files.Watch([&](FileOperation operation, std::string_view name) {
    if (operation != FileOperation::Read || name != failing) return;
    // Cleared before the throw, so that only one read fails and the next try gets through. Setting
    // the name again arms the watcher for another run.
    failing.clear();
    throw RunError(ErrorNumber::DiskNotReady);
  });
  Store(Line::AutoPd, {});
  for (const char* name : {"W:\\QVP", "C:\\RGN00001", "C:\\EGN00001"}) {
    failing = name;
    EXPECT_TRUE(Run("\r" + F2)) << name;
  }
  failing = "C:\\QVREV";
  EXPECT_TRUE(Run("\r"));
  EXPECT_THAT(machine_.Seen(), HasSubstr("EX Error code 71 / 800"));
}

// Without CALLER.EXE the return by F1 ends in error 53. Return tries once more and fails alike,
// and Ctrl-C gets out by ending the program.
TEST_F(RatingRun, AReturnThatFailsIsTriedAgainUntilCtrlC) {
  machine_.Files.Remove("C:CALLER.EXE");
  EXPECT_THROW(Run(F1 + "\r" + CtrlC), ProgramEnd);
  EXPECT_THAT(machine_.ScreenText(), HasSubstr("EX Error code 53 / 17000"));
}

}  // namespace
}  // namespace qv::experience
