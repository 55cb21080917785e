/*
 * Turns the factors of classification lines into premiums, in three stages that depend on each
 * other. RateLine works out a line's chains and adds them to its subline; ChooseSublinePremiums
 * then decides whether the lines or a minimum premium are charged; SettleLine gives each line its
 * final and pro-rated premium from that decision. The sublines must be complete before the choice
 * is made, and the choice made before a line is settled. Sums build up in the shared
 * PremiumSummary, so ClearSublinePremiums has to come before a new round.
 */
#include "glrating/line_rating.h"

#include <cmath>

#include "glrating/library/rules.h"
#include "glrating/premium_chain.h"

namespace qv::gl {
namespace {

// The status is kept in the shared line index and not in the line itself, so the reference shows
// changes made through any other call.
LineStatus& StatusOf(GlSharedState& state, const ClassLine& line) {
  return state.LineIndex[line.BatchIntegers.LineNumber].Status;
}

// A cancellation deletes everything, and rates it once more to find what is to be returned.
bool IsRatedNow(const GlSharedState& state, LineStatus status) {
  return IsInForce(status) || (status == LineStatus::Deleted && state.IsCancellation());
}

// Calls `work` with the line's premium chain, and with its second one where those are kept.
void ForPremiumChains(const GlSharedState& state, ClassLine& line, const auto& work) {
  work(line.PremiumChain.Premium);
  if (state.ThirdChainSwitch) work(line.PremiumChain.Second);
}

void UpdateDirtyWord(GlSharedState& state, ClassLine& line) {
  LineIntegers& integers = line.BatchIntegers;
  RecomputeWord& dirty = integers.DirtyWord;
  // Requests for the subline and for the whole policy are added to those the line already has.
  dirty |= state.ControlIntegers.SublineRecompute[integers.Subline] | state.ControlIntegers.GlobalRecompute;
  // The minimum rate has to follow when the increased limits are worked out again.
  if (dirty.Has(Factor::IncreasedLimits)) dirty.Set(Factor::MinimumRate);
  // A fixed class keeps its rate even when a recompute was asked for. If that was the only
  // request, the word ends up empty and the line is not marked as rated.
  if (integers.ClassState == Lookup::Fixed) dirty.Clear(Factor::Rate);
  if (integers.ClassState == Lookup::Found && state.HasFreshRates()) dirty.Set(Factor::Rate);
  if (integers.PackageFactorSwitch == YesNo::No) dirty.Clear(Factor::Package);
  if (dirty.Any()) MarkRated(state, line);
}

// A line deleted before this transaction has no pro-rata factor, and so no return or additional premium.
void SetProRataFactor(GlSharedState& state, ClassLine& line) {
  if (state.IsFullTermTransaction()) return;
  const LineStatus status = StatusOf(state, line);
  ForPremiumChains(state, line, [&](Chain& chain) {
    // Clears what an earlier rating left behind. An unchanged line goes on to receive its factor
    // below, while one deleted earlier returns first and keeps the zeros.
    if (status == LineStatus::Unchanged || status == LineStatus::DeletedEarlier) {
      chain.MinimumAdjustment = chain.FinalPremium = chain.Change = chain.ProRataFactor = chain.ProRatedPremium = 0;
    }
    if (status == LineStatus::DeletedEarlier) {
      chain.PriorPremium = 0;
      return;
    }
    // A line that the transaction leaves alone is pro-rated too: its final premium moves when its subline's minimum
    // premium comes or goes, and that move is owed or returned. Where nothing moved, it comes to nothing.
    SetItem(chain.ProRataFactor, state.PolicyDates.ProRataFactor, state.ForceRecompute);
  });
}

void ConvertSecondRate(const Rating& rating, ClassLine& line) {
  float& rate = line.PremiumChain.Second.Rate;
  ConversionState& conversion = line.BatchIntegers.ConversionState;
  // The state keeps a rate from being converted twice when the line is rated again. A rate of 0
  // does not count as converted, so one that is filled in later still will be.
  if (!rating.Build.ConvertsPremiumBase || rate == 0 || conversion != ConversionState::NotConverted) return;
  rate = OnLatestBase(rating, line.BatchIntegers, rate);
  conversion = ConversionState::Converted;
}

// A class that is listed "if any" costs nothing, not the dollar that the least premium is.
void CheckExposure(const GlSharedState& state, ClassLine& line) {
  const bool given = line.PremiumChain.Premium.Exposure > 0;
  line.BatchIntegers.ExposureState = given ? ExposureState::Given : ExposureState::IfAny;
  if (given) return;
  // The first chain's exposure decides for the second as well. The line's minimum premium is
  // zeroed only under the setting tested below, and stays as worked out otherwise.
  ForPremiumChains(state, line, [&](Chain& chain) { SetItem(chain.Premium, 0, state.ForceRecompute); });
  if (state.ZeroExposureSwitch == ZeroExposureMinimum::Nothing)
    SetItem(line.PremiumChain.Minimum.Premium, 0, state.ForceRecompute);
}

void WorkOutPremiums(const Rating& rating, ClassLine& line) {
  const GlSharedState& state = rating.State;
  const LineIntegers& integers = line.BatchIntegers;
  const ChainRules rules{state.ForceRecompute, rating.Build.RoundsAdjustedRate};
  const float unit = BasisDivisor(integers.BasisCode);
  PremiumChains& chains = line.PremiumChain;

  // The second rate must be on the latest base before the premiums are worked out from it.
  // CheckExposure comes last, because it replaces premiums that the steps before it have set.
  ConvertSecondRate(rating, line);
  ForPremiumChains(state, line, [&](Chain& chain) { WorkOutPremium(chain, unit, rules); });
  if (state.ThirdChainSwitch && chains.Second.Exposure == 0) SetItem(chains.Second.Premium, 0, rules.Force);
  WorkOutMinimumPremium(chains.Minimum, integers.TableListedMinimum && integers.Subline == Subline::Products, rules);
  CheckExposure(state, line);
}

void AddToSubline(GlSharedState& state, const ClassLine& line) {
  const LineIntegers& integers = line.BatchIntegers;
  PremiumSummary& summary = state.PremiumSummary;
  SublinePremium& subline = summary.Sublines[integers.Subline];
  SublineMinimum& minimum = state.SublineMinimumTable[integers.Subline];

  subline.LinePremiums += std::abs(line.PremiumChain.Premium.Premium);
  if (HasSecondPremium(state, line)) subline.LinePremiums += std::abs(line.PremiumChain.Second.Premium);

  const float line_minimum = std::abs(line.PremiumChain.Minimum.Premium);
  // Only a higher minimum replaces the one found so far, so the first of equals carries it: with
  // 100, 250 and 250, the second line does. Minimums listed in the table are kept apart, for the
  // combined minimum.
  if (!integers.TableListedMinimum && line_minimum > subline.Minimum) {
    subline.Minimum = summary.MinimumBeforeChoice[integers.Subline] = line_minimum;
    minimum.CarryingLine = integers.LineNumber;
  }
  if (integers.TableListedMinimum && line_minimum > summary.TableListedMinimum[integers.Subline]) {
    summary.TableListedMinimum[integers.Subline] = line_minimum;
    minimum.TableListedLine = integers.LineNumber;
  }
  if (minimum.Choice == MinimumChoice::NoMinimum) {
    subline.Minimum = 0;
    minimum.CarryingLine = 0;
  }
}

void ChoosePremium(SublinePremium& subline, SublineMinimum& minimum) {
  // Up to Automatic the larger amount is charged, and the lines win a tie: 480 against a minimum
  // of 500 gives 500, while 500 against 500 counts as lines. Beyond that the choice alone decides,
  // even if it gives the smaller amount.
  const bool lines_win = minimum.Choice <= MinimumChoice::Automatic ? subline.LinePremiums >= subline.Minimum
                                                                    : minimum.Choice == MinimumChoice::Lines;
  subline.Premium = lines_win ? subline.LinePremiums : subline.Minimum;
  minimum.Source = lines_win ? PremiumSource::Lines : PremiumSource::Minimum;
}

bool CombinedMinimumApplies(const GlSharedState& state) {
  // In restricted mode the amounts are not compared; the minimum applies only when it was chosen.
  if (state.IsRestrictedMode()) return state.SublineMinimumTable[Subline::Premises].Choice == MinimumChoice::Combined;
  const PremiumSummary& summary = state.PremiumSummary;
  const float combined = summary.TableListedMinimum[Subline::Premises];
  // With a combined minimum of 500, premises at 300 and products at 150 come to 450, and it
  // applies; at 500 together it does not. A minimum of 0 means there is none.
  return combined > 0 &&
         summary.Sublines[Subline::Premises].Premium + summary.Sublines[Subline::Products].Premium < combined;
}

// The premises line that has the special combined minimum is charged it, for premises and products together.
void ChargeCombinedMinimum(GlSharedState& state) {
  PremiumSummary& summary = state.PremiumSummary;
  const auto charge = [&](Subline subline, float amount, std::int16_t line) {
    summary.Sublines[subline].Minimum = summary.Sublines[subline].Premium = amount;
    // Products gets this source too, with an amount of 0. If it kept Lines, its lines would be
    // charged their own premiums on top of the combined minimum.
    state.SublineMinimumTable[subline].Source = PremiumSource::Minimum;
    state.SublineMinimumTable[subline].CarryingLine = line;
  };
  charge(Subline::Premises, summary.TableListedMinimum[Subline::Premises],
         state.SublineMinimumTable[Subline::Premises].TableListedLine);
  charge(Subline::Products, 0, 0);
}

// `minimum_carried` is the subline's minimum premium when this chain is the one to be charged it.
void SetFinalPremium(GlSharedState& state, const ClassLine& line, Chain& chain, std::optional<float> minimum_carried) {
  const bool force = state.ForceRecompute;
  if (!IsInForce(StatusOf(state, line)) && !state.IsCancellation()) {
    ChargeNothing(chain, true);  // whatever the operator had given it: a deleted line is charged nothing
  } else if (state.SublineMinimumTable[line.BatchIntegers.Subline].Source == PremiumSource::Lines) {
    ChargeOwnPremium(chain, force);
  } else if (minimum_carried) {
    ChargeMinimumPremium(chain, *minimum_carried, force);
  } else {
    ChargeNothing(chain, force);
  }
  WorkOutChange(chain);
}

void SetFinalPremiums(GlSharedState& state, ClassLine& line) {
  const LineIntegers& integers = line.BatchIntegers;
  PremiumChains& chains = line.PremiumChain;
  const bool carries = state.SublineMinimumTable[integers.Subline].CarryingLine == integers.LineNumber;
  SetFinalPremium(state, line, chains.Premium, carries ? std::optional(chains.Minimum.Premium) : std::nullopt);

  // The second premium goes as the first: a deleted line is charged it in a cancellation only.
  chains.Second.Change = 0;
  // The second chain is never handed the minimum, which the first already bears; otherwise the
  // line would pay it twice.
  if (CanHaveSecondPremium(state, line)) SetFinalPremium(state, line, chains.Second, std::nullopt);
}

void ProRate(GlSharedState& state, ClassLine& line) {
  ForPremiumChains(state, line, [&](Chain& chain) {
    chain.ProRatedPremium = 0;
    if (!state.IsFullTermTransaction()) WorkOutProRatedPremium(chain);
  });
  float& total = state.PremiumSummary.Sublines[line.BatchIntegers.Subline].ProRated;
  // The amounts are added to a running total, so a line may be settled only once in a round.
  total += line.PremiumChain.Premium.ProRatedPremium;
  if (CanHaveSecondPremium(state, line)) total += line.PremiumChain.Second.ProRatedPremium;
}

// A line with a return or additional premium has been changed.
void UpdateStatus(GlSharedState& state, const ClassLine& line) {
  const Subline subline = line.BatchIntegers.Subline;
  if (state.IsRestrictedMode() && state.SublineMinimumTable[subline].Choice == MinimumChoice::Automatic) return;
  if (line.PremiumChain.Premium.ProRatedPremium == 0 || StatusOf(state, line) != LineStatus::Unchanged) return;
  StatusOf(state, line) = LineStatus::Rated;
  LineStatus& subline_status = state.PolicyIntegers.SublineStatus[subline];
  // A subline that already has another status keeps it.
  if (subline_status == LineStatus::Unchanged) subline_status = LineStatus::Rated;
}

}  // namespace

void ClearSublinePremiums(PremiumSummary& summary) {
  summary.Sublines = {};
  // The spare subline's pro-rated premium is the one amount carried over here; its other fields
  // start afresh.
  summary.SpareSubline = {.ProRated = summary.SpareSubline.ProRated};
  summary.Carried16 = 0;
  summary.MinimumBeforeChoice = {};
  summary.TableListedMinimum = {};
}

void RateLine(const Rating& rating, ClassLine& line, ClassLine* partner) {
  GlSharedState& state = rating.State;
  // Being a reference, this follows the change that UpdateDirtyWord may make through MarkRated,
  // and the tests below see the new status.
  const LineStatus& status = StatusOf(state, line);
  if (IsLineEmpty(status)) return;

  // This has to precede SetProRataFactor: a line that is about to be recomputed is no longer
  // Unchanged by then, and its final premium is not cleared.
  if (IsInForce(status)) UpdateDirtyWord(state, line);
  SetProRataFactor(state, line);
  if (IsInForce(status) && line.BatchIntegers.DirtyWord.Any()) RecomputeFactors(rating, line, partner);
  // A line deleted in a cancellation gets this far without new factors and is rated with those it
  // has.
  if (!IsRatedNow(state, status)) return;
  WorkOutPremiums(rating, line);
  AddToSubline(state, line);
}

void ChooseSublinePremiums(GlSharedState& state) {
  for (const Subline subline : Sublines) {
    if (!IsRatedNow(state, state.PolicyIntegers.SublineStatus[subline])) continue;
    ChoosePremium(state.PremiumSummary.Sublines[subline], state.SublineMinimumTable[subline]);
  }
  // Comes after both choices, because it compares the premiums they settled on and then overwrites
  // them.
  if (CombinedMinimumApplies(state)) ChargeCombinedMinimum(state);
}

void SettleLine(GlSharedState& state, ClassLine& line) {
  SetProRataFactor(state, line);
  // The final premium depends on the source chosen for the subline. Pro-rating comes after it, and
  // the status last, since that is judged by the pro-rated premium.
  SetFinalPremiums(state, line);
  ProRate(state, line);
  UpdateStatus(state, line);
}

void MarkRated(GlSharedState& state, const ClassLine& line) {
  LineStatus& status = StatusOf(state, line);
  // Only these two statuses give way to Rated. A line with any other status, such as a deleted
  // one, keeps it, and the subline and the policy are then left alone as well.
  if (status != LineStatus::Reinstated && status != LineStatus::Unchanged) return;
  status = state.PolicyIntegers.SublineStatus[line.BatchIntegers.Subline] = LineStatus::Rated;
  state.PolicyIntegers.Status = LineStatus::Rated;
}

}  // namespace qv::gl
