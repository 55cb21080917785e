// The rules of rating, without screens or files.
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <vector>

#include "glrating/library/multiplier_file.h"
#include "glrating/library/premium_base.h"
#include "glrating/library/rules.h"
#include "glrating/line_rating.h"
#include "glrating/premium_chain.h"
#include "glrating/totals.h"
#include "support/run_errors.h"

namespace qv::gl {
namespace {

// Every factor is 1.
Chain PlainChain(float rate, float exposure) {
  // A chain of rate and exposure alone: the premium is rate x exposure over the divisor given to
  // WorkOutPremium, so 2.5 on 1,000,000 with a divisor of 1000 makes 2500. A test then changes
  // just the items it is about.
  Chain chain{.Rate = rate, .Exposure = exposure};
  // Deductible and RateDeduction are left out on purpose. They are added to or taken from another
  // figure and do not multiply it, so a 1 in either of them would change the premium of a plain
  // chain.
  for (float* factor :
       {&chain.SublineFactor, &chain.BasisFactor, &chain.IncreasedLimits, &chain.YearsFactor, &chain.RateAdjustment,
        &chain.FurtherFactor, &chain.Modification, &chain.PremiumAdjustment, &chain.PackageFactor}) {
    *factor = 1;
  }
  return chain;
}

// Each case starts from a plain chain of 2.50 on 1,000,000 and replaces the listed items. The
// figures are picked so that rounding at another step gives another premium: in the package case
// 2.50 goes to 3 and 3 x .5 = 1.50 to 2, while rounding once at the end would make 1.25 into 1.
TEST(PremiumChain, RoundsWhereTheWorksheetShowsAFigure) {
  using enum ChainItem;
  const struct {
    // A negative value is an override whose size counts. For the limits factor and its deductible
    // that gives 1.4 - .03 = 1.37, and with the rate of 3 a premium of 4110.
    std::vector<std::pair<ChainItem, float>> Items;
    // Both settings have a case that tells them apart. With rounding .8325 x 3 would be 2498 if
    // the rate were left alone, not 2499; without it .83225 would first become .832 and give 2496,
    // not 2497.
    bool RoundsAdjustedRate;
    float Premium;
  } cases[] = {
      {{}, true, 2500},                                                            // 2.50 for each 1,000 of 1,000,000
      {{{Rate, -3}, {IncreasedLimits, -1.4F}, {Deductible, -0.03F}}, true, 4110},  // Overrides: 3 x 1.37
      {{{SublineFactor, 0.9F}, {RateDeduction, 0.25F}, {BasisFactor, 0.5F}}, true, 1000},  // (2.25 - .25) x .5
      {{{YearsFactor, 0.333F}, {Modification, 3}}, true, 2499},                            // .8325 goes to .833, x 3
      {{{YearsFactor, 0.3329F}, {Modification, 3}}, false, 2497},                          // .83225 x 3 = 2.49675
      {{{Exposure, 1000}, {PackageFactor, 0.5F}}, true, 2},  // 2.50 goes to 3, and 1.50 to 2
      {{{Exposure, 1}}, true, 1},                            // Never less than a dollar
  };
  for (const auto& test : cases) {
    // The chain is built anew for each case, since WorkOutPremium writes its results into it and
    // the items of one case must not reach the next.
    Chain chain = PlainChain(2.5F, 1'000'000);
    for (const auto& [item, value] : test.Items) chain[item] = value;
    WorkOutPremium(chain, 1000, {.RoundsAdjustedRate = test.RoundsAdjustedRate});
    // The difference of the two pointers is the index of the case in the array, which is how a
    // failure is traced to its row.
    EXPECT_EQ(chain.Premium, test.Premium) << "case " << &test - cases;
  }
}

// The final premium and the pro rata factor are negative because they are overrides, and both are
// used by their size: 200 - 301 = -101. With the signs kept the change would be -501.
TEST(PremiumChain, ProRatesTheMagnitudesAndTakesAHalfUpwards) {
  Chain chain{.FinalPremium = -200, .PriorPremium = 301, .ProRataFactor = -0.5F};  // Two overrides.
  WorkOutChange(chain);
  WorkOutProRatedPremium(chain);
  EXPECT_EQ(chain.Change, -101);
  // -101 x .5 = -50.5, and a half goes towards the higher number: -50, where rounding away from
  // zero would give -51.
  EXPECT_EQ(chain.ProRatedPremium, -50);
}

// The arguments are the value that stands, the value just worked out and whether to force the new
// one. A negative standing value is an override.
TEST(Rules, KeepAnOverrideUntilItIsForcedOutOrAgrees) {
  EXPECT_EQ(KeepOverride(-5, 4, false), -5);
  EXPECT_EQ(KeepOverride(-5, 4, true), 4);
  // The sizes agree, so the positive value is returned and the item stops being an override.
  EXPECT_EQ(KeepOverride(-5, 5, false), 5);
  // A new value that is itself negative replaces the old override without being forced.
  EXPECT_EQ(KeepOverride(-5, -4, false), -4);
}

TEST(Rules, RoundARateByItsSizeAndFindItsMultiplier) {
  // The larger the rate, the fewer decimals it keeps: three for .2484, two for .2491 and 9.984,
  // one for 12.34 and none for 100.5. The step from three to two shows in .2491, which goes to .25
  // and not to .249. The sign of an override survives.
  const std::pair<float, float> rates[] = {
      {0.2484F, 0.248F}, {0.2491F, 0.25F}, {9.984F, 9.98F}, {-12.34F, -12.3F}, {100.5F, 101}};
  for (const auto& [rate, rounded] : rates) EXPECT_EQ(RoundRate(rate), rounded) << rate;
  EXPECT_EQ(LcmColumnForClass(45000, Subline::Products, RatingBasis::ClaimsMade, true), 16 + 24 + 8 + 4);
  EXPECT_EQ(LcmColumnForClass(25000, Subline::OwnersContractors, RatingBasis::Occurrence, true), 32 + 24);
  EXPECT_EQ(ParseMonthYear("04-94"), 199404);
  EXPECT_EQ(ParseMonthYear("94-04"), 199404);
  // A basis code without a divisor is an error and not a default: the call raises error 9, which
  // ErrorOf hands back as a number.
  EXPECT_EQ(ErrorOf([] { BasisDivisor(9); }), 9);
}

TEST(PremiumBase, TakesTheLatestFactorsInForceAtTheDate) {
  // Each entry holds the year and month from which it is in force, then the first and the second
  // factor. The entries stand in ascending order of date.
  const PremiumBaseFactorTable table{2, {{{{199001, 0.5F, 0.75F}, {199607, 1.25F, 0.625F}}}}};
  // One past the last subline, OwnersContractors, which is 2. The braces turn the number into the
  // enumeration although no enumerator has that value.
  const Subline beyond{3};
  struct Case {
    // The type is written with its namespace because the member has the same name. A plain Subline
    // would change its meaning inside the struct, which compilers may refuse.
    gl::Subline Subline;
    // Kind 1 or 2 picks the first or the second factor, but for Premises alone.
    int Kind;
    std::int32_t Date;
    float Applied;
  };
  const Case cases[] = {
      {Subline::Premises, 1, LatestDate, 5},     // 4 x 1.25, the first factor
      {Subline::Premises, 2, LatestDate, 2.5F},  // 4 x .625, the second
      {Subline::Products, 1, LatestDate, 2.5F},  // the second whatever the kind
      {Subline::OwnersContractors, 1, LatestDate, 2.5F},
      {beyond, 1, LatestDate, 0},         // not converted
      {Subline::Premises, 1, 199607, 5},  // dated at the key
      {Subline::Premises, 1, 199606, 2},  // 4 x .5: the later entry is a month on
      {Subline::Premises, 1, 198912, 0},  // before every entry both factors are 0
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ApplyPremiumBaseFactor(c.Subline, 4, c.Kind, table, c.Date), c.Applied) << c.Date;
  }
  // The search gives the latest entry that is not after the date, so a month before the second
  // entry still belongs to the first.
  EXPECT_EQ(FindPremiumBaseFactors(table, 199606).Effective, 199001);

