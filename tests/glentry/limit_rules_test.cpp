/*
 * Pins how limits of liability are named and shared between sublines, and how a deductible passes
 * between its stored record and its entry form. The limit tests build groups of list places and
 * look at the factors, names and places that follow. The deductible tests go both ways: a record
 * is turned into a form, and a filled form is taken back into a record. The sign of a stored
 * factor or code tells whose it is, so the form drops it and the way back works it out again.
 */
#include "glentry/limit_rules.h"

#include <gmock/gmock.h>

#include <memory>
#include <tuple>

namespace qv::glentry {
namespace {

using gl::DeductibleKind;
using gl::LimitForm;
using enum gl::LineStatus;

// Both amounts count as found in the list unless a test says otherwise; Lookup::Missing stands for
// an amount that was typed.
gl::LimitGroup Chosen(std::int16_t first, std::int16_t second, Lookup first_listed = Lookup::Found,
                      Lookup second_listed = Lookup::Found) {
  return {.First = {.Position = first, .Listed = first_listed},
          .Second = {.Position = second, .Listed = second_listed}};
}

TEST(Limits, TheTablesLackFactorsForATypedAmountAndForASecondFarAboveTheFirst) {
  // The first amount's places 1 to 4 have factors for a second up to the places 4, 6, 7 and 9.
  const std::pair<gl::LimitGroup, bool> cases[] = {
      {Chosen(1, 4), false},
      {Chosen(1, 5), true},
      {Chosen(2, 6), false},
      {Chosen(2, 7), true},
      {Chosen(3, 7), false},
      {Chosen(3, 8), true},
      {Chosen(4, 9), false},
      {Chosen(4, 10), true},
      {Chosen(5, 12), false},                 // above the fourth place any second
      {Chosen(1, 2, Lookup::Missing), true},  // typed
      {Chosen(1, 2, Lookup::Found, Lookup::Missing), true},
  };
  for (const auto& [group, lacks] : cases) {
    EXPECT_EQ(LacksLimitFactors(group), lacks) << "case " << &group - &cases[0].first;
  }
}

TEST(Limits, ASingleLimitIsCombinedAndGivesTheOthersNoSecondGroup) {
  EXPECT_EQ(LimitGroupName(LimitForm::Single, 0), Insert::CombinedSingle);
  EXPECT_EQ(LimitGroupName(LimitForm::Split, 0), Insert::BodilyInjury);
  EXPECT_EQ(LimitGroupName(LimitForm::Split, 1), Insert::PropertyDamage);

  const gl::SublineLimits limits{{{500, 1000}, {100, 300}}};
  EXPECT_EQ(SharedLimits(limits, LimitForm::Split), limits);
  // Under a single limit only the 100 becomes 0; the 300 beside it is passed on as it was.
  EXPECT_EQ(SharedLimits(limits, LimitForm::Single), (gl::SublineLimits{{{500, 1000}, {0, 300}}}));
}

TEST(Limits, TheOtherSublinesTakeOnlyThePlacesInTheListsThatTheyLack) {
  using enum gl::Subline;
  // A place left at its default counts as lacking, so owners and contractors, not touched below,
  // takes over both groups whole.
  gl::ByStoredSubline<std::array<gl::LimitGroup, 2>> groups{};
  groups[Products] = {Chosen(3, 5), Chosen(2, 4)};
  groups[Premises][0].First.Position = 1;
  groups[Premises][1].Second.Position = 6;

  ShareListPlaces(groups, Products);

  using Places = std::pair<std::int16_t, std::int16_t>;
  const auto places = [&](gl::Subline subline, int number) {
    const gl::LimitGroup& group = groups[subline][number];
    return Places(group.First.Position, group.Second.Position);
  };
  // Sharing works amount by amount, not group by group: premises keeps its own place 1 and takes
  // only the 5 from products.
  EXPECT_EQ(places(Premises, 0), Places(1, 5));
  EXPECT_EQ(places(Premises, 1), Places(2, 6));
  EXPECT_EQ(places(OwnersContractors, 0), Places(3, 5));
  EXPECT_EQ(places(OwnersContractors, 1), Places(2, 4));
  EXPECT_EQ(places(Products, 1), Places(2, 4));
}

TEST(Deductibles, AKindIsNamedForWhatItCovers) {
  const std::pair<DeductibleKind, Insert> cases[] = {{DeductibleKind::BodilyInjury, Insert::BodilyInjury},
                                                     {DeductibleKind::PropertyDamage, Insert::PropertyDamage},
                                                     {DeductibleKind::Both, Insert::BothDeductibles}};
  for (const auto& [kind, name] : cases) EXPECT_EQ(DeductibleName(kind), name) << static_cast<int>(kind);
}

TEST(Deductibles, ChoosingAKindMovesTheStatusOnByTheTableUnlessTheRatesAreFresh) {
  const auto block = std::make_unique<GlSharedState>();
  GlSharedState& state = *block;
  // Choosing a kind looks in WhenChosen and choosing None looks in WhenDeleted, both by the status
  // before.
  state.StatusTransitionTable.WhenChosen[Unchanged] = Rated;
  state.StatusTransitionTable.WhenChosen[None] = Added;
  state.StatusTransitionTable.WhenDeleted[Rated] = Deleted;
  // Fresh rates switch, status before, kind chosen: the status after.
  const std::tuple<std::int8_t, LineStatus, DeductibleKind, LineStatus> cases[] = {
      {0, Unchanged, DeductibleKind::Both, Rated}, {0, None, DeductibleKind::BodilyInjury, Added},
      {0, Rated, DeductibleKind::None, Deleted},   {1, Rated, DeductibleKind::PropertyDamage, FullTerm},
      {-1, Rated, DeductibleKind::None, None},
  };
  // With the switch at 0 the table decides, so Rated with no kind becomes Deleted. At 1 and -1 the
  // table has no say: the same Rated becomes FullTerm with a kind and None without one.
  for (const auto& [fresh_rates, before, kind, after] : cases) {
    state.FreshRatesSwitch = fresh_rates;
    EXPECT_EQ(ChosenDeductibleStatus(state, before, kind), after)
        << int{fresh_rates} << " " << static_cast<int>(before) << " " << static_cast<int>(kind);
  }
}

TEST(Deductibles, TheFormShowsMagnitudesAndOnABasisWithoutTableOnlyTheOperatorsFactors) {
  // Overrides are stored negative: -.8 is the operator's, .9 and .7 the table's.
  const gl::Deductible tabled{.Basis = 2, .AmountInTens = 25, .Code = -3, .Factors = {{0.9F, -0.8F, 0.7F}}};
  const DeductibleForm form = DeductibleFormOf(tabled);
  EXPECT_EQ(form.Dollars, 250);  // 25 tens
  EXPECT_EQ(form.Code, 3);
  EXPECT_THAT(form.Factors.Elements, testing::ElementsAre(0.9F, 0.8F, 0.7F));

  gl::Deductible untabled = tabled;
  untabled.Basis = gl::BasisWithoutTable;
  // The positive .9 and .7 came from a table that this basis does not have, so they show as 0; the
  // negative .8 is kept without its sign.
  EXPECT_THAT(DeductibleFormOf(untabled).Factors.Elements, testing::ElementsAre(0, 0.8F, 0));
}

TEST(Deductibles, TheFormMarksWhatTheOperatorChangedAndOwnersAndContractorsHasOneFactor) {
  const gl::Deductible before{.Basis = 2, .AmountInTens = 25, .Code = 3, .Factors = {{0.9F, -0.8F, 0.7F}}};
  const DeductibleForm form{.Dollars = 1234, .Factors = {{0.9F, 0.8F, 0.75F}}, .Code = 5};

  gl::Deductible premises = before;
  // The record still holds the old values at this point, and the form is compared with them by
  // magnitude: what differs is stored negative, what agrees keeps the sign it had.
  TakeDeductibleForm(form, Subline::Premises, premises);
  EXPECT_EQ(premises.AmountInTens, 123);  // 1,234 dollars is 123.4 tens
  // .9 as it was; .8 was the operator's already; .75 and the code 5 are changed.
  EXPECT_THAT(premises.Factors.Elements, testing::ElementsAre(0.9F, -0.8F, -0.75F));
  EXPECT_EQ(premises.Code, -5);

  gl::Deductible unchanged_code = before;
  TakeDeductibleForm({.Dollars = 1237, .Factors = form.Factors, .Code = 3}, Subline::Products, unchanged_code);
  // With the 123 above this shows rounding to the nearest ten dollars: 123.4 goes down and 123.7
  // goes up.
  EXPECT_EQ(unchanged_code.AmountInTens, 124);  // 123.7 tens
  EXPECT_EQ(unchanged_code.Code, 3);

  gl::Deductible protective = before;
  // One factor serves all three places here. It is stored positive although it differs from
  // before, and the 7 in the form does not replace the code 3.
  TakeDeductibleForm({.Dollars = 500, .Factors = {{0.6F, 0, 0}}, .Code = 7}, Subline::OwnersContractors, protective);
  EXPECT_EQ(protective.AmountInTens, 50);
  EXPECT_THAT(protective.Factors.Elements, testing::ElementsAre(0.6F, 0.6F, 0.6F));
  EXPECT_EQ(protective.Code, 3);
}

}  // namespace
}  // namespace qv::glentry
