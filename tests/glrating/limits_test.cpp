// The factors that a policy's limits and deductibles take from the step tables at the start of a rating.
#include "glrating/library/limits.h"

#include <gmock/gmock.h>

#include <tuple>

namespace qv::gl {
namespace {

constexpr int LimitList = 16;

auto Fields(const LimitChoice& choice) { return std::tuple(choice.Mark, choice.Position, choice.Listed); }

// Premises limits of 100, 300 or 500 thousand each occurrence and 200 or 600 thousand aggregate, and two deductibles
// of $250, $500 or $1,000: bodily injury for premises (table 7), property damage for products (table 11).
class Limits : public testing::Test {
 protected:
  Limits() {
    state.Steps.Add(LimitList, {{2, 3}, {200, 100}, {600, 300}, {0, 500}});
    // Level 1: row = the first amount's position - 1; columns 2 and 4 the factors at 200 and 600, 3 and 5 the codes;
    // row 0 goes on to column 6 for experience rating.
    state.Steps.Add(1, {{150, 0, 100, 11, 110, 12, 105}, {0, 0, 120, 21, 130, 22}, {0, 0, 140, 31, 0, 32}});
    state.Steps.Add(2, {{160, 0, 100, 0, 115, 0}, {0, 0, 125, 0, 135, 0}, {0, 0, 145, 0, 150, 0}});
    state.Steps.Add(3, {{170, 0, 100, 0, 120, 0}, {0, 0, 130, 0, 140, 0}, {0, 0, 150, 0, 160, 0}});
    state.Steps.Add(7, {{25, 50, 100}, {41, 42, 43}, {950, 900, 850}, {960, 910, 860}, {970, 920, 870}});
    state.Steps.Add(11, {{25, 50, 100}, {51, 52, 53}, {990, 980, 970}, {995, 985, 975}, {999, 989, 979}});

    state.PolicyIntegers.LimitForm = LimitForm::Single;
    state.PolicyIntegers.SublineStatus[Subline::Premises] = LineStatus::FullTerm;
    state.LimitsTable[Subline::Premises][0].ListTable = LimitList;
    for (const int level : {1, 2, 3}) state.LimitFactorTable[Subline::Premises][level] = 9;
    state.LimitTables[Subline::Premises] = {
        .Kind = DeductibleKind::BodilyInjury, .AmountInTens = 50, .Code = 7, .Status = LineStatus::FullTerm};
    state.LimitTables[Subline::Products] = {
        .Kind = DeductibleKind::PropertyDamage, .AmountInTens = 100, .Code = 7, .Status = LineStatus::FullTerm};
  }

  const ByLimitLevel<float>& PremisesFactors() const { return state.LimitFactorTable[Subline::Premises]; }

