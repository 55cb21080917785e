// Where each factor of a line comes from, with a rate book that lives in memory.
#include <gmock/gmock.h>

#include <map>

#include "glrating/class_lookup.h"
#include "glrating/library/limits.h"
#include "glrating/line_rating.h"
#include "support/run_errors.h"

namespace qv::gl {
namespace {

// A new premises line of 1,000 units with a loss cost of 2.00 and a minimum premium of 100. Every factor is 1.
class Factors : public testing::Test, RateBook {
 protected:
  Factors() {
    state.TransactionKind = TransactionCode::FullTerm;
    state.ProgramNames.Revision = "s07-96";
    state.PolicyIntegers = {
        .LimitForm = LimitForm::Single, .RatingBasis = RatingBasis::Occurrence, .TransitionYear = 1};
    state.PremiumSummary = {.JudgmentModification = 1, .MinimumModification = 1, .PackageFactor = 1};
    state.RmfFactors[rmf::Product] = 1;
    state.PolicyFactorIntegers.PremisesFactor = 1000;
    state.BasisFactorInRmf = state.ThirdChainSwitch = true;
    state.Factor8Selector = BoundFactorItem::RateAdjustment;
    state.PremiumBaseFactorTable = {1, {{{{198001, 1, 1}}}}};
    state.TerritoryPickTexts[0].RateColumn = 1;
    state.Steps.Add(1, {{100}});
    for (const Subline subline : Sublines) {
      state.LimitFactorTable[subline][1] = 1;
      state.LimitTables[subline].Kind = DeductibleKind::None;
      state.PolicyIntegers.SublineStatus[subline] = LineStatus::FullTerm;
    }
    state.LineIndex[1].Status = LineStatus::FullTerm;
    line.BatchIntegers = {.LineNumber = 1,
                          .TerritoryChoice = 1,
                          .ClassState = Lookup::Found,
                          .MinimumRateState = Lookup::Found,
                          .BasisCode = 1,
                          .PremisesLimitLevel = 1};
    line.BatchSingles = {.ClassCode = 10010, .Exposure = 1000};
    line.BatchTexts.Revision = "s07-96";
  }

  // Recomputes every factor, and returns the coverage's premium.
  float Rate(const RatingBuild& build = NewYork) {
    line.BatchIntegers.DirtyWord = RecomputeWord::All();
    ClearSublinePremiums(state.PremiumSummary);
    RateLine({state, build, *this}, line);
    ChooseSublinePremiums(state);
    SettleLine(state, line);
    return state.PremiumSummary.Sublines[line.BatchIntegers.Subline].Premium;
  }

  // The first pass over the lines alone, with the line's dirty word as it stands.
  void RateFirstPass() { RateLine({state, NewYork, *this}, line); }

  void MakeProtective() {
    line.BatchIntegers.Subline = Subline::OwnersContractors;
    line.BatchSingles.ClassCode = 16291;
    line.PremiumChain.Second.Exposure = 500;
  }

  GlSharedState state;
  ClassLine line;
  std::map<RateType, ClassRateRecord> records{{RateType::Rate, {10010, {2000}}}};
  std::optional<ClassTableEntry> class_entry;  // whatever class is asked for
  std::optional<float> multiplier;

