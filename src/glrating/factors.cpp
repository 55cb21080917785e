/*
 * Refreshes the factors that a line's dirty word names and writes them into its premium, minimum
 * and second chains. RecomputeFactors builds a FactorLoop around the line; Run takes the factors
 * in turn, Compute finds each value, and Apply or Set stores it. The order matters: the rate comes
 * first, and what it learns stays in the line and in the work copy `current_` for later factors.
 * The shared state supplies tables and switches and takes back a few results, such as the maturity
 * year and the deductible code.
 */
#include "glrating/factors.h"

#include <cmath>
#include <initializer_list>

#include "common/checked.h"
#include "common/rounding.h"
#include "glrating/class_lookup.h"
#include "glrating/library/limits.h"
#include "glrating/library/multiplier_file.h"
#include "glrating/library/premium_base.h"
#include "glrating/library/rules.h"
#include "glrating/premium_chain.h"

namespace qv::gl {
namespace {

using FactorColumns = std::initializer_list<ChainKind>;
constexpr FactorColumns BothPremiums{ChainKind::Premium, ChainKind::Second};
constexpr FactorColumns AllChains{ChainKind::Premium, ChainKind::Minimum, ChainKind::Second};

// The cast comes before the division: 1150 gives 1.15, where integers would give 1.
float FromThousandths(int value) { return static_cast<float>(value) / 1000; }

// Knows nothing of earlier reductions: 4.00 becomes 3.98, and a second call would take it lower.
// The callers guard it with the flags RateReduced and SecondRateReduced.
float Reduced(const RatingTables& tables, float rate) {
  const float reduced = rate * 0.995F;
  return tables.RoundRateSwitch ? RoundRate(reduced) : reduced;
}

// One line's pass through the factors. What a look-up learns about the line is kept in a work copy for the factors
// after it.
class FactorLoop {
 public:
  // Keeps references to the rating and the line, so both must outlive the object. The work copy is
  // taken here, before any factor is touched.
  FactorLoop(const Rating& rating, ClassLine& line, ClassLine* partner)
      : rating_(rating), state_(rating.State), line_(line), partner_(partner), current_(CurrentLineOf(line)) {}

  void Run();

 private:
  // A loss cost, and whether it is rather the line's rate as it stands.
  struct LossCost {
    float Value = 0;
    bool IsStoredRate = false;
  };

  void Compute(Factor factor);
  void ResetMinimumChain();

  void ComputeRate();
  bool ReadLineRate(RateType type);
  void UseClassLossCost();
  LossCost ChooseLossCost(bool rate_was_read) const;
  float Redated(float amount) const;
  void ApplyRate(float rate, bool is_stored_rate);

  float SublineFactor() const;
  void ComputeRateDeduction();
  void ComputeBasisFactor();
  void ComputeIncreasedLimits();
  void ComputeDeductible();
  float YearsFactor();
  float TransitionFactor();
  void ReadRateBounds();
  void ComputeModification();
  void ComputeMinimumRate();

  float LookupLossCostMultiplier(float value, ChainKind chain, MultiplierKind kind, int position);
  void Apply(FactorColumns chains, ChainItem item, float value);
  void ReduceSecondRate();
  void CopyRateToSecondChain();
  // Code that assigns an item directly bypasses SetItem and with it ForceRecompute.
  void Set(float& item, float value) const { SetItem(item, value, state_.ForceRecompute); }

  LineIntegers& Integers() const { return line_.BatchIntegers; }
  Subline LineSubline() const { return line_.BatchIntegers.Subline; }
  RatingBasis Basis() const { return state_.PolicyIntegers.RatingBasis; }
  // The mask belongs to the shared state and not to the line, so lines rated with the same mask
  // get the same answer.
  bool LossCostsAreFresh() const { return state_.ControlIntegers.ChangeMask.Has(LossCostsChanged); }