  // Three decimals, a half away from zero: .0011 x .5 = .00055.
  EXPECT_EQ(ApplyPremiumBaseFactor(Subline::Premises, 0.0011F, 1, table, 199001), 0.001F);
  EXPECT_EQ(ApplyPremiumBaseFactor(Subline::Premises, -0.0011F, 1, table, 199001), -0.001F);
  // Removing divides where applying multiplies, and it picks the factor by the same rule of
  // subline and kind. The result is again rounded to three decimals.
  EXPECT_EQ(RemovePremiumBaseFactor(Subline::Premises, 1, 2, table, 199001), 1.333F);   // 1 / .75
  EXPECT_EQ(RemovePremiumBaseFactor(Subline::Products, -5, 1, table, LatestDate), -8);  // -5 / .625
  // A subline that is not converted gives 0 here as well, without a division.
  EXPECT_EQ(RemovePremiumBaseFactor(beyond, 5, 1, table, LatestDate), 0);
  // Before the first entry the factors are 0. Applying them gives 0, but removing them would
  // divide by zero, and that is raised as error 11.
  EXPECT_EQ(ErrorOf([&] { RemovePremiumBaseFactor(Subline::Premises, 5, 1, table, 198912); }), 11);
}

// The result is year x 100 + month. 1900 is added to a short year such as 94, while 494 and 1994
// are taken as they are: 494 x 100 + 49 = 49449. Letters before a number are skipped, so "R94"
// reads as 94, and a part without digits counts as 0, which is why "APR94" has month 0.
TEST(PremiumBase, ReadsAMonthAndYearEitherWayRound) {
  const std::pair<const char*, std::int32_t> texts[] = {
      {"5-94", 199405},    {"APR94", 199400},  // without a dash the first three and the last three characters
      {"0494", 49449},                         // "049" and "494"
      {"s04-94", 199404},  {"DEC-95", 199500}, {"04-94-x", 199404},  // split at the first dash
      {"04-1994", 199404}, {"12-12", 191212},  {"13-12", 191312},    // a second number below 13 is the month
      {"", 190000},
  };
  for (const auto& [text, month_year] : texts) EXPECT_EQ(ParseMonthYear(text), month_year) << text;
}

// A place is a base plus 24 for each class group: the base is 16, or 32 for OwnersContractors.
// Within a group Products adds 4 and claims-made 8. The groups are cut differently too: class
// 39999 is still in group 0 for Premises, while 30000 is already in group 2 for OwnersContractors.
TEST(Rules, AMultipliersPlaceFollowsTheClassGroupSublineAndBasis) {
  struct Case {
    float ClassCode;
    gl::Subline Subline;
    RatingBasis Basis;
    // Decides for Premises and Products whether a claims-made policy moves on by 8.
    // OwnersContractors moves on by 4 for claims-made even when this is false, as the last case
    // shows.
    bool HasClaimsMadeRates;
    int Position;
  };
  const Case cases[] = {
      {39999, Subline::Premises, RatingBasis::Occurrence, false, 16},
      {40000, Subline::Premises, RatingBasis::Occurrence, false, 16 + 24},
      {95000, Subline::Products, RatingBasis::Occurrence, false, 16 + 4 * 24 + 4},
      // Without claims-made rates a claims-made policy takes the occurrence multipliers.
      {45000, Subline::Products, RatingBasis::ClaimsMade, false, 16 + 24 + 4},
      {45000, Subline::Premises, RatingBasis::Occurrence, true, 16 + 24},
      {95000, Subline::Premises, RatingBasis::ClaimsMade, true, 16 + 4 * 24 + 8},
      {19999, Subline::OwnersContractors, RatingBasis::Occurrence, true, 32},
      {30000, Subline::OwnersContractors, RatingBasis::ClaimsMade, false, 32 + 2 * 24 + 4},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LcmColumnForClass(c.ClassCode, c.Subline, c.Basis, c.HasClaimsMadeRates), c.Position)
        << c.ClassCode << " " << static_cast<int>(c.Subline) << " " << static_cast<int>(c.Basis);
  }
  // Limit levels have a block of their own from 256, with 4 places from one level to the next.
  // OwnersContractors shares the places of Premises, and Products starts 12 further on: level 3 is
  // 256 + 12 + 8.
  EXPECT_EQ(LcmColumnForLimitLevel(Subline::Premises, 1), 256);
  EXPECT_EQ(LcmColumnForLimitLevel(Subline::OwnersContractors, 2), 256 + 4);
  EXPECT_EQ(LcmColumnForLimitLevel(Subline::Products, 3), 256 + 12 + 8);
}