 private:
  std::optional<ClassTableEntry> FindClass(float) override { return class_entry; }
  std::optional<ClassRateRecord> FindRates(RateType type, Subline, float) override {
    return records.contains(type) ? std::optional(records[type]) : std::nullopt;
  }
  std::optional<float> FindMultiplier(int, int) override { return multiplier; }
};

// The line was rated before at 3.00, with a minimum rate of 50 and a package factor of .9; the tables now give 2.00,
// 100 and 1. Only a factor that the changes name is worked out again, and a line that the transaction had left alone
// counts as changed once one is.
TEST_F(Factors, OnlyTheFactorsThatTheChangesNameAreWorkedOutAgain) {
  using enum Factor;
  using enum LineStatus;
  const struct {
    RecomputeWord Coverage;
    RecomputeWord Products;  // of the products subline, which is not the line's
    Lookup ClassState;
    std::int8_t FreshRatesSwitch;
    YesNo PackageFactorSwitch;
    float Rate, MinimumRate, PackageFactor;
    LineStatus Status;
  } cases[] = {
      {{}, {}, Lookup::Found, 0, YesNo::NotAsked, 3, 50, 0.9F, Unchanged},
      {{}, {Rate, Package}, Lookup::Found, 0, YesNo::NotAsked, 3, 50, 0.9F, Unchanged},
      {{Rate}, {}, Lookup::Found, 0, YesNo::NotAsked, 2, 50, 0.9F, Rated},
      {{Rate}, {}, Lookup::Fixed, 0, YesNo::NotAsked, 3, 50, 0.9F, Unchanged},          // The class's rate is fixed.
      {{}, {}, Lookup::Found, -1, YesNo::NotAsked, 2, 50, 0.9F, Rated},                 // Fresh rates for every class.
      {{IncreasedLimits}, {}, Lookup::Found, 0, YesNo::NotAsked, 3, 100, 0.9F, Rated},  // They bring a new minimum.
      {{Package}, {}, Lookup::Found, 0, YesNo::No, 3, 50, 0.9F, Unchanged},
      {{Package}, {}, Lookup::Found, 0, YesNo::NotAsked, 3, 50, 1, Rated},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(&test - cases);
    state.ControlIntegers.GlobalRecompute = test.Coverage;
    state.ControlIntegers.SublineRecompute[Subline::Products] = test.Products;
    state.FreshRatesSwitch = test.FreshRatesSwitch;
    state.LineIndex[1].Status = state.PolicyIntegers.Status = Unchanged;
    state.PolicyIntegers.SublineStatus[Subline::Premises] = Unchanged;
    line.BatchIntegers.ClassState = test.ClassState;
    line.BatchIntegers.PackageFactorSwitch = test.PackageFactorSwitch;
    line.BatchIntegers.DirtyWord = {};
    line.PremiumChain.Premium.Rate = 3;
    line.PremiumChain.Minimum.Rate = 50;
    line.PremiumChain.Premium.PackageFactor = 0.9F;

    RateFirstPass();
    EXPECT_EQ(line.PremiumChain.Premium.Rate, test.Rate);
    EXPECT_EQ(line.PremiumChain.Minimum.Rate, test.MinimumRate);
    EXPECT_EQ(line.PremiumChain.Premium.PackageFactor, test.PackageFactor);
    EXPECT_EQ(state.LineIndex[1].Status, test.Status);
    EXPECT_EQ(state.PolicyIntegers.SublineStatus[Subline::Premises], test.Status);
    EXPECT_EQ(state.PolicyIntegers.Status, test.Status);
    EXPECT_FALSE(line.BatchIntegers.DirtyWord.Any());
  }
}

// The class table gives base kind S, the second limits table, a loss cost of 1.50 and bounds of both kinds; the
// operator had given base kind P, the first table, 4.00 and words of his own. What he gave stands, until the screen
// that he left asks for everything to be worked out again.
TEST_F(Factors, AClassLookUpTakesAllButWhatTheOperatorEntered) {
  using enum LineOverride;
  constexpr int Recalculate = 7;
  constexpr int RecalculateLine = 13;
  const Flags<LineOverride> entered{PremiumBase, LimitLevel, LossCostOverride(0), Description};
  const struct {
    Flags<LineOverride> Overrides;
    bool Force;
    FlagWord Changes;
    EntryScreen Left;
    bool Taken;
  } cases[] = {
      {{}, false, {}, EntryScreen::None, true},
      {entered, false, {}, EntryScreen::None, false},
      {entered, false, {Recalculate}, EntryScreen::None, false},  // Only a forced recomputation clears them.
      {entered, true, {}, EntryScreen::Subline, false},
      {entered, true, {Recalculate}, EntryScreen::None, true},
      {entered, true, {RecalculateLine}, EntryScreen::Subline, true},
      {entered, true, {RecalculateLine}, EntryScreen::Coverage, false},
  };
  state.FreshRatesSwitch = -1;
  state.BasisSymbols = {"", "M", "C", "A", "P", "S"};
  class_entry = ClassTableEntry{.ClassCode = 10010,
                                .PremiumBaseKind = 5,
                                .PremisesLimitLevel = 2,
                                .ProductsLimitLevel = 3,
                                .ClassFlags = {ClassFlag::Premises},
                                .LossCosts = {1.5F, 2.5F, 3.5F, 4.5F},
                                .BoundKind = BoundKind::Both,
                                .Description = "Dental laboratories"};
  for (const auto& test : cases) {
    SCOPED_TRACE(&test - cases);
    state.ForceRecompute = test.Force;
    state.ControlIntegers.ChangeMask = test.Changes;
    state.ControlIntegers.StartScreen = test.Left;
    line.LineOverrideBits = test.Overrides;
    line.BatchIntegers.PremiumBaseKind = 4;
    line.BatchIntegers.PremisesLimitLevel = 1;
    line.BatchIntegers.ProductsLimitLevel = 0;
    line.BatchIntegers.ClassState = Lookup::NotTried;
    line.LineFactors = {{4}};
    line.BatchTexts.Description = "Dentures";
    line.BatchIntegers.DirtyWord = {Factor::Rate};

    RateFirstPass();
    EXPECT_EQ(line.LineOverrideBits, test.Taken ? Flags<LineOverride>{} : test.Overrides);
    EXPECT_EQ(line.BatchIntegers.PremiumBaseKind, test.Taken ? 5 : 4);
    EXPECT_EQ(line.BatchTexts.BaseSymbol.Text(), test.Taken ? "S" : "P");
    EXPECT_EQ(line.BatchIntegers.PremisesLimitLevel, test.Taken ? 2 : 1);
    EXPECT_EQ(line.BatchIntegers.ProductsLimitLevel, test.Taken ? 3 : 0);
    EXPECT_EQ(line.LineFactors[0], test.Taken ? 1.5F : 4);
    EXPECT_EQ(state.ControlIntegers.ChangeMask.Has(LossCostsChanged), test.Taken);
    EXPECT_EQ(line.BatchTexts.Description.Text(), test.Taken ? "Dental laboratories" : "Dentures");
    EXPECT_EQ(line.BatchIntegers.ClassState, Lookup::Found);
    EXPECT_EQ(line.BatchIntegers.BoundKind, BoundKind::Both);
    EXPECT_EQ(line.BatchIntegers.ClassFlags, Flags<ClassFlag>{ClassFlag::Premises});
  }

  // Classes rated by count or by total cost have their base whatever the table or the operator says.
  line.LineOverrideBits = {PremiumBase};
  class_entry->ClassCode = line.BatchSingles.ClassCode = 27111;
  Rate();
  EXPECT_EQ(line.BatchIntegers.PremiumBaseKind, 8);
  class_entry->ClassCode = line.BatchSingles.ClassCode = 91181;
  Rate();
  EXPECT_EQ(line.BatchIntegers.PremiumBaseKind, 2);
  EXPECT_EQ(line.BatchTexts.BaseSymbol.Text(), "C");
}

// The rate file gives 2.00; the class table's loss cost is 1.50; the line was rated at 3.00 before.
TEST_F(Factors, ARateThatNoFileGivesIsTheClassTablesLossCostOrTheLinesOwn) {
  const struct {
    bool InRateFile;
    std::optional<float> ClassLossCost;  // nothing: the class table lacks the class
    float ClassCode;
    std::int16_t TerritoryChoice;
    float Premium;
  } cases[] = {
      {true, 1.5F, 10010, 1, 2000},   // 2.00 x 1,000
      {false, 1.5F, 10010, 1, 1500},  // 1.50 x 1,000
      {false, 0, 10010, 1, 3000},     // Without a loss cost the line keeps its rate: 3.00 x 1,000
      {false, {}, 10010, 1, 3000},    // and so without a class
      {true, 1.5F, 60012, 2, 2000},   // 2.00 x 1,000
      {true, 1.5F, 60012, 10, 1500},  // Referred in the tenth territory, whatever the file says: 1.50 x 1,000
      {true, {}, 60012, 10, 3000},    // and without a loss cost it keeps its rate
  };
  state.FreshRatesSwitch = -1;
  for (const int row : {1, 9}) state.TerritoryPickTexts[row].RateColumn = 1;
  for (const auto& test : cases) {
    SCOPED_TRACE(&test - cases);
    state.ControlIntegers.ChangeMask = {};
    records.clear();
    if (test.InRateFile) records[RateType::Rate] = {test.ClassCode, {2000}};
    class_entry.reset();
    if (test.ClassLossCost) {
      class_entry =
          ClassTableEntry{.ClassCode = test.ClassCode, .PremisesLimitLevel = 1, .LossCosts = {*test.ClassLossCost}};
    }
    line.BatchSingles.ClassCode = test.ClassCode;
    line.BatchIntegers.TerritoryChoice = test.TerritoryChoice;
    line.BatchIntegers.RateState = Lookup::Missing;
    line.LineFactors = {};
    line.PremiumChain.Premium.Rate = 3;
    EXPECT_EQ(Rate(), test.Premium);
  }
}

TEST_F(Factors, AClaimsMadePolicyPaysByItsYearAndKindOfClass) {
  state.PolicyIntegers.RatingBasis = RatingBasis::ClaimsMade;
  state.PolicyDates.PolicyDate = "04/01/97";
  state.YearsFactorTable[2] = {{750, 820, 650}};
  state.YearsFactorTable[5] = {{950, 970, 900}};

  state.PolicyTexts.ClaimsMadeSince = "04/96";
  EXPECT_EQ(Rate(), 1640);  // 2.00 x .82
  line.BatchIntegers.FormCode = FormCode::Contracting;
  EXPECT_EQ(Rate(), 1500);  // A contractor: 2.00 x .75
  state.PolicyTexts.ClaimsMadeSince = "04/85";
  EXPECT_EQ(Rate(), 1900);
  EXPECT_EQ(state.PolicyIntegers.MaturityYear, 5);
}

TEST_F(Factors, TransitionBoundsHoldTheRatioOfNewExposureToOld) {
  records[RateType::BoundsByKind] = {10010, {750, 1250}};
  line.BatchIntegers.BoundKind = BoundKind::Premises;
  line.BatchIntegers.BoundSwitch = YesNo::Yes;
  const std::pair<float, float> premiums[] = {{2000, 3000}, {900, 2000}, {500, 1250}};  // x .75/.5, x 1, x 1.25/2
  for (const auto& [old_exposure, premium] : premiums) {
    line.BatchSingles.OldExposure = old_exposure;
    EXPECT_EQ(Rate(), premium) << old_exposure;
  }

  line.BatchSingles = {.ClassCode = 10010, .OldExposure = 1'000'000, .Exposure = 2};  // The ratio rounds to 0.
  EXPECT_EQ(Rate(), 1'500'000);                                                       // 2.00 x .75 x 1,000,000

  line.BatchSingles = {.ClassCode = 10010,
                       .OldExposure = 900,
                       .Exposure = 1000,
                       .LowerBound = -1,
                       .UpperBound = -2,
                       .KeepBounds = OperatorsBounds};
  EXPECT_EQ(Rate(), 2000);  // The operator's bounds are stored negative.
}

TEST_F(Factors, BoundsByTerritoryAreThoseOfTheTransitionYear) {
  records[RateType::Bounds] = {10010, {900, 1100, 800, 1200, 700, 1300, 600, 1400}};
  state.TerritoryPickRanges[Subline::Premises].RowCount = 3;  // Two pairs a year.
  state.PolicyIntegers.TransitionYear = 2;
  line.BatchIntegers.BoundSwitch = YesNo::Yes;
  line.BatchSingles.OldExposure = 500;
  EXPECT_EQ(Rate(), 1300);  // x 1.30 / 2
}

TEST_F(Factors, SplitLimitsAreWeighedByTheRangeOfTheClass) {
  constexpr int LimitList = 16;
  state.Steps.Add(LimitList, {{2, 2}, {200, 100}, {600, 300}});
  for (const int level : {1, 2, 3}) state.Steps.Add(level, {{150, 0, 100, 11, 104, 14}, {0, 0, 0, 0, 125, 34}});
  state.Steps.Add(14, {{80, 85, 70, 90, 60}, {20, 15, 30, 10, 40}, {2, 2, 3, 1, 4}});
  for (LimitGroup& group : state.LimitsTable[Subline::Premises]) group.ListTable = LimitList;
  state.PolicyIntegers.SublineStatus = {{LineStatus::FullTerm}};
  state.PolicyIntegers.LimitForm = LimitForm::Split;
  state.PolicyIntegers.PremisesLimits = {{{300, 600}, {100, 600}}};
  line.BatchIntegers.FormCode = FormCode::Manufacturing;

  LookUpIncreasedLimits(state);
  EXPECT_EQ(Rate(), 2434);                            // .70 x 1.25 + .30 x 1.04 + .03 = 1.217
  EXPECT_EQ(line.PremiumChain.Minimum.Premium, 183);  // 150 x 1.217
  EXPECT_EQ(state.ExperienceLimitFactors[1], 104);

  state.PolicyIntegers.PremisesLimits[1].First = 150;  // The tables lack it, so the factors stand.
  LookUpIncreasedLimits(state);
  EXPECT_EQ(Rate(), 2434);
}

TEST_F(Factors, ALossCostOfTheTablesIsPutOnTheLatestPremiumBase) {
  state.PremiumBaseFactorTable = {2, {{{{198001, 0.8F, 0.5F}, {199607, 0.9F, 0.93F}}}}};
  EXPECT_EQ(Rate(), 1860);
  line.BatchIntegers.PremiumBasePeriod = 1;
  EXPECT_EQ(Rate(), 1800);

  state.TerritoryClasses[2] = 10010;
  state.TerritoryList[++state.TerritoryCount] = line.BatchIntegers.Territory = 110;
  state.TerritoryRates[2][1] = 8;
  EXPECT_EQ(Rate(), 7200);
  EXPECT_EQ(Rate(Hawaii), 2000);  // Neither city territories nor conversions.
  line.BatchIntegers.Territory = 120;
  EXPECT_EQ(Rate(), 1800);  // A territory that the city table lacks takes the file's rate.
}

TEST_F(Factors, AnOverrideIsCarriedToTheNewPremiumBaseInNewYorkOnly) {
  records.clear();
  state.PremiumBaseFactorTable = {2, {{{{198001, 1, 0.8F}, {199607, 1, 0.9F}}}}};
  line.BatchTexts.Revision = "s01-95";
  line.PremiumChain.Premium.Rate = -4;
  EXPECT_EQ(Rate(Hawaii), 4000);
  EXPECT_EQ(Rate(NewYork), 4500);  // 4 / .8 x .9
}

TEST_F(Factors, AStoredRateIsReducedOnlyOnce) {
  records.clear();
  state.ReductionSwitch = true;
  line.PremiumChain.Premium.Rate = 2;
  EXPECT_EQ(Rate(), 1990);
  EXPECT_EQ(Rate(), 1990);
}

TEST_F(Factors, ATerritoryClassThatNoTableHasIsMultipliedOnlyOnce) {
  records.clear();
  state.TerritoryClasses[1] = 10010;
  state.LossCostMultiplierSwitch = true;
  multiplier = 2;
  line.LineLimitFactors[ChainKind::Premium].Rate.Value = 3;
  EXPECT_EQ(Rate(), 12'000);  // 3 x 2, and the increased limits factor x 2 as well
  EXPECT_EQ(Rate(), 12'000);
}

TEST_F(Factors, TheSecondChainIsConvertedOnceMoreByItsFirstRating) {
  MakeProtective();
  state.PremiumBaseFactorTable.Entries[0].SecondFactor = 0.5F;
  EXPECT_EQ(Rate(), 1250);  // 1.00 x 1,000 and .50 x 500
  EXPECT_EQ(Rate(), 1500);
  line.PremiumChain.Second.Rate = -3;
  EXPECT_EQ(Rate(), 2500);
  EXPECT_EQ(Rate(NewJersey), 3000);  // No conversion, and no rate of its own: 2.00 x 1,500
}

TEST_F(Factors, TheSecondPremiumOfAProtectiveLineIsMultipliedToo) {
  MakeProtective();
  state.LossCostMultiplierSwitch = true;
  multiplier = 1.5F;
  // 2.00 x 1.5 = 3.00 on both chains, and an increased limits factor of 1 x 1.5: 3 x 1.5 x (1,000 + 500).
  EXPECT_EQ(Rate(), 6750);
  EXPECT_EQ(line.LineLimitFactors[ChainKind::Second], (RateDevelopment{{2, 1.5F}, {1, 1.5F}}));
  EXPECT_EQ(line.LineLimitFactors[ChainKind::Minimum], (RateDevelopment{{}, {1, 1.5F}}));

  // The operator's loss cost for the second chain makes its rate: 4 x 1.5 = 6, and 6 x 1.5 x 500 = 4500.
  line.LineLimitFactors[ChainKind::Second].Rate.Value = -4;
  EXPECT_EQ(Rate(), 4500 + 4500);
  EXPECT_EQ(line.PremiumChain.Second.Rate, -6);
}

TEST_F(Factors, ADeletedLineReturnsBothItsPremiums) {
  MakeProtective();
  ASSERT_EQ(Rate(), 3000);
  line.PremiumChain.Premium.PriorPremium = 2000;
  line.PremiumChain.Premium.FinalPremium = -1800;  // An override, which goes with the line.
  line.PremiumChain.Second.PriorPremium = 1000;
  state.TransactionKind = TransactionCode::NewEndorsement;
  state.PolicyDates.ProRataFactor = 0.5F;
  state.LineIndex[1].Status = LineStatus::Deleted;
  Rate();
  EXPECT_EQ(state.PremiumSummary.Sublines[Subline::OwnersContractors].ProRated, -1500);

  // Only a cancellation charges a deleted line once more, both premiums, and is owed their share: 3000 x .5.
  state.TransactionKind = TransactionCode::Cancellation;
  line.PremiumChain.Premium.PriorPremium = line.PremiumChain.Second.PriorPremium = 0;
  Rate();
  EXPECT_EQ(state.PremiumSummary.Sublines[Subline::OwnersContractors].ProRated, 1500);
}

TEST_F(Factors, ALineWithoutExposureCostsNothingButItsMinimum) {
  line.BatchSingles.Exposure = 0;
  EXPECT_EQ(Rate(), 100);
  EXPECT_EQ(line.PremiumChain.Premium.Premium, 0);
  state.ZeroExposureSwitch = ZeroExposureMinimum::Nothing;
  EXPECT_EQ(Rate(), 0);
}

TEST_F(Factors, AStoredIndexOutsideItsTableIsAnError) {
  const LineIntegers sound = line.BatchIntegers;
  const std::pair<std::int16_t LineIntegers::*, std::int16_t> faults[] = {{&LineIntegers::PremisesLimitLevel, 0},
                                                                          {&LineIntegers::PremisesLimitLevel, 4},
                                                                          {&LineIntegers::TerritoryChoice, 40},
                                                                          {&LineIntegers::BasisCode, 0},
                                                                          {&LineIntegers::LineNumber, 206}};
  for (const auto& [field, value] : faults) {
    line.BatchIntegers = sound;
    line.BatchIntegers.*field = value;
    EXPECT_EQ(ErrorOf([&] { Rate(); }), 9) << value;
  }
}

}  // namespace
}  // namespace qv::gl