  const Rating& rating_;
  GlSharedState& state_;
  ClassLine& line_;
  ClassLine* partner_;
  CurrentLine current_;
};

void FactorLoop::Run() {
  ResetMinimumChain();
  for (const Factor factor : EnumRange<Factor::Rate, Factor::Further>) {
    // Each bit is tested when its turn comes, and the word is emptied after the last one. A bit
    // raised during the pass for an earlier factor is therefore dropped with the rest.
    if (Integers().DirtyWord.Has(factor)) Compute(factor);
  }
  Integers().DirtyWord = {};

  // A minimum premium that no table has stays as the operator gave it.
  if (current_.CurrentIntegers.MinimumRateState == Lookup::Missing && current_.MinimumRate > 0) {
    // Stands after the loop so that it has the last word over a rate that ComputeMinimumRate
    // stored.
    Set(line_.PremiumChain.Minimum.Rate, current_.MinimumRate);
  }
}

// The transition factor goes into one of two items, chosen by Factor8Selector, and
// BoundCounterpart puts 1 into the other so that it counts once. With RateAdjustment selected,
// 1.25 lands there and PremiumAdjustment becomes 1. After a change of the selector both bits must
// be raised, or the former item keeps its factor.
void FactorLoop::Compute(Factor factor) {
  const bool bounds_adjust_rate = state_.Factor8Selector == BoundFactorItem::RateAdjustment;
  const ChainItem bound_item = bounds_adjust_rate ? ChainItem::RateAdjustment : ChainItem::PremiumAdjustment;
  const ChainItem other_item = bounds_adjust_rate ? ChainItem::PremiumAdjustment : ChainItem::RateAdjustment;
  switch (factor) {
    case Factor::Rate:
      return ComputeRate();
    case Factor::SublineFactor:
      return Apply(BothPremiums, ChainItem::SublineFactor, SublineFactor());
    case Factor::RateDeduction:
      return ComputeRateDeduction();
    case Factor::Basis:
      return ComputeBasisFactor();
    case Factor::IncreasedLimits:
      // The deductible factor is read at the line's limit level too, so new limits refresh both.
      ComputeIncreasedLimits();
      return ComputeDeductible();
    case Factor::Deductible:
      return ComputeDeductible();
    case Factor::Years:
      return Apply(BothPremiums, ChainItem::YearsFactor, YearsFactor());
    case Factor::Bound:
      return Apply(BothPremiums, bound_item, TransitionFactor());
    case Factor::Modification:
      return ComputeModification();
    case Factor::Exposure:
      // The first chain only, since the second has an exposure of its own, which HasSecondPremium
      // tests.
      return Apply({ChainKind::Premium}, ChainItem::Exposure, line_.BatchSingles.Exposure);
    case Factor::BoundCounterpart:
      return Apply(BothPremiums, other_item, 1);
    case Factor::Package:
      return Apply(AllChains, ChainItem::PackageFactor, state_.PremiumSummary.PackageFactor);
    case Factor::MinimumRate:
      return ComputeMinimumRate();
    case Factor::Further:
      return Apply(BothPremiums, ChainItem::FurtherFactor, 1);
  }
}

// These items have no part in a minimum premium.
void FactorLoop::ResetMinimumChain() {
  // A factor of 1 and an addend of 0 are neutral. This runs on every pass, whatever the dirty word
  // says, and the factors of the loop write these items into the other chains only.
  Chain& minimum = line_.PremiumChain.Minimum;
  for (float* factor : {&minimum.SublineFactor, &minimum.YearsFactor, &minimum.RateAdjustment, &minimum.FurtherFactor,
                        &minimum.Exposure, &minimum.PremiumAdjustment}) {
    Set(*factor, 1);
  }
  Set(minimum.RateDeduction, 0);
  Set(minimum.MinimumAdjustment, 0);
}

// The rate is the loss cost times the insurer's multiplier.
void FactorLoop::ComputeRate() {
  // Comes first because the partner's copy and UseClassLossCost below both take the loss costs
  // from the refreshed line.
  if (state_.HasFreshRates() && !rating_.BackedOut) ReadClassTableLine(rating_, line_, current_);
  const bool rate_was_read = ReadLineRate(RateType::Rate);
  if (LossCostsAreFresh()) {
    if (partner_ != nullptr) partner_->LineFactors = line_.LineFactors;
    UseClassLossCost();
    // Called here besides its own turn in the loop, so fresh loss costs renew the minimum even
    // when its bit is not set.
    ComputeMinimumRate();
  }

  // Chosen only now, because UseClassLossCost may have replaced the rate both in the work copy and
  // in the chain.
  const LossCost loss_cost = ChooseLossCost(rate_was_read);
  const int position =
      LcmColumnForClass(line_.BatchSingles.ClassCode, LineSubline(), Basis(), state_.ProgramNames.HasClaimsMadeRates());
  ApplyRate(LookupLossCostMultiplier(loss_cost.Value, ChainKind::Premium, MultiplierKind::Rate, position),
            loss_cost.IsStoredRate);
}

// Returns whether a table gave a rate.
bool FactorLoop::ReadLineRate(RateType type) {
  const auto record = rating_.Rates.FindRates(type, LineSubline(), line_.BatchSingles.ClassCode);
  const bool rate_was_read = UseRateRecord(state_, type, record, line_, current_);
  if (rate_was_read) current_.Rate = OnLatestBase(rating_, Integers(), current_.Rate);
  return rate_was_read;
}

// Where the rate file has no rate, the class table may have an estimated loss cost.
void FactorLoop::UseClassLossCost() {
  const int column = RatingColumn(LineSubline(), Basis());
  if (current_.CurrentIntegers.RateState != Lookup::Missing) return;
  // An override, or a loss cost of 0 or less, leaves the rate as it stands.
  if (line_.LineOverrideBits.Has(LossCostOverride(column)) || line_.LineFactors[column] <= 0) return;
  current_.Rate = OnLatestBase(rating_, Integers(), line_.LineFactors[column]);
  // Goes into the chain without a multiplier. When no rate was read and no loss cost is noted,
  // ChooseLossCost ends at this very item and returns it as a stored rate.
  ApplyRate(current_.Rate, false);
}

// Takes the first that applies: the rate just read, the loss cost noted at an earlier look-up, or
// the rate in the chain. Only the last is marked as stored, which lets ReduceRate recognise a rate
// already reduced.
FactorLoop::LossCost FactorLoop::ChooseLossCost(bool rate_was_read) const {
  // Where no table gave a rate this time, the work copy holds the line's own rate, which has had its multiplier.
  if (rate_was_read) {
    const bool class_found = current_.CurrentIntegers.ClassState == Lookup::Found;
    const bool rate_found = current_.CurrentIntegers.RateState == Lookup::Found;
    if (line_.IsTerritoryClass || (class_found && (rate_found || current_.Rate > 0))) return {current_.Rate};
  }
  const float stored = line_.LineLimitFactors[ChainKind::Premium].Rate.Value;
  // A noted -2.50 is an override and counts with or without multipliers. A noted 2.50 counts only
  // with them, and 0 falls through to the chain.
  if (stored < 0 || (stored > 0 && state_.LossCostMultiplierSwitch)) return {Redated(stored)};
  return {Redated(line_.PremiumChain.Premium.Rate), true};
}

// An override given under an earlier revision is carried over to the premium base of this one.
float FactorLoop::Redated(float amount) const {
  if (amount >= 0 || !rating_.Build.ConvertsPremiumBase) return amount;
  const std::int32_t rated = ParseMonthYear(line_.BatchTexts.Revision);
  if (rated == ParseMonthYear(state_.ProgramNames.RevisionMonthYear())) return amount;
  // The factor of the earlier revision has to come off before the latest goes on, or the amount
  // would carry both.
  const float unconverted = RemovePremiumBaseFactor(LineSubline(), amount, Integers().PremiumBasePeriod,
                                                    state_.PremiumBaseFactorTable, rated);
  return OnLatestBase(rating_, Integers(), unconverted);
}

void FactorLoop::ApplyRate(float rate, bool is_stored_rate) {
  Apply({ChainKind::Premium}, ChainItem::Rate, ReduceRate(state_, line_, rate, is_stored_rate));
}

// The product of the optional items chosen.
float FactorLoop::SublineFactor() const {
  if (LineSubline() == Subline::Premises) return FromThousandths(state_.PolicyFactorIntegers.PremisesFactor);
  if (LineSubline() == Subline::Products) return FromThousandths(state_.PolicyFactorIntegers.ProductsFactor);
  return 1;
}

// Under the exclusions that bring one, the deduction is the operator's; otherwise there is none.
void FactorLoop::ComputeRateDeduction() {
  // Returning here leaves RateDeductionSwitch as it is, along with the amount.
  if (HasBit7Or8(state_.PolicyIntegers.Exclusions) && LineSubline() == Subline::Premises) return;
  Integers().RateDeductionSwitch = YesNo::No;
  Apply(BothPremiums, ChainItem::RateDeduction, 0);
}

// The premiums take the factor if the rate was found, or if it is missing and Factor4SublineBits
// names the subline; any other state gives 1. The minimum ignores the rate state and goes by
// Factor4MinimumBits.
void FactorLoop::ComputeBasisFactor() {
  const float factor = BasisFactorValue(state_, Basis(), LineSubline());
  const Lookup rate_state = Integers().RateState;
  const bool on_rate =
      rate_state == Lookup::Found || (rate_state == Lookup::Missing && state_.Factor4SublineBits.Has(LineSubline()));

  PremiumChains& chains = line_.PremiumChain;
  Set(chains.Premium.BasisFactor, on_rate ? factor : 1);
  if (state_.ThirdChainSwitch) Set(chains.Second.BasisFactor, on_rate ? factor : 1);
  Set(chains.Minimum.BasisFactor, state_.Factor4MinimumBits.Has(LineSubline()) ? factor : 1);
}

// The increased limits factor has a multiplier of its own.
void FactorLoop::ComputeIncreasedLimits() {
  const int level = Integers().LimitLevel();
  const float factor = state_.PolicyIntegers.LimitForm == LimitForm::Single
                           ? state_.LimitFactorTable[LineSubline()][level]
                           : state_.LimitFactorTableByForm[LineSubline()][level][static_cast<int>(Integers().FormCode)];
  const int position = LcmColumnForLimitLevel(LineSubline(), level);
  // One look-up for each chain, since value and multiplier are noted under each chain separately.
  for (const ChainKind chain : AllChains) {
    Apply({chain}, ChainItem::IncreasedLimits,
          LookupLossCostMultiplier(factor, chain, MultiplierKind::IncreasedLimits, position));
  }
}

void FactorLoop::ComputeDeductible() {
  // A reference into the shared state: a code reset below is reset for the whole subline, not for
  // this line alone.
  Deductible& deductible = state_.LimitTables[LineSubline()];
  const float factor = deductible.Kind == DeductibleKind::None ? 0 : deductible.Factors[Integers().LimitLevel()];
  if (factor == 0) {
    line_.PremiumChain.Premium.Deductible = line_.PremiumChain.Minimum.Deductible = 0;  // overrides too
    deductible.Code = NoDeductibleCode;
  }
  Apply(AllChains, ChainItem::Deductible, factor);
}

// A claims-made policy costs less in its first years.
float FactorLoop::YearsFactor() {
  constexpr int Works = 0;
  constexpr int OtherPremises = 1;
  constexpr int Products = 2;
  if (Basis() != RatingBasis::ClaimsMade) return 1;

  // The year becomes the first index of YearsFactorTable, so the result of MaturityYear has to lie
  // within that table.
  const std::int16_t year = MaturityYear(state_.PolicyDates.PolicyDate, state_.PolicyTexts.ClaimsMadeSince);
  state_.PolicyIntegers.MaturityYear = year;
  const bool is_works = Integers().FormCode == FormCode::Manufacturing || Integers().FormCode == FormCode::Contracting;
  // Products is tested first: a products line coded Contracting takes column 2, a premises line
  // with that code column 0.
  const int kind = LineSubline() == Subline::Products ? Products : is_works ? Works : OtherPremises;
  return FromThousandths(state_.YearsFactorTable[year][kind]);
}

// Softens the step from a class's old premium base to its new one.
float FactorLoop::TransitionFactor() {
  const BoundKind kind = Integers().BoundKind;
  if (LineSubline() == Subline::Products && (kind == BoundKind::ByTerritory || kind == BoundKind::Premises)) {
    // This changes the line itself, and the test that follows then returns 1 for it.
    Integers().BoundSwitch = YesNo::NotAsked;
  }
  if (Integers().BoundSwitch != YesNo::Yes) return 1;

  ReadRateBounds();
  LineSingles& singles = line_.BatchSingles;
  // A new exposure of 0 counts as 1. An exposure of 1200 against an old one of 1000 gives the
  // ratio 1.2.
  const float ratio = Divide(singles.Exposure != 0 ? singles.Exposure : 1, singles.OldExposure);
  singles.BoundRatio = static_cast<float>(Round5(static_cast<double>(ratio)));
  // A ratio too small for five decimals is taken as it is.
  singles.BoundFactor =
      BoundFactor(singles.BoundRatio != 0 ? singles.BoundRatio : ratio, singles.LowerBound, singles.UpperBound);
  return singles.BoundFactor;
}

void FactorLoop::ReadRateBounds() {
  LineSingles& singles = line_.BatchSingles;
  // Saved before the look-up, which may overwrite both bounds in the line.
  const RateBounds stored{singles.LowerBound, singles.UpperBound};
  ReadLineRate(Integers().BoundKind == BoundKind::ByTerritory ? RateType::Bounds : RateType::BoundsByKind);

  const bool class_keeps_them = rating_.Build.ConvertsPremiumBase
                                    ? Integers().ConversionState == ConversionState::AsOffered
                                    : Integers().StoredBounds == StoredBounds::Kept;
  // The saved pair returns if the look-up leaves both bounds at 0, if the class keeps its own, or
  // if the operator gave them. A single bound of 0 does not bring it back.
  if ((singles.LowerBound == 0 && singles.UpperBound == 0) || class_keeps_them ||
      singles.KeepBounds == OperatorsBounds) {
    singles.LowerBound = stored.Lower;
    singles.UpperBound = stored.Upper;
  }
}

void FactorLoop::ComputeModification() {
  const PremiumSummary& summary = state_.PremiumSummary;
  // A line whose rate is missing takes the judgment modification in place of the product of the
  // state's factors.
  const bool judged = Integers().RateState == Lookup::Missing;
  PremiumChains& chains = line_.PremiumChain;
  Set(chains.Premium.Modification, judged ? summary.JudgmentModification : state_.RmfFactors[rmf::Product]);
  Set(chains.Minimum.Modification, summary.MinimumModification);
  // Copied after the first chain is set, so the second takes what SetItem left there, which need
  // not be the value just computed.
  if (state_.ThirdChainSwitch) chains.Second.Modification = chains.Premium.Modification;
}

void FactorLoop::ComputeMinimumRate() {
  const Lookup state = Integers().MinimumRateState;
  // A missing minimum is tried again only when loss costs are fresh; states other than found and
  // missing leave the chain's rate alone.
  if (state != Lookup::Found && !(state == Lookup::Missing && LossCostsAreFresh())) return;

  // A special combined minimum covers products too, and stands on the premises line.
  const std::optional<float> combined = LookupTableFactor(state_.ClassFactorTable, line_.BatchSingles.ClassCode);
  Integers().TableListedMinimum = combined.has_value();
  float rate = !combined ? TableMinimumRate(state_.Steps, LineSubline(), Integers().LimitLevel())
               : LineSubline() == Subline::Products ? 0
                                                    : *combined;

  const LineIntegers& found = current_.CurrentIntegers;
  if (found.ClassState == Lookup::Missing || (found.RateState == Lookup::Missing && current_.MinimumRate > 0)) {
    // Replaces even a combined minimum. For a missing class it does so even when the work copy
    // holds 0.
    rate = current_.MinimumRate;
  }
  Apply({ChainKind::Minimum}, ChainItem::Rate, rate);
}

// Notes the value and its multiplier for the worksheet, and returns their product. Without a multiplier the value
// stands for itself.
float FactorLoop::LookupLossCostMultiplier(float value, ChainKind chain, MultiplierKind kind, int position) {
  if (!state_.LossCostMultiplierSwitch) {
    // Emptying the pair keeps a later ChooseLossCost from taking up a loss cost noted while
    // multipliers were on.
    line_.LineLimitFactors[chain][kind] = {};
    return value;
  }
  const std::optional<float> multiplier = rating_.Rates.FindMultiplier(Integers().Territory, position);
  if (!multiplier) return value;

  const auto note = [&](ChainKind into) {
    Set(line_.LineLimitFactors[into][kind].Value, value);
    Set(line_.LineLimitFactors[into][kind].Multiplier, *multiplier);
  };
  note(chain);
  if (HasSecondPremium(state_, line_)) {
    note(ChainKind::Second);
    // The second rate is rebuilt at each such look-up, also one for increased limits, from its
    // noted loss cost. It starts unreduced, so the flag is cleared to let the next Apply reduce
    // it.
    line_.PremiumChain.Second.Rate = Multiplied(line_.LineLimitFactors[ChainKind::Second].Rate);
    line_.LineFlags.Clear(LineFlag::SecondRateReduced);
  }
  // Multiplies the pair as it stands after SetItem, not the arguments. A noted 2.00 with a
  // multiplier of 1.35 gives 2.70.
  return Multiplied(line_.LineLimitFactors[chain][kind]);
}

// Each item written, not only the rate, also brings the second chain's rate up to date. A pending
// reduction is taken before the write, and the copy follows it so that a new first rate carries
// over at once. The list must not be kept, since braces at the call live only as long as the
// call's expression.
void FactorLoop::Apply(FactorColumns chains, ChainItem item, float value) {
  for (const ChainKind chain : chains) {
    ReduceSecondRate();
    Set(line_.PremiumChain[chain][item], value);
    CopyRateToSecondChain();
  }
}

void FactorLoop::ReduceSecondRate() {
  if (!state_.ReductionSwitch || !HasSecondPremium(state_, line_)) return;
  // Without this test the reduction would come off again with each item written.
  if (line_.LineFlags.Has(LineFlag::SecondRateReduced)) return;
  line_.LineFlags.Set(LineFlag::SecondRateReduced);
  line_.PremiumChain.Second.Rate = Reduced(state_, line_.PremiumChain.Second.Rate);
}

// Only an override of 1 or more gives the second chain a rate of its own.
void FactorLoop::CopyRateToSecondChain() {
  const float first = line_.PremiumChain.Premium.Rate;
  float& second = line_.PremiumChain.Second.Rate;
  if (rating_.Build.SecondRateIsFirst) {
    second = first;
  } else {
    // With the third chain on, 3.00 or -0.80 gives way to the first rate, while -1.50 stays. With
    // it off, the second rate is merely rounded.
    second = RoundRate(state_.ThirdChainSwitch && second > -1 ? first : second);
  }
}

}  // namespace

void RecomputeFactors(const Rating& rating, ClassLine& line, ClassLine* partner) {
  // Cleared first because only some builds run the test, and ChooseLossCost reads the mark in all
  // of them.
  line.IsTerritoryClass = false;
  if (rating.Build.HasTerritoryClasses) TestTerritoryClass(rating.State, line);
  FactorLoop(rating, line, partner).Run();
}

float Multiplied(const MultipliedValue& pair) { return RoundRate(pair.Value * pair.Multiplier); }

// A looked-up rate arrives unreduced and is reduced each time; one that comes back from the line
// is reduced only if RateReduced is not yet set. So 4.00 gives 3.98, and when 3.98 returns as the
// stored rate it stays 3.98. Products lines are exempt.
float ReduceRate(const GlSharedState& state, ClassLine& line, float rate, bool is_stored_rate) {
  const Subline subline = line.BatchIntegers.Subline;
  if (!state.ReductionSwitch || subline == Subline::Products) return rate;

  // Without multipliers an operator's rate is not looked up afresh, so it comes here as it left.
  const int column = RatingColumn(subline, state.PolicyIntegers.RatingBasis);
  const bool entered = rate < 0 || line.LineOverrideBits.Has(LossCostOverride(column));
  const bool comes_round_again = is_stored_rate || (entered && !state.LossCostMultiplierSwitch);
  if (comes_round_again && line.LineFlags.Has(LineFlag::RateReduced)) return rate;

  line.LineFlags.Set(LineFlag::RateReduced);
  return Reduced(state, rate);
}

float OnLatestBase(const Rating& rating, const LineIntegers& line, float amount) {
  if (!rating.Build.ConvertsPremiumBase) return amount;
  return ApplyPremiumBaseFactor(line.Subline, amount, line.PremiumBasePeriod, rating.State.PremiumBaseFactorTable);
}

bool HasSecondPremium(const GlSharedState& state, const ClassLine& line) {
  return state.ThirdChainSwitch && line.BatchIntegers.Subline == Subline::OwnersContractors &&
         line.PremiumChain.Second.Exposure > 0;
}

// Goes by the class code and not by the exposure, so it can be true while HasSecondPremium is
// still false.
bool CanHaveSecondPremium(const GlSharedState& state, const ClassLine& line) {
  return state.ThirdChainSwitch && line.BatchIntegers.Subline == Subline::OwnersContractors &&
         IsSpecialClassCode(line.BatchSingles.ClassCode);
}

float BasisFactorValue(const RatingTables& tables, RatingBasis basis, Subline subline) {
  if (tables.BasisFactorInRmf) return 1;
  // Each basis has three rows: subline number 1 reads row 1, or row 4 for claims-made. A further
  // subline would run into the claims-made rows.
  const int row = (basis == RatingBasis::ClaimsMade ? 3 : 0) + static_cast<int>(subline);
  return tables.BasisFactorTable[row][tables.BasisFactorColumn];
}

// Bounds that the operator gave are stored negative.
float BoundFactor(float ratio, float lower_bound, float upper_bound) {
  // The factor brings the ratio to the bound it passed. A ratio of 0.5 under a lower bound of 0.8
  // gives 1.6, and a ratio of 2 over an upper bound of 1.25 gives 0.625. Within the bounds it is
  // 1.
  if (std::abs(lower_bound) > ratio) return Round3(Divide(std::abs(lower_bound), ratio));
  if (std::abs(upper_bound) < ratio) return Round3(Divide(std::abs(upper_bound), ratio));
  return 1;
}

}  // namespace qv::gl