// What a test says of one line: the premium and the minimum it would come to, from which
// RatedLines builds the two chains.
struct Line {
  gl::Subline Subline;
  float Premium;
  float Minimum;
  // The minimum then covers Premises and Products together, and their lines are added up to meet
  // it.
  bool HasCombinedMinimum = false;
  LineStatus Status = LineStatus::FullTerm;
  float Prior = 0;  // the final premium before the transaction
};

// Lines whose factors stand, so that nothing is looked up.
class RatedLines : RateBook {
 public:
  // The lines are numbered from 1 in the order given. The number is taken after emplace_back, when
  // the size already counts the new line, and the reference is used within its own round alone,
  // because the next emplace_back may move the lines.
  explicit RatedLines(const std::vector<Line>& lines) {
    State.TransactionKind = TransactionCode::FullTerm;
    for (const Line& given : lines) {
      ClassLine& line = Lines.emplace_back();
      line.BatchIntegers = {.LineNumber = static_cast<std::int16_t>(Lines.size()),
                            .Subline = given.Subline,
                            .ClassState = Lookup::Fixed,
                            .BasisCode = 1,
                            .TableListedMinimum = given.HasCombinedMinimum};
      // With rate 1 the exposure is the premium, and with exposure 1 the rate is the minimum, so
      // the figures of a case come through the real chain arithmetic unchanged.
      line.PremiumChain = {PlainChain(1, given.Premium), PlainChain(given.Minimum, 1)};
      line.PremiumChain.Premium.PriorPremium = given.Prior;
      State.LineIndex[Length(Lines)].Status = given.Status;
      State.PolicyIntegers.SublineStatus[given.Subline] = LineStatus::FullTerm;
    }
  }

