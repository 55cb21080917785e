/*
 * Settles a line's rates, minimum rate, transition bounds and rate deduction, taking filed figures
 * first and asking the operator for the rest. RefreshRates does the main work: it looks the rate
 * up, splits the exposure, puts its questions and then multiplies. Until ApplyMultiplier has run,
 * Work.Rate holds a loss cost if multipliers are in use, so the order of these steps matters. In
 * Work.Rate and Work.SecondRate a minus sign marks a figure that the operator put over the offered
 * one, which is why stored figures are read through std::abs or negated before they are shown.
 */
#include "glentry/line_rates.h"

#include <cmath>
#include <optional>

#include "common/checked.h"
#include "common/number_text.h"
#include "common/text.h"
#include "glentry/asking.h"
#include "glentry/line_fields.h"
#include "glentry/rules.h"
#include "glrating/library/limits.h"
#include "glrating/library/premium_base.h"
#include "glrating/library/rate_files.h"
#include "glrating/library/rules.h"
#include "screen/steps.h"

namespace qv::glentry {
namespace {

using gl::BoundKind;
using gl::ChainKind;
using gl::ConversionState;
using gl::RateType;

constexpr Question AnyRate{.LowerLimit = 0, .UpperLimit = 10'000};
// The lower limit keeps out a zero wherever the figure has to count: own rates, overrides, bounds
// and the deduction. The second rate and the minimum rate are asked with AnyRate instead.
constexpr Question PositiveRate{.LowerLimit = 0.0001F, .UpperLimit = 10'000};

// Empty when there is no record of this type for the line's state, subline and class. Callers
// treat that as an answer, not as a failure.
std::optional<gl::ClassRateRecord> RateRecord(const OpenLine& line, RateType type) {
  return gl::ReadClassRateRecord(line.Session.Machine.Files, line.State, type, line.Integers.Subline,
                                 line.Singles.ClassCode);
}

// MayBeInTransition and FiledBounds both choose the record type here, so that the test for bounds
// and the reading of them look in the same place.
RateType TypeOfBounds(const OpenLine& line) {
  return line.Integers.BoundKind == BoundKind::ByTerritory ? RateType::Bounds : RateType::BoundsByKind;
}

bool MayBeInTransition(const OpenLine& line) {
  const gl::LineIntegers& integers = line.Integers;
  if (integers.ExposureState != gl::ExposureState::Given || integers.Subline == Subline::OwnersContractors)
    return false;
  // With swapped program disks the record itself is looked for. Otherwise the flags already on the
  // line decide, and nothing is read.
  if (line.State.Options.SwapsProgramDisks()) return RateRecord(line, TypeOfBounds(line)).has_value();

  const bool premises = integers.Subline == Subline::Premises;
  // Bounds by territory count for premises lines alone. Of the other kinds, Both fits either
  // subline, while Products fits a products line but not a premises line.
  if (integers.BoundKind == BoundKind::ByTerritory)
    return premises && integers.ClassFlags.Has(gl::ClassFlag::HasBounds);
  return integers.BoundKind == BoundKind::Both ||
         integers.BoundKind == (premises ? BoundKind::Premises : BoundKind::Products);
}

// UseRateRecord writes into the row and the work area that it is given. Scratch ones take the
// result here, so that looking up the bounds does not disturb the open line's own rates.
gl::RateBounds FiledBounds(const OpenLine& line) {
  ClassLine row;
  gl::CurrentLine work = line.Work;
  gl::UseRateRecord(line.State, TypeOfBounds(line), RateRecord(line, TypeOfBounds(line)), row, work);
  return {row.BatchSingles.LowerBound, row.BatchSingles.UpperBound};
}

// Returns the rate, and notes for the worksheet how it came about.
float ApplyMultiplier(const OpenLine& line, ChainKind chain, float loss_cost) {
  const GlSharedState& state = line.State;
  const int column = gl::LcmColumnForClass(line.Singles.ClassCode, line.Integers.Subline,
                                           state.PolicyIntegers.RatingBasis, state.ProgramNames.HasClaimsMadeRates());
  // Without a multiplier the loss cost passes through unrounded. With a positive one the override
  // mark survives: -2 times 1.5 goes into RoundRate as -3.
  const std::optional<float> multiplier =
      state.LossCostMultiplierSwitch ? line.Session.FindMultiplier(line.Integers.Territory, column) : std::nullopt;
  // Written in both cases, so that no earlier multiplier lingers. AskSecondRate reads the loss
  // cost back from here, and OverrideRate the multiplier.
  line.Row.LineLimitFactors[chain].Rate =
      multiplier ? gl::MultipliedValue{loss_cost, *multiplier} : gl::MultipliedValue{};
  return multiplier ? gl::RoundRate(loss_cost * *multiplier) : loss_cost;
}

// Asks for the second chain's rate, or for its loss cost when multipliers are in use, and leaves
// it in Work.SecondRate for SettleSecondChain. When the line is converted, an override is offered
// on the line's own premium base and the answer is carried to the latest one, so that a figure
// merely accepted is not converted a second time.
void AskSecondRate(const OpenLine& line, float filed_rate) {
  if (line.Row.PremiumChain.Second.Exposure <= 0) return;
  const bool multiplied = line.State.LossCostMultiplierSwitch;
  // With multipliers in use the chain's own rate already has the multiplier in it, so the loss
  // cost that ApplyMultiplier noted is offered instead.
  const float stored =
      multiplied ? line.Row.LineLimitFactors[ChainKind::Second].Rate.Value : line.Row.PremiumChain.Second.Rate;
  ConversionState& conversion = line.Integers.ConversionState;
  const bool converts = conversion != ConversionState::NotConverted;
  const bool overridden = stored < 0;
  const float offered = !overridden ? filed_rate : converts ? OnOwnBase(line, -stored) : -stored;

  float rate = offered;
  SetInserts(line.Session, DecimalText(ExposureThreshold(line.Singles.ClassCode)));
  if (!AskAboutLine(line.Session, multiplied ? Field::SecondLossCost : Field::SecondRate, rate, AnyRate)) return;
  // Compared before the conversion below, or an answer left as offered could look like a new one.
  const bool changed = rate != offered;
  if (converts) rate = OnLatestBase(line, rate);
  // Once Converted, the state stays so, even when a later answer is accepted unchanged. `converts`
  // was read beforehand, so an answer that first moves the line out of NotConverted is not itself
  // converted.
  if (conversion != ConversionState::Converted)
    conversion = changed ? ConversionState::Converted : ConversionState::AsOffered;
  // An accepted override stays one: a stored -2.5 is offered as 2.5 and, where nothing is
  // converted, goes back as -2.5.
  line.Work.SecondRate = changed || overridden ? -rate : rate;
  line.Row.LineOverrideBits.Clear(gl::LineOverride::PremiumBase);
}

// Takes Work.SecondRate as the steps before it left it, so it has to follow AskSecondRate.
void SettleSecondChain(const OpenLine& line) {
  gl::Chain& second = line.Row.PremiumChain.Second;
  // Whether the chain has an exposure, not the sign of its rate, decides: an operator's figure is stored negative, and
  // with multipliers in use it is a loss cost that still has to be multiplied.
  if (second.Exposure > 0) {
    second.Rate = ApplyMultiplier(line, ChainKind::Second, line.Work.SecondRate);
    return;
  }
  // What was charged for it before is still to be returned.
  second = {.Rate = line.State.HasFreshRates() ? 0 : second.Rate,
            .FinalPremium = second.FinalPremium,
            .PriorPremium = second.PriorPremium,
            .ProRataFactor = second.ProRataFactor};
  line.Work.SecondRate = 0;
}

int RatingColumn(const OpenLine& line) {
  return gl::RatingColumn(line.Integers.Subline, line.State.PolicyIntegers.RatingBasis);
}

// The class's own loss cost, or what the operator gave the same class on the line before.
float OfferedLossCost(const OpenLine& line) {
  const int column = RatingColumn(line);
  // The first row has no line before it, and a loss cost already overridden on this line goes
  // ahead of its neighbour's.
  if (line.BatchRow > 0 && !line.Row.LineOverrideBits.Has(gl::LossCostOverride(column))) {
    const ClassLine& before = At(line.State.Batch, line.BatchRow - 1);
    if (before.BatchSingles.ClassCode == line.Singles.ClassCode) return before.LineFactors[column];
  }
  return line.Row.LineFactors[column];
}

// Asks for the rate of a class without a published one. LineFactors keeps the figure as typed,
// while Work.Rate gets it on the latest premium base, and negative when the override bit is set.
void AskOwnRate(const OpenLine& line) {
  if (line.HasPublishedRate()) return;
  if (line.State.LossCostMultiplierSwitch) {
    line.Session.Screen.Tables.Prompt(Field::OwnRate) = R"(\C \N (ELP) \ \ \E \1Basic Limits \R\0)";
  }
  float rate = OfferedLossCost(line);
  Question question = PositiveRate;
  question.KeyLabel1 = Field::OwnRateHint;
  if (!AskAboutLine(line.Session, Field::OwnRate, rate, question)) return;

  const gl::LineOverride override_bit = gl::LossCostOverride(RatingColumn(line));
  float& loss_cost = line.Row.LineFactors[RatingColumn(line)];
  // Compared with this line's own loss cost, not with the figure offered. If the line holds 0 and
  // the line before offers 1.25, accepting 1.25 sets the override bit. The test has to come before
  // `loss_cost` is overwritten.
  if (rate != loss_cost) line.Row.LineOverrideBits.Set(override_bit);
  loss_cost = rate;
  line.Work.Rate = OnLatestBase(line, line.Row.LineOverrideBits.Has(override_bit) ? -rate : rate);
}

// Returns whether the operator typed another figure, which then stands in `stored`.
bool AskOverride(const OpenLine& line, Field field, float& stored) {
  // The sign does not count as a difference: typing 3 over a stored -3 changes nothing.
  float value = std::abs(stored);
  if (!AskAboutLine(line.Session, field, value, PositiveRate) || value == std::abs(stored)) return false;
  // The minus sign marks a departure from a published rate. Where none is published there is
  // nothing to depart from, and the figure stays positive.
  stored = line.HasPublishedRate() ? -value : value;
  return true;
}

}  // namespace

// Leaves BoundSwitch settled for SettleBounds, which reads it and so has to come later.
void AskTransition(const OpenLine& line) {
  YesNo& applies = line.Integers.BoundSwitch;
  const auto ask_old_exposure = [&] {
    if (applies != YesNo::Yes) return;
    AskAboutLine(line.Session, Field::OldExposure, line.Singles.OldExposure, {.LowerLimit = 1, .UpperLimit = 9e9F});
  };
  if (MayBeInTransition(line)) {
    RunSteps(line.Session.Screen, {[&] { AskAboutLine(line.Session, Field::BoundSwitch, applies); }, ask_old_exposure});
  } else {
    // A line that no longer qualifies loses a Yes given earlier.
    applies = YesNo::No;
  }
  // This runs even when the questions were left early, so an old exposure cannot outlast a switch
  // that is not Yes.
  if (applies != YesNo::Yes) line.Singles.OldExposure = line.Singles.BoundFactor = 0;
}

float LookUpRate(const OpenLine& line) {
  const std::optional<gl::ClassRateRecord> record = RateRecord(line, RateType::Rate);
  if (!record) line.Integers.RateState = Lookup::Missing;
  if (!gl::UseRateRecord(line.State, RateType::Rate, record, line.Row, line.Work)) return 0;
  const float filed = line.Work.Rate;
  // The converted figure goes on in Work.Rate. The caller gets the filed one, because
  // AskSecondRate offers it before any conversion.
  line.Work.Rate = OnLatestBase(line, filed);
  return filed;
}

// SplitExposure has to come before the questions, since AskSecondRate passes over a line whose
// second chain has no exposure. Territory classes are left alone here; ChangeTerritory converts
// their rate itself.
void RefreshRates(const OpenLine& line) {
  if (line.Row.IsTerritoryClass) return;
  const float filed = LookUpRate(line);
  SplitExposure(line);
  // Backing out leaves Work.Rate without its multiplier.
  if (!RunSteps(line.Session.Screen, {[&] { AskSecondRate(line, filed); }, [&] { AskOwnRate(line); }})) return;

  // Once per lookup: a second pass over the same Work.Rate would multiply it twice.
  line.Work.Rate = ApplyMultiplier(line, ChainKind::Premium, line.Work.Rate);
  line.Row.LineFlags = {};  // These rates have not been reduced yet.
  if (line.State.ThirdChainSwitch) SettleSecondChain(line);
}

// A published line takes the table's minimum without a question, even over a figure typed earlier.
// For other lines the earlier figure is offered again, or the table's if there was none.
void SettleMinimumRate(const OpenLine& line) {
  gl::LineIntegers& integers = line.Integers;
  float& minimum = line.Work.MinimumRate;
  const bool published = line.HasPublishedRate();
  // A Missing state is what an earlier pass through here leaves on an unpublished line, so it has
  // to be read before the state is set again below.
  const bool typed_before = integers.MinimumRateState == Lookup::Missing || minimum < 0;
  minimum = typed_before && !published
                ? std::abs(minimum)
                : gl::TableMinimumRate(line.State.Steps, integers.Subline, integers.LimitLevel());
  integers.MinimumRateState = published ? Lookup::Found : Lookup::Missing;
  if (published) return;

  if (line.State.LossCostMultiplierSwitch) {
    line.Session.Screen.Tables.Prompt(Field::OwnMinimumRate) = R"(\C \N (ELP) \ \ \E \1\y\0)";
  }
  AskAboutLine(line.Session, Field::OwnMinimumRate, minimum, AnyRate);
}

void SettleBounds(const OpenLine& line) {
  gl::LineSingles& singles = line.Singles;
  // A published line with both bounds set, no keep mark and a conversion state other than
  // AsOffered is left as it is.
  const bool unsettled = !line.HasPublishedRate() || line.Integers.ConversionState == ConversionState::AsOffered ||
                         singles.LowerBound == 0 || singles.UpperBound == 0 || singles.KeepBounds != 0;
  if (line.Integers.BoundSwitch != YesNo::Yes || !unsettled) {
    singles.KeepBounds = 0;
    return;
  }

  const gl::RateBounds filed = FiledBounds(line);
  float lower = std::abs(gl::KeepOverride(singles.LowerBound, filed.Lower, line.State.ForceRecompute));
  float upper = std::abs(gl::KeepOverride(singles.UpperBound, filed.Upper, line.State.ForceRecompute));
  if (!RunSteps(line.Session.Screen, {[&] { AskAboutLine(line.Session, Field::LowerBound, lower, PositiveRate); },
                                      [&] { AskAboutLine(line.Session, Field::UpperBound, upper, PositiveRate); }})) {
    return;
  }
  // Both are stored negative, whether typed or accepted, so their sign does not tell a typed
  // bound; KeepBounds does. With filed bounds of 0.8 and 1.2, typing 0.9 for the lower one sets
  // the mark, unless the bounds go by territory, and accepting both clears it.
  singles.LowerBound = -lower;
  singles.UpperBound = -upper;
  const bool typed = lower != filed.Lower || upper != filed.Upper;
  // Typed bounds are marked to be kept, or the next rating would read the filed ones over them.
  singles.KeepBounds = typed && line.Integers.BoundKind != BoundKind::ByTerritory ? gl::OperatorsBounds : 0;
}

void AskRateDeduction(const OpenLine& line) {
  if (line.Integers.Subline != Subline::Premises || !gl::HasBit7Or8(line.State.PolicyIntegers.Exclusions)) return;
  YesNo& applies = line.Integers.RateDeductionSwitch;
  float deduction = std::abs(line.Work.RateDeduction);
  // The filed deduction is offered when the line has none yet; one already stored goes ahead of
  // it.
  if (const auto record = RateRecord(line, RateType::Value); record && deduction == 0) deduction = record->Column(1);

  const auto ask_deduction = [&] {
    if (applies == YesNo::Yes) AskAboutLine(line.Session, Field::RateDeduction, deduction, PositiveRate);
  };
  if (RunSteps(line.Session.Screen,
               {[&] { AskAboutLine(line.Session, Field::RateDeductionSwitch, applies); }, ask_deduction})) {
    // Answering No clears the deduction, while backing out leaves the old one standing.
    line.Work.RateDeduction = applies == YesNo::Yes ? deduction : 0;
  }
}

void OverrideRate(const OpenLine& line) {
  if (!AskOverride(line, Field::Rate, line.Work.Rate) || line.HasPublishedRate()) return;
  // Such a rate is made again from its loss cost at the next rating, so that has to follow.
  gl::MultipliedValue& development = line.Row.LineLimitFactors[ChainKind::Premium].Rate;
  // A rate of 3 under a multiplier of 1.5 leaves a loss cost of -2. A multiplier of 0 means that
  // none was applied, so there is nothing to divide by.
  if (development.Multiplier != 0) development.Value = -line.Work.Rate / std::abs(development.Multiplier);
  line.Row.LineOverrideBits.Set(gl::LossCostOverride(RatingColumn(line)));
}

void OverrideMinimumRate(const OpenLine& line) { AskOverride(line, Field::MinimumRate, line.Work.MinimumRate); }

// A blank revision counts as the latest one. The amount's sign is the caller's to settle:
// AskSecondRate strips the override mark first.
float OnOwnBase(const OpenLine& line, float amount) {
  const std::int32_t date = IsBlank(line.Texts.Revision) ? gl::LatestDate : gl::ParseMonthYear(line.Texts.Revision);
  return gl::RemovePremiumBaseFactor(line.Integers.Subline, amount, line.Integers.PremiumBasePeriod,
                                     line.State.PremiumBaseFactorTable, date);
}

float OnLatestBase(const OpenLine& line, float amount) {
  return gl::ApplyPremiumBaseFactor(line.Integers.Subline, amount, line.Integers.PremiumBasePeriod,
                                    line.State.PremiumBaseFactorTable);
}

}  // namespace qv::glentry