  GlSharedState state;
};

TEST_F(Limits, ASingleLimitTakesTheFactorsOfItsRowAndColumn) {
  struct Case {
    LimitPair limits;
    LimitChoice first, second;
    ByLimitLevel<float> factors;
    std::int16_t code;
    std::int16_t experience;  // the level-1 figure handed to experience rating
  };
  constexpr LimitChoice Missing3{2, 3, Lookup::Missing};
  const Case cases[] = {
      // 300/600: row 1, column 2 x 2 = 4.
      {{300, 600}, {2, 2, Lookup::Found}, {2, 2, Lookup::Found}, {{1.3F, 1.35F, 1.4F}}, 22, 110},
      // Row 2 of level 1 holds 0, which leaves that level's factor as it was.
      {{500, 600}, {2, 3, Lookup::Found}, {2, 2, Lookup::Found}, {{9, 1.5F, 1.6F}}, 32, 110},
      // An aggregate that the list lacks: nothing is looked up, and experience rating gets the column of the
      // aggregate's hundreds, 2 x 1 + 2 = 4.
      {{300, 150}, {2, 2, Lookup::Found}, Missing3, {{9, 9, 9}}, 0, 110},
      // From 200 to 299 thousand: column 6; under 100 thousand: column 2.
      {{300, 250}, {2, 2, Lookup::Found}, Missing3, {{9, 9, 9}}, 0, 105},
      {{300, 50}, {2, 2, Lookup::Found}, Missing3, {{9, 9, 9}}, 0, 100},
      // From 300 thousand up, a column of 2 x 3 = 6 is below 10: experience rating keeps what it had.
      {{300, 400}, {2, 2, Lookup::Found}, Missing3, {{9, 9, 9}}, 0, -1},
      // So it does when the first amount is missing and the column found is below 10.
      {{400, 600}, {2, 4, Lookup::Missing}, {2, 2, Lookup::Found}, {{9, 9, 9}}, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.limits.First << "/" << c.limits.Second);
    state.PolicyIntegers.PremisesLimits[0] = c.limits;
    state.LimitsTable[Subline::Premises][0].Code = 0;
    for (const int level : {1, 2, 3}) state.LimitFactorTable[Subline::Premises][level] = 9;
    state.ExperienceLimitFactors[1] = -1;

    LookUpIncreasedLimits(state);
    const LimitGroup& group = state.LimitsTable[Subline::Premises][0];
    EXPECT_EQ(Fields(group.First), Fields(c.first));
    EXPECT_EQ(Fields(group.Second), Fields(c.second));
    EXPECT_EQ(PremisesFactors(), c.factors);
    EXPECT_EQ(group.Code, c.code);
    EXPECT_EQ(state.ExperienceLimitFactors[1], c.experience);
  }
}

TEST_F(Limits, ASublineOutOfForceKeepsItsFactorsAndLosesOnlyItsSearches) {
  state.PolicyIntegers.PremisesLimits[0] = {300, 600};
  LookUpIncreasedLimits(state);
  state.PolicyIntegers.PremisesLimits[0] = {100, 200};
  for (const LineStatus status : {LineStatus::None, LineStatus::Deleted}) {
    state.PolicyIntegers.SublineStatus[Subline::Premises] = status;
    LookUpIncreasedLimits(state);
    const LimitGroup& group = state.LimitsTable[Subline::Premises][0];
    EXPECT_EQ(Fields(group.First), Fields({}));
    EXPECT_EQ(Fields(group.Second), Fields({}));
    EXPECT_EQ(group.Code, 22);
    EXPECT_EQ(PremisesFactors(), (ByLimitLevel<float>{{1.3F, 1.35F, 1.4F}}));
  }
}

TEST_F(Limits, AnOverriddenFactorGivesWayOnlyWhenForced) {
  state.PolicyIntegers.PremisesLimits[0] = {300, 600};
  state.LimitFactorTable[Subline::Premises][1] = -1.25F;
  LookUpIncreasedLimits(state);
  EXPECT_EQ(PremisesFactors()[1], -1.25F);
  state.ForceRecompute = true;
  LookUpIncreasedLimits(state);
  EXPECT_EQ(PremisesFactors()[1], 1.3F);
}

TEST_F(Limits, ADeductibleTakesItsColumnOfTheTable) {
  struct Case {
    const char* name;
    DeductibleKind kind;
    std::int16_t amount, basis;
    LineStatus status;
    std::int16_t table, column;
    Lookup listed;
    ByLimitLevel<float> factors;
    std::int16_t code;
  };
  constexpr ByLimitLevel<float> Stored{{0.5F, 0.5F, 0.5F}};
  const Case cases[] = {
      {"$500", DeductibleKind::BodilyInjury, 50, 0, LineStatus::FullTerm, 7, 2, Lookup::Found, {{.9F, .91F, .92F}}, 42},
      {"one not offered", DeductibleKind::BodilyInjury, 75, 0, LineStatus::FullTerm, 7, 4, Lookup::Missing, Stored, 7},
      {"a basis without factors", DeductibleKind::BodilyInjury, 50, 1, LineStatus::FullTerm, 7, 2, Lookup::Found,
       Stored, 42},
      {"no deductible", DeductibleKind::None, 50, 0, LineStatus::FullTerm, 0, 0, Lookup::NotTried, Stored, 7},
      {"a deleted one", DeductibleKind::BodilyInjury, 50, 0, LineStatus::Deleted, 0, 0, Lookup::NotTried, Stored, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state.LimitTables[Subline::Premises] = {.Kind = c.kind,
                                            .StepTable = 3,
                                            .Column = 3,
                                            .Listed = Lookup::Found,
                                            .Basis = c.basis,
                                            .AmountInTens = c.amount,
                                            .Code = 7,
                                            .Status = c.status,
                                            .Factors = Stored};
    LookUpDeductibles(state);
    const Deductible& deductible = state.LimitTables[Subline::Premises];
    EXPECT_EQ(deductible.StepTable, c.table);
    EXPECT_EQ(deductible.Column, c.column);
    EXPECT_EQ(deductible.Listed, c.listed);
    EXPECT_EQ(deductible.Factors, c.factors);
    EXPECT_EQ(deductible.Code, c.code);
  }
  // Products: property damage is table 3 + 8; $1,000 is its third column.
  const Deductible& products = state.LimitTables[Subline::Products];
  EXPECT_EQ(products.StepTable, 11);
  EXPECT_EQ(products.Factors, (ByLimitLevel<float>{{.97F, .975F, .979F}}));
  EXPECT_EQ(products.Code, 53);
}

// A forced rating replaces the operator's deductible factor only after a change on the entry screen.
TEST_F(Limits, AnOverriddenDeductibleSurvivesAForcedRatingWithoutChanges) {
  Deductible& premises = state.LimitTables[Subline::Premises];
  premises.Factors[1] = -0.8F;
  state.ForceRecompute = true;
  LookUpDeductibles(state);
  EXPECT_EQ(premises.Factors[1], -0.8F);
  EXPECT_EQ(premises.Factors[2], .91F);

  state.ControlIntegers.ChangeMask.Set(4);
  LookUpDeductibles(state);
  EXPECT_EQ(premises.Factors[1], .9F);
  EXPECT_TRUE(state.ForceRecompute);
}

}  // namespace
}  // namespace qv::gl