  // Each line's final premium.
  std::vector<float> Rate(const RatingBuild& build = NewYork) {
    // The order matters. A subline's minimum is judged on the sum of its lines, so all lines are
    // rated before the choice is made, and no final premium can be settled before it. The totals
    // come last because they add up the final premiums. Clearing first lets the same lines be
    // rated again.
    ClearSublinePremiums(State.PremiumSummary);
    for (ClassLine& line : Lines) RateLine({State, build, *this}, line);
    ChooseSublinePremiums(State);
    std::vector<float> premiums;
    for (ClassLine& line : Lines) {
      SettleLine(State, line);
      premiums.push_back(line.PremiumChain.Premium.FinalPremium);
    }
    PolicyTotals(State, build);
    return premiums;
  }

  float Total() const { return State.PremiumSummary.Annual.Total; }

  GlSharedState State;
  std::vector<ClassLine> Lines;

 private:
  // The book finds nothing for any class, so the premiums in these tests come from the figures
  // given to the constructor.
  std::optional<ClassTableEntry> FindClass(float) override { return {}; }
  std::optional<ClassRateRecord> FindRates(RateType, gl::Subline, float) override { return {}; }
  std::optional<float> FindMultiplier(int, int) override { return {}; }
};

// A subline whose lines add up to less than its highest minimum is charged that minimum on the
// line that has it, and its other lines fall to 0: 59 + 90 = 149 is short of 150, so 0 and 150.
// Products is judged by itself and keeps its 70. With a combined minimum, 200 + 900 + 399 = 1499
// is short of 1500, and one dollar more is enough.
TEST(MinimumPremium, IsCarriedByOneLine) {
  using enum Subline;
  using enum MinimumChoice;
  const struct {
    std::vector<Line> Lines;
    // Lines keeps the lines' premiums even when they fall short, Minimum charges the minimum even
    // when they exceed it, and NoMinimum leaves the subline at 0.
    MinimumChoice Choice;
    std::vector<float> Premiums;
  } cases[] = {
      {{{Premises, 60, 100}, {Premises, 90, 150}}, Automatic, {60, 90}},  // Just enough.
      {{{Premises, 59, 100}, {Premises, 90, 150}, {Products, 70, 50}}, Automatic, {0, 150, 70}},
      {{{Premises, 59, 100}, {Premises, 90, 150}}, Lines, {59, 90}},
      {{{Premises, 500, 100}, {Premises, 90, 150}}, Minimum, {0, 150}},
      {{{Premises, 500, 100}}, NoMinimum, {0}},
      {{{Premises, 200, 100}, {Premises, 900, 1500, true}, {Products, 399, 0, true}}, Automatic, {0, 1500, 0}},
      {{{Premises, 200, 100}, {Premises, 900, 1500, true}, {Products, 400, 0, true}}, Automatic, {200, 900, 400}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(&test - cases);
    RatedLines coverage(test.Lines);
    coverage.State.SublineMinimumTable[Premises].Choice = test.Choice;
    EXPECT_EQ(coverage.Rate(), test.Premiums);
    float sum = 0;
    for (const float premium : test.Premiums) sum += premium;
    EXPECT_EQ(coverage.Total(), sum);

    // Rating again must change nothing in the lines, so a final premium may not be fed back into
    // the next rating.
    const std::vector<ClassLine> once = coverage.Lines;
    coverage.Rate();
    EXPECT_TRUE(coverage.Lines == once);
    // The choice may not depend on the order of the lines. The total alone is compared, since the
    // expected premiums are listed in the first order.
    std::ranges::reverse(coverage.Lines);
    coverage.Rate();
    EXPECT_EQ(coverage.Total(), sum);
  }
}

TEST(ReturnOrAdditionalPremium, IsEachLinesChangeOfFinalPremiumProRated) {
  using enum Subline;
  using enum LineStatus;
  using TransactionCode::Cancellation;
  using TransactionCode::NewEndorsement;
  const struct {
    TransactionCode Kind;
    float Factor;
    std::vector<Line> Lines;
    std::vector<float> ProRated;
    std::vector<LineStatus> Statuses;
  } cases[] = {
      // The first line carried the minimum of 100. The second, raised to 114, brings the subline to 128: the first
      // falls from 100 to 14 and returns -86 x .5 = -43, the second is charged 114 x .5 = 57: 14 in all, half of 28.
      {NewEndorsement,
       0.5F,
       {{Premises, 14, 100, false, Unchanged, 100}, {Premises, 114, 50, false, Rated}},
       {-43, 57},
       {Rated, Rated}},
      // Each line is rounded by itself: -21.5 goes to -21 and 28.5 to 29.
      {NewEndorsement,
       0.25F,
       {{Premises, 14, 100, false, Unchanged, 100}, {Premises, 114, 50, false, Rated}},
       {-21, 29},
       {Rated, Rated}},
      // A line whose final premium stays adds nothing, and stays unchanged: the other's 60 - 40 = 20 x .5.
      {NewEndorsement,
       0.5F,
       {{Premises, 150, 100, false, Unchanged, 150}, {Premises, 60, 50, false, Rated, 40}},
       {0, 10},
       {Unchanged, Rated}},
      // A cancellation charges the minimum once more, on the line that carries it, and is owed a quarter of it.
      {Cancellation,
       0.25F,
       {{Premises, 14, 100, false, Deleted}, {Premises, 50, 50, false, Deleted}},
       {25, 0},
       {Deleted, Deleted}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(&test - cases);
    RatedLines coverage(test.Lines);
    // The constructor sets a full term, so the kind and the factor have to be in place before Rate
    // is called.
    coverage.State.TransactionKind = test.Kind;
    coverage.State.PolicyDates.ProRataFactor = test.Factor;
    coverage.Rate();
    std::vector<float> pro_rated;
    std::vector<LineStatus> statuses;
    for (const ClassLine& line : coverage.Lines) {
      pro_rated.push_back(line.PremiumChain.Premium.ProRatedPremium);
      // The status is kept in the index under the line's number and not in the line itself. Rating
      // turns Unchanged into Rated there when the final premium has moved.
      statuses.push_back(coverage.State.LineIndex[line.BatchIntegers.LineNumber].Status);
    }
    EXPECT_EQ(pro_rated, test.ProRated);
    EXPECT_EQ(statuses, test.Statuses);
    // The total adds the rounded lines and is not rounded from the whole change: in the second
    // case it is -21 + 29 = 8, where 28 x .25 would be 7. The sum expects two lines in each case.
    EXPECT_EQ(coverage.State.PremiumSummary.ProRated.Total, test.ProRated[0] + test.ProRated[1]);
  }
}

// The base is the line's 10,001 and the miscellaneous 150. Three ratings follow on the same state,
// so each also shows that the one before has left nothing behind.
TEST(Surcharge, IsInCentsForHawaiiAndWholeDollarsForNewJersey) {
  RatedLines coverage({{Subline::Premises, 10'001, 100}});
  GlSharedState& state = coverage.State;
  state.PolicyIntegers.SurchargeSwitch = YesNo::Yes;
  state.MiscAmounts[3].Premium = 150;
  state.TransactionKind = TransactionCode::NewEndorsement;
  state.PolicyDates.ProRataFactor = 0.25F;
  // A reference and not a copy, so that it shows the result of the latest rating.
  const MiscAmounts& surcharge = state.MiscAmounts[SurchargeLine];

  state.PriorSurcharge = 300;
  coverage.Rate(Hawaii);
  EXPECT_EQ(surcharge.Premium, 203.02F);   // 2% of 10,151
  EXPECT_EQ(surcharge.ProRated, -24.25F);  // -96.98 x .25 = -24.245

  state.PriorSurcharge = 43;
  coverage.Rate(NewJersey);
  // With the 203.02 from before in the base, the result would be 34 and not 33.
  EXPECT_EQ(surcharge.Premium, 33);   // 33.498; the surcharge that stood there is no part of the base.
  // -2.5 goes to -3, away from zero, unlike the pro-rated premium of a line, where a half goes up.
  EXPECT_EQ(surcharge.ProRated, -3);  // -10 x .25
  EXPECT_EQ(coverage.Total(), 10'184);

  // Switched off, the surcharge leaves the total, and its text says that it does not apply.
  state.PolicyIntegers.SurchargeSwitch = YesNo::No;
  coverage.Rate(Hawaii);
  EXPECT_EQ(state.MiscTexts[SurchargeLine], "Hawaii Ins. Guar. Assoc. Surcharge - N/A");
  EXPECT_EQ(coverage.Total(), 10'151);
}

// The adjustment is added after the pro rata factor: 100 x .5 + 2.50 = 52.50, where adding it
// first would give 51.25. A continuing endorsement is pro-rated without it, and a full term has no
// return premium.
TEST(Surcharge, ItsReturnPremiumIsAdjustedOnlyOnANewEndorsement) {
  using enum TransactionCode;
  const struct {
    TransactionCode Kind;
    bool OmitAdjustment;
    RunMode Mode;
    float ProRated;
  } cases[] = {
      // 2% of 10,000 is 200; (200 - 100) x .5 = 50, and the adjustment of 2.50 on top.
      {NewEndorsement, false, RunMode::Interactive, 52.5F},     {NewEndorsement, true, RunMode::Interactive, 50},
      {ContinuingEndorsement, false, RunMode::Interactive, 50}, {FullTerm, false, RunMode::Interactive, 0},
      {NewEndorsement, false, RunMode::PrintOnly, 7},  // printing keeps what was stored
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(&test - cases);
    RatedLines coverage({{Subline::Premises, 10'000, 100}});
    GlSharedState& state = coverage.State;
    state.PolicyIntegers.SurchargeSwitch = YesNo::Yes;
    state.TransactionKind = test.Kind;
    state.ControlIntegers.OmitSurchargeAdjustment = test.OmitAdjustment;
    state.HandOffIntegers.RunMode = test.Mode;
    state.PolicyDates.ProRataFactor = 0.5F;
    state.PriorSurcharge = 100;
    state.SurchargeAdjustment = 2.5F;
    // Three different old values show what is replaced: the premium is worked out again even when
    // just printing, the pro-rated 7 stays in that case alone, and the coding is cleared in all of
    // them.
    state.MiscAmounts[SurchargeLine] = {.Premium = 1, .ProRated = 7, .Coding = 9};
    coverage.Rate(Hawaii);
    const MiscAmounts& surcharge = state.MiscAmounts[SurchargeLine];
    EXPECT_EQ(surcharge.Premium, 200);
    EXPECT_EQ(surcharge.ProRated, test.ProRated);
    EXPECT_EQ(surcharge.Coding, 0);
    EXPECT_EQ(state.MiscStatus, LineStatus::FullTerm);  // a surcharge puts the miscellaneous lines in use
    EXPECT_EQ(state.PremiumSummary.ProRated.Miscellaneous, test.ProRated);
  }
}

// Claims-made gives coverage code 1 with a retroactive date and 4 without, and occurrence gives 3.
// Limits are 1 for the single form and 3 otherwise, even when no form was chosen. The modification
// is 9 while both factors are exactly 1; 1.0001 is enough to make it 1.
TEST(HeaderCodes, FollowTheBasisTheLimitsAndTheModifications) {
  using enum RatingBasis;
  const struct {
    RatingBasis Basis;
    const char* RetroDate;
    LimitForm Limits;
    float Schedule;
    std::array<std::int16_t, 3> Codes;  // coverage, limits, modification
  } cases[] = {
      {Occurrence, "", LimitForm::Single, 1, {3, 1, 9}},
      {ClaimsMade, "01/01/90", LimitForm::Split, 1.0001F, {1, 3, 1}},
      {ClaimsMade, "", LimitForm::Single, 0.9F, {4, 1, 1}},
      {NotChosen, "", LimitForm::NotChosen, 1, {7, 3, 9}},  // no basis leaves the coverage code as it was
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(&test - cases);
    GlCoverage coverage;
    coverage.PolicyIntegers.RatingBasis = test.Basis;
    // A value that none of the bases gives, so that a code left alone can be told from one that
    // was set.
    coverage.PolicyIntegers.CoverageCode = 7;
    coverage.PolicyTexts.RetroDate = test.RetroDate;
    coverage.PolicyIntegers.LimitForm = test.Limits;
    coverage.RmfFactors[rmf::Experience] = 1;
    coverage.RmfFactors[rmf::Schedule] = test.Schedule;
    HeaderCodes(coverage);
    const PolicyIntegers& policy = coverage.PolicyIntegers;
    // The extra parentheses are needed: the preprocessor would take the commas inside the braces
    // as separate arguments of the macro.
    EXPECT_EQ((std::array{policy.CoverageCode, policy.LimitsId, policy.ModificationCode}), test.Codes);
  }
}

}  // namespace
}  // namespace qv::gl
