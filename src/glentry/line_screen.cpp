/*
 * Runs one field of the line screen on the batch's first row and reports whether the line changed.
 * RunLineField copies the row, ChangeField picks the questions, and the copy is put back unless a
 * change is reported, so the functions between them may write to the open line and still return
 * false. Change compares what a field watches before and after its steps, and adds the factors
 * that depend on it to DirtyWord. SaveCurrentLine stores the row and its records once the line is
 * to be kept.
 */
#include "glentry/line_screen.h"

#include <string>
#include <tuple>
#include <utility>

#include "common/text.h"
#include "glentry/asking.h"
#include "glentry/batch.h"
#include "glentry/changes.h"
#include "glentry/class_code.h"
#include "glentry/coverage_screen.h"
#include "glentry/line_fields.h"
#include "glentry/line_rates.h"
#include "glentry/territories.h"
#include "glentry/ways_out.h"
#include "glrating/library/rules.h"

// Each field returns whether it changed anything.
namespace qv::glentry {
namespace {

using gl::RecomputeWord;

// Runs the steps; when `watched` then gives something else than before, these factors are to be recomputed.
bool Change(const OpenLine& line, const LineSteps& fields, auto watched, RecomputeWord factors = {}) {
  const auto before = watched();
  // Backing out gives false even if a step has already written something; RunLineField then
  // restores the row.
  const bool changed = RunLineSteps(line, fields) && ValueChanged(watched(), before);
  // Added to the word, so that what earlier fields made due stays due.
  if (changed) line.Integers.DirtyWord |= factors;
  return changed;
}

void AskBasisCode(const OpenLine& line) { AskAboutLine(line.Session, Field::BasisCode, line.Integers.BasisCode); }

// A LineStep takes nothing but the line, so this wrapper supplies the flag.
void AskOtherPeriod(const OpenLine& line) { AskPremiumBasePeriod(line, true); }

bool AskOtherClass(const OpenLine& line) {
  std::string& prompt = line.Session.Screen.Tables.Prompt(Field::ClassCode);
  // The prompt table belongs to the session, so the usual prompt has to be back before this
  // returns, whether the class was accepted or not.
  const std::string usual_prompt = std::exchange(prompt, R"(\E \1\C \N\0)");
  const bool accepted = ClassCodeDialogue(line, CodeUse::Change);
  prompt = usual_prompt;
  return accepted;
}

// The line keeps the answers that still hold for its new class.
LineSteps StepsForNewClass(const OpenLine& line, const ClassLine& before) {
  // Makes a list for the caller to run, and leaves out questions whose answers can stand. A class
  // that was found with limit level 2 keeps it, while level 0 or 4 is asked again.
  const bool found = line.Integers.ClassState == Lookup::Found;
  const int level = line.Integers.LimitLevel();
  LineSteps steps;
  if (!found) steps.push_back(AskDescription);
  if (!found || level < 1 || level > 3) steps.push_back(AskLimitLevel);
  if (!found || line.Integers.PremiumBaseKind == 0) steps.push_back(AskPremiumBaseKind);
  // A territory is chosen anew if either the old or the new class has a territory position.
  if (line.Row.TerritoryClassPosition != 0 || before.TerritoryClassPosition != 0) {
    steps.push_back(ChooseTerritory);
  } else {
    // Done at once and not as a step, so that the new class's rate has been looked up when
    // HasPublishedRate() is tested below.
    LookUpRate(line);
  }
  const bool other_base = line.Integers.PremiumBaseKind != before.BatchIntegers.PremiumBaseKind;
  if (!found || other_base) steps.push_back(SettleBasisCode);
  if (!line.HasPublishedRate() || other_base) steps.push_back(ShowPremiumBase);
  // The order matters: SettleBounds needs the switch from AskTransition and the conversion state
  // that RefreshRates may change.
  steps.insert(steps.end(), {AskTransition, RefreshRates, SettleMinimumRate, SettleBounds});
  return steps;
}

bool ChangeTransition(const OpenLine& line) {
  const gl::LineSingles& singles = line.Singles;
  const auto terms = [&] {
    // Outside transition the terms count as zeros, so figures left behind a No are not taken for a
    // change. The absolute values are needed because SettleBounds stores its bounds negated.
    if (line.Integers.BoundSwitch != YesNo::Yes) return std::tuple(0.0F, 0.0F, 0.0F);
    return std::tuple(singles.OldExposure, std::abs(singles.LowerBound), std::abs(singles.UpperBound));
  };
  return Change(line, {AskTransition, SettleBounds}, terms, {Factor::Bound});
}

bool ClassCodeField(const OpenLine& line) {
  // Taken before the dialogue overwrites the class; the comparison and the choice of steps both
  // need the old line.
  const ClassLine before = line.Whole();
  if (!AskOtherClass(line)) return false;
  // The same code entered again keeps its rates, and just the transition questions follow.
  if (!ValueChanged(line.Singles.ClassCode, before.BatchSingles.ClassCode)) return ChangeTransition(line);
  // No factor worked out for the old class can be kept.
  line.Integers.DirtyWord = RecomputeWord::All();
  return RunLineSteps(line, StepsForNewClass(line, before));
}

// Any new territory, typed or picked, has the rate and the limits found again: its multiplier is the territory's.
bool ChangeTerritory(const OpenLine& line) {
  const auto territory = [&] { return std::pair(line.Integers.Territory, line.Integers.TerritoryChoice); };
  if (!Change(line, {ChooseTerritory}, territory, {Factor::Rate, Factor::IncreasedLimits, Factor::Bound})) return false;
  // RefreshRates returns at once for a territory class, so the conversion that LookUpRate makes
  // for other lines has to be made here.
  if (line.Row.IsTerritoryClass) line.Work.Rate = OnLatestBase(line, line.Work.Rate);
  return RunLineSteps(line, {RefreshRates, SettleMinimumRate});
}

bool ChangeExposure(const OpenLine& line) {
  const gl::Chain& second = line.Row.PremiumChain.Second;
  const auto exposure = [&] { return std::tuple(line.Integers.ExposureState, line.Singles.Exposure, second.Exposure); };
  // The second chain's rate counts while the chain has an exposure; a rate left on an empty chain
  // is no change.
  const auto watched = [&] { return std::pair(exposure(), second.Exposure > 0 ? second.Rate : 0); };
  // A LineStep is a plain function pointer, so this lambda cannot capture and works on its own
  // parameter. As a step it runs before Change looks again, and the new second rate is seen.
  const LineStep refresh_split = [](const OpenLine& split) {
    if (split.Row.PremiumChain.Second.Exposure > 0) RunLineSteps(split, {RefreshRates, SettleMinimumRate});
  };
  // These are the lines whose exposure is split over two chains, so a new exposure can alter the
  // rates too and makes every factor due. For other lines the exposure and the bounds are enough.
  if (line.Integers.Subline == Subline::OwnersContractors && gl::IsSpecialClassCode(line.Singles.ClassCode)) {
    return Change(line, {ShowPremiumBase, refresh_split}, watched, RecomputeWord::All());
  }
  return Change(line, {ShowPremiumBase}, exposure, {Factor::Bound, Factor::Exposure});
}

// The line and the flag have to be stored first, as the handover to rating does not come back.
[[noreturn]] void RequestRateOverride(Session& session) {
  SaveCurrentLine(session);
  session.State.ControlIntegers.RateOverride = true;
  HandOverToRating(session);
}

bool ChangeField(const OpenLine& line, LineField field) {
  const gl::LineIntegers& integers = line.Integers;
  switch (field) {
    case LineField::ClassCode:
      return ClassCodeField(line);
    case LineField::Description:
      // With no factors given, a new description adds nothing to DirtyWord.
      return Change(line, {AskDescription}, [&] { return line.Texts.Description; });
    case LineField::LimitLevel:
      return Change(line, {AskLimitLevel}, [&] { return integers.LimitLevel(); }, {Factor::IncreasedLimits});
    case LineField::Location:
      return Change(line, {AskLocation}, [&] { return integers.Location; });
    case LineField::Territory:
      return ChangeTerritory(line);
    case LineField::PremiumBaseKind:
      // The basis goes with the kind, or the premium would still be divided as the old kind's.
      return Change(line, {AskPremiumBaseKind, SettleBasisCode},
                    [&] { return std::pair(integers.PremiumBaseKind, integers.BasisCode); });
    case LineField::BasisCode:
      return Change(line, {AskBasisCode}, [&] { return integers.BasisCode; });
    case LineField::Exposure:
      return ChangeExposure(line);
    case LineField::Transition:
      return ChangeTransition(line);
    case LineField::Rate:
      return Change(line, {OverrideRate}, [&] { return line.Work.Rate; });
    case LineField::MinimumRate:
      return Change(line, {OverrideMinimumRate}, [&] { return line.Work.MinimumRate; });
    case LineField::RateDeduction:
      return Change(line, {AskRateDeduction}, [&] { return line.Work.RateDeduction; }, {Factor::RateDeduction});
    case LineField::RateOverride:
      RequestRateOverride(line.Session);
    case LineField::Recalculate:
      return RequestRecalculation(line.Session, line.Integers.DirtyWord);
    case LineField::TaxLocationCode:
      return Change(line, {AskTaxLocationCode}, [&] { return TrimRight(line.Row.TaxLocationCode); });
    case LineField::PremiumBasePeriod:
      return Change(line, {AskOtherPeriod}, [&] { return integers.PremiumBasePeriod; }, {Factor::Rate});
  }
  return false;
}

}  // namespace

void RunLineField(Session& session, LineField field) {
  const OpenLine line(session, 0);
  const ClassLine before = line.Whole();
  // Set once ChangeField has returned, so a failure that ends the attempt leaves it false and the
  // row is restored, just as after F1.
  bool changed = false;
  session.Attempt(StepNumber(Step::LineFields, field), [&] { changed = ChangeField(line, field); });
  if (!changed) line.Restore(before);
  MarkFieldChanged(session.State, field, changed);
}

void SaveCurrentLine(Session& session) {
  GlSharedState& state = session.State;
  FlagWord& changes = state.ControlIntegers.ChangeMask;
  // If the description alone changed, its bit is dropped and the mask ends up empty. If the
  // exposure changed as well, that bit stays. Either way a reinstated or unchanged line becomes
  // Rated.
  if (changes.Any() && !state.HasFreshRates()) {
    LineStatus& status = state.Current.CurrentIntegers.Status;
    if (status == LineStatus::Reinstated || status == LineStatus::Unchanged) status = LineStatus::Rated;
    changes &= ~FlagWord{ChangeBit(LineField::Description), ChangeBit(LineField::Location)};
  }
  // Comes after the status is settled, so that the batch row carries the new one.
  CopyLineOut(state, state.Batch.front());
  SaveLineRecords(session);
}

}  // namespace qv::glentry
