/*
 * Checks how group minimum premiums are loaded, turned into annual and RP/AP adjustments, and
 * reported as change statuses. Most tests start from PolicyWith, put the prior state of a
 * transaction into the groups, run one rule function and read the result from the same policy.
 * Later calls in a test build on what earlier ones left there, so their order matters. The last
 * test goes through files instead: a revision record names the data file from which the minimums
 * come.
 */
#include "policystore/premium_rules.h"

#include <gmock/gmock.h>

#include "common/revision_records.h"
#include "policystore/section_factors.h"
#include "support/run_errors.h"
#include "support/test_machine.h"

namespace qv {
namespace {

using enum Coverage;

// Every minimum is 100, and half of the term has yet to run.
Policy PolicyWith(std::initializer_list<std::pair<Coverage, float>> premiums) {
  Policy policy;
  policy.Texts.TermFactor = 0.5F;
  for (CoverageGroup& group : policy.Groups) group.MinimumPremium = 100;
  for (const auto& [coverage, premium] : premiums) {
    policy.Coverages[coverage].Rated = RatingKind::Simplified;
    policy.Annual[SlotOf(coverage)] = premium;
  }
  return policy;
}

TEST(MinimumPremium, AdjustmentAndItsShareOfTheTransaction) {
  // The three rule sets give RP/AP different treatment: a quote gets no RP/AP adjustment, an
  // endorsement gets a share of the change in the annual adjustment, and a cancellation is
  // measured against the minimum for the rest of the term.
  constexpr PremiumChangeRules Quote, Endorse{.Endorse = true}, Cancel{.Cancel = true};
  const struct {
    const char* Case;
    PremiumChangeRules Rules;
    float Annual, RpAp, Prior, Adjustment, RpApAdjustment;
  } cases[] = {
      {"below the minimum: 100 - 60", Quote, 60, 0, 0, 40, 0},
      {"no premium, no minimum", Quote, 0, 0, 0, 0, 0},
      {"at the minimum", Quote, 100, 0, 0, 0, 0},
      {"from 60 to 80, so still 100: the 10 is not charged", Endorse, 80, 10, 40, 20, -10},
      {"from 69 to 150: 31 x .5 = 15.5, of which 15 comes back", Endorse, 150, 41, 31, 0, -15},
      {"from 150 to 69: 31 x .5 = 15.5, of which 15 is charged", Endorse, 69, -41, 0, 31, 15},
      {"cancelled or reinstated at 61: 100 x .5 - 30.5 = 19.5, rounded", Cancel, 61, 30.5F, 39, 39, 20},
      {"cancelled above the minimum", Cancel, 200, 100, 0, 0, 0},
  };
  // For an endorsement the share is (new - prior adjustment) x term factor: (20 - 40) x .5 = -10.
  // A half is dropped whatever the sign, so 15.5 gives 15 and -15.5 gives -15, whereas the
  // cancellation's 19.5 goes up to 20.
  for (const auto& test : cases) {
    Policy policy = PolicyWith({{Crime, test.Annual}});
    policy.RpAp[Slot::Crime] = test.RpAp;
    policy.Coverages[Crime].ChangeMark = 1;
    CoverageGroup& group = policy.Groups[Group::Crime];
    group.PriorAdjustment = test.Prior;

    ComputeCoveragePremiumChange(policy, test.Rules);
    EXPECT_EQ(group.Adjustment, test.Adjustment) << test.Case;
    EXPECT_EQ(group.RpApAdjustment, test.RpApAdjustment) << test.Case;
    // A cancellation uses up the prior adjustment. The other rules keep it, so the same
    // computation can be run again with the same result.
    EXPECT_EQ(group.PriorAdjustment, test.Rules.Cancel ? 0 : test.Prior) << test.Case;
  }
}

TEST(MinimumPremium, FireFeeStaysOnTopExceptAcrossStates) {
  Policy policy = PolicyWith({{Property, 45}, {Glass, 15}});
  policy.Annual[Slot::FireFee] = 5;
  policy.RpAp[Slot::Property] = 12;
  policy.RpAp[Slot::FireFee] = 2;
  // Only Glass is marked as changed, yet the adjustment is worked out for the whole Property
  // group, with Property's own premium included.
  policy.Coverages[Glass].ChangeMark = 1;
  CoverageGroup& group = policy.Groups[Group::Property];
  group.PriorAdjustment = 60;

  ComputeCoveragePremiumChange(policy, {.Endorse = true});
  EXPECT_EQ(group.Adjustment, 45);       // 100 - 60 + 5
  EXPECT_EQ(group.RpApAdjustment, -10);  // Only the fee's 2 is charged.

  // The prior 60 is still in place for this second run. The fee now counts towards the minimum, so
  // 100 - 60 = 40, and all of the transaction's 12 is offset: 12 - 12 = 0.
  ComputeCoveragePremiumChange(policy, {.Endorse = true, .FireFeeOnTop = false});
  EXPECT_EQ(group.Adjustment, 40);
  EXPECT_EQ(group.RpApAdjustment, -12);
}

TEST(MinimumPremium, FacilityAutomobileHasNoneUnlessGarageIsOn) {
  Policy policy = PolicyWith({{CommercialAuto, 30}});
  // The F at the start marks the facility revision. By itself such a coverage stays at its 30,
  // though the minimum is 100.
  policy.RevisionIds[CommercialAuto] = "F01-95";
  ComputeCoveragePremiumChange(policy, {});
  EXPECT_EQ(policy.Groups[Group::Automobile].Adjustment, 0);

  policy.Coverages[Garage].Rated = RatingKind::Simplified;
  policy.Annual[Slot::Garage] = 20;
  ComputeCoveragePremiumChange(policy, {});
  // Once Garage is on, both premiums count towards one minimum: 100 - 30 - 20 = 50.
  EXPECT_EQ(policy.Groups[Group::Garage].Adjustment, 50);
  // The third argument decides whether Garage shows the adjustment: 20 + 50 = 70 for
  // CommercialAuto, the bare 20 for Garage.
  EXPECT_EQ(AdjustedPremiums(policy, Garage, CommercialAuto).Annual, 70);
  EXPECT_EQ(AdjustedPremiums(policy, Garage, Garage).Annual, 20);

  // With no coverage rated any more, the 50 from the last computation must not linger in the
  // groups.
  policy.Coverages = {};
  ClearAbsentGroups(policy);
  EXPECT_EQ(policy.Groups[Group::Automobile].Adjustment + policy.Groups[Group::Garage].Adjustment, 0);
}

// Lists the statuses as numbers in group order: property, inland marine, crime, general liability,
// automobile, garage.
std::vector<int> Statuses(const Policy& policy) {
  std::vector<int> statuses;
  for (const CoverageGroup& group : policy.Groups) statuses.push_back(static_cast<int>(group.Status));
  return statuses;
}

TEST(ChangeStatus, FollowsThePolicyThroughItsLife) {
  using testing::ElementsAre;
  Policy policy = PolicyWith({{Crime, 60}, {GeneralLiability, 500}, {Garage, 200}});
  SetCoverageChangeStatus(policy, {.MarkAbsentGroups = true});
  // Absent groups get 1 and present ones 2. Automobile is not rated but counts as present, because
  // it goes with Garage.
  EXPECT_THAT(Statuses(policy), ElementsAre(1, 1, 2, 2, 2, 2));

  // Crime is changed but stays at 60, general liability is changed, and inland marine is added.
  policy.Texts.TransactionCode = TransactionCode::NewEndorsement;
  policy.Texts.PriorCoverages = {0, 5, 7, 10};
  // Equal adjustments before and after mean that Crime stays at its minimum, 60 + 40 = 100. That
  // gives it 16, where general liability, changed above its minimum, gets 32.
  policy.Groups[Group::Crime].Adjustment = policy.Groups[Group::Crime].PriorAdjustment = 40;
  policy.Coverages[InlandMarine].Rated = RatingKind::Simplified;
  for (const Coverage coverage : {InlandMarine, Crime, GeneralLiability}) policy.Coverages[coverage].ChangeMark = 1;
  SetCoverageChangeStatus(policy, {.Endorse = true});
  EXPECT_THAT(Statuses(policy), ElementsAre(1, 4, 16, 32, 2, 2));

  policy.Texts.TransactionCode = TransactionCode::Cancellation;
  SetCoverageChangeStatus(policy, {});
  // A cancellation, like the reinstatement after it, gives every present group the same status,
  // whatever its change marks say.
  EXPECT_THAT(Statuses(policy), ElementsAre(1, 64, 64, 64, 64, 64));

  policy.Texts.TransactionCode = TransactionCode::Reinstatement;
  SetCoverageChangeStatus(policy, {});
  EXPECT_THAT(Statuses(policy), ElementsAre(1, 8, 8, 8, 8, 8));

  std::optional deleted = Garage;
  policy.Coverages[Garage].Rated = RatingKind::None;
  // The deleted coverage is passed in and cleared by the call. Automobile falls back to 1 together
  // with Garage, since nothing else holds it.
  SetCoverageChangeStatus(policy, {}, deleted);
  EXPECT_THAT(Statuses(policy), ElementsAre(1, 8, 8, 8, 1, 1));
  EXPECT_FALSE(deleted);
}

TEST(SectionFactors, ComeFromTheFileThatThePlanNames) {
  TestMachine machine;
  std::string factors(128, '\0');
  // Each factor is two bytes, low byte first: 2C 01 is 44 + 256 = 300. The length of 8 has to be
  // given because the text contains zero bytes.
  factors.replace(75, 8, "\xFA\0\0\0\x2C\x01\x4B\0", 8);  // 250, 0, 300 and 75 from position 76.
  factors[91] = 120;
  machine.WriteFile("C:SIMPLE.MIN", factors);
  RevisionRecord revision{.Family = "NY"};
  revision.Names[NameColumn::SimplifiedDataFile1] = "SIMPLE.MIN";
  WriteRevisionFile(machine.Files, "C:", {revision});
  Installation installation;
  installation.Drives.Program = "C:";
  installation.Record.MinimumPremiumSwitch = 1;

  Policy policy;
  policy.Groups[Group::Crime].Adjustment = 9;
  const auto minimums = [&](RatingPlan plan, std::int16_t record) {
    policy.Texts.RatingPlan = plan;
    policy.Coverages[PolicyLevel].Revision.Record = record;
    LoadRevisionRecord(machine.Files, installation, policy);
    std::vector<int> loaded;
    for (const CoverageGroup& group : policy.Groups) loaded.push_back(group.MinimumPremium);
    return loaded;
  };
  // The second factor is 0 in the file but loads as 100, and the single 120 at position 92 serves
  // both automobile and garage.
  const std::vector filed{250, 100, 300, 75, 120, 120};
  // A full-term policy starts from the new minimums with no adjustments. A transaction with a return or additional
  // premium keeps them, and those it began with, since that premium rests on them.
  using enum TransactionCode;
  for (const TransactionCode code : {FullTerm, NewEndorsement, ContinuingEndorsement, Cancellation, Reinstatement}) {
    SCOPED_TRACE(static_cast<char>(code));
    policy.Texts.TransactionCode = code;
    // Set afresh for each code, because the full-term load clears all three.
    policy.Groups[Group::Crime] = {.Adjustment = 9, .PriorAdjustment = 40, .RpApAdjustment = -20};
    EXPECT_EQ(minimums(RatingPlan::Simplified, 2), filed);
    const CoverageGroup& crime = policy.Groups[Group::Crime];
    EXPECT_THAT((std::vector{crime.Adjustment, crime.PriorAdjustment, crime.RpApAdjustment}),
                code == FullTerm ? testing::ElementsAre(0, 0, 0) : testing::ElementsAre(9, 40, -20));
  }
  policy.Texts.TransactionCode = FullTerm;

  installation.Record.MinimumPremiumSwitch = 0;
  // Has to come before the next check: it relies on the minimums left by the loop, which the
  // Simplified load with the switch off sets to 0.
  EXPECT_EQ(minimums(RatingPlan::NonSimplified, 2), filed);  // That plan names no file, so nothing changes.
  EXPECT_THAT(minimums(RatingPlan::Simplified, 2), testing::Each(0));
  // Only one revision was written, and record 2 finds it; record 3 is beyond it and must raise an
  // error.
  EXPECT_EQ(ErrorOf([&] { minimums(RatingPlan::Simplified, 3); }), 63);
}

}  // namespace
}  // namespace qv
