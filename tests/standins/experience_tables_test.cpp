/*
 * Installs the sample experience rating plans on a test machine, finds them again through the plan
 * index and rates a loss-free year by each one found. The first test goes through lines, states
 * and inception dates, collecting the plan IDs it meets, to show that the sample data reaches all
 * the plans and gives believable results. The second spoils one row of the tables and expects
 * planning to fail with a reason.
 */
#include "standins/experience_tables.h"

#include <gmock/gmock.h>

#include <set>

#include "experience/modification.h"
#include "experience/plan_files.h"
#include "sample.h"
#include "support/test_machine.h"

namespace qv::standins {
namespace {

using namespace experience;

// One year without losses, and 20,000 of every kind of premium that the line has.
ExperienceLine CleanYear(Line which) {
  ExperienceLine line{.Items = {.Method = RatingMethod::Standard},
                      .YearsInUse = {0},
                      .LossCostElr = 0.6F,
                      .SublinePremiums = {{20000, 0}}};
  line.Current.Type = PolicyType::Occurrence;
  for (const Risk risk : TraitsOf(which).Risks) {
    line.Current.Amounts.Premiums[risk][PremiumRow::Pip] = line.Current.Amounts.SubjectPremiums[risk] = 20000;
  }
  // Copied last, so that the latest year gets the type and the premiums filled in above.
  line.Years[Year::Latest].Policy = line.Current;
  return line;
}

TEST(ExperienceTables, EveryKindOfPlanCanBeReachedAndRewardsACleanYear) {
  TestMachine machine;
  InstallPlan install("C:");
  PlanExperiencePlans(SampleTables(), install);
  // Planning only collects the files. They are on the drive from here on, so the index header
  // cannot be read earlier.
  install.CarryOut(machine.Files);
  const Drives drives{.Program = "C:", .Data = "C:"};
  const PlanFiles files{"EXPIDX00.NDX", "EXPPLN01.DAT", ReadPlanIndexHeader(machine.Files, drives, "EXPIDX00.NDX")};
  const PlanLookup lookup(machine.Files, drives, files);

  std::set<std::string> ids;
  const auto rate = [&](Line line, const char* state, const RatingPlanIndexRecord& revision) {
    const std::string& id = *ids.insert(revision.PlanId).first;
    const PlanData plan = lookup.ReadPlanRecord(revision.PlanKey).value().Data;
    // A plan without a companion is given its own record in that place, so there is a record to
    // pass in either case.
    const PlanData companion =
        lookup.ReadPlanRecord(CompanionKey(id, revision.PlanKey, line).value_or(revision.PlanKey)).value().Data;
    const float mod =
        RateByPlan(id, {line, CleanYear(line), state}, plan, &companion).value()[RatedPart::AllOther].ExperienceMod;
    if (id == plan_id::LiabilitySplit) return;  // Its expected losses count in full, so its best result is 0.
    // Loss cost plans give their result with a minus sign, so it is turned round before the check
    // that a clean year earns a credit of more than 20 percent.
    EXPECT_THAT(IsLossCostPlan(id) ? -mod : mod, testing::AllOf(testing::Gt(0), testing::Lt(0.8F))) << id;
  };
  for (const Line line : AllLines) {
    for (const char* state : {"NY", "NJ", "IN", "VK"}) {
      for (const char* inception : {"04/01/96", "04/01/97", "04/01/98"}) {
        if (const auto revision = lookup.FindRatingPlan(state, TraitsOf(line).LineCode, inception))
          rate(line, state, *revision);
      }
    }
  }
  // A combination without a plan is skipped silently above; this count is what fails when a plan
  // can no longer be reached.
  EXPECT_EQ(ids.size(), 13);
}

TEST(ExperienceTables, APlanNeedsEveryTableOfItsLayoutAndNoOther) {
  // The first replacement comments the row out, so it is missing. The second misspells its name,
  // which also leaves "loss-free" missing, but the unknown name is what gets reported.
  const std::pair<const char*, const char*> cases[] = {{"# 17-400-001 | loss-free", "needs a row \"loss-free\""},
                                                       {"17-400-001 | lossfree", "must be one of the layout's"}};
  for (const auto& [row, reason] : cases) {
    InstallPlan install("C:");
    const Tables tables = SampleWith("experience.txt", "17-400-001 | loss-free", row);
    EXPECT_THAT([&] { PlanExperiencePlans(tables, install); },
                testing::ThrowsMessage<TableError>(testing::HasSubstr(reason)));
  }
}

}  // namespace
}  // namespace qv::standins
