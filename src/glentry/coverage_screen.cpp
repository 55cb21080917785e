/*
 * Runs one field of the coverage screen and turns what the operator did there into work for the
 * next rating. RunCoverageField passes a field to ChangeField, whose helpers typically copy the
 * values, run a dialogue that edits the shared block in place, and compare. A difference adds bits
 * to GlobalRecompute, and the result goes to MarkFieldChanged. The target premium instead marks
 * its own change and hands over to rating, and the subline list yields a choice that is stored
 * after the step.
 */
#include "glentry/coverage_screen.h"

#include <cmath>
#include <optional>
#include <tuple>

#include "common/number_text.h"
#include "glentry/asking.h"
#include "glentry/changes.h"
#include "glentry/checklists.h"
#include "glentry/limits.h"
#include "glentry/line_choice.h"
#include "glentry/policy_steps.h"
#include "glentry/rules.h"
#include "glentry/ways_out.h"

// Each field returns whether it changed anything.
namespace qv::glentry {
namespace {

constexpr float LowestTargetFactor = 0.1F;
constexpr float HighestTargetFactor = 5;

// Has these factors of every line recomputed when `changed`, which it passes on.
bool Recompute(GlSharedState& state, gl::RecomputeWord factors, bool changed) {
  // The bits are added to those already waiting, so a later field that changed nothing cannot
  // withdraw an earlier request.
  if (changed) state.ControlIntegers.GlobalRecompute |= factors;
  return changed;
}

bool ChangeRatingOption(Session& session) {
  const gl::PolicyIntegers& policy = session.State.PolicyIntegers;
  const auto option = [&] { return std::tuple(policy.RatingOption, policy.SubOption, policy.OptionCode); };
  // The tuple holds copies, while `policy` refers to the shared block, so calling the lambda again
  // after the dialogue reads the new values.
  const auto before = option();
  RatingOptionDialogue(session);
  return Recompute(session.State, {Factor::Modification}, ValueChanged(option(), before));
}

bool ChangeModificationFactors(Session& session) {
  GlSharedState& state = session.State;
  const gl::RmfFactors before = state.RmfFactors;
  ModificationFactorDialogue(session);
  FactorProducts(state);
  const bool changed = Recompute(state, {Factor::Modification}, ValueChanged(state.RmfFactors, before));
  // The word is tested rather than `changed`: a request for these factors still waiting from the
  // rating option also forces the recompute, even when nothing was altered here.
  if (state.ControlIntegers.GlobalRecompute.Has(Factor::Modification)) state.ForceRecompute = true;
  return changed;
}

bool ChangePolicyForm(Session& session) {
  const std::int16_t& year = session.State.PolicyIntegers.TransitionYear;
  const std::int16_t before = year;
  PolicyFormDialogue(session);
  return Recompute(session.State, {Factor::Bound}, ValueChanged(year, before));
}

bool ChangeCoverageForm(Session& session) {
  GlSharedState& state = session.State;
  const gl::PolicyIntegers& policy = state.PolicyIntegers;
  const gl::PolicyIntegers before = policy;
  const auto retro_date = state.PolicyTexts.RetroDate;
  CoverageFormDialogue(session);
  const bool basis = ValueChanged(policy.RatingBasis, before.RatingBasis);
  const bool years = ValueChanged(policy.MaturityYear, before.MaturityYear);
  Recompute(state, {Factor::Rate, Factor::Basis, Factor::Years}, basis);
  Recompute(state, {Factor::Years}, years);
  // A new retroactive date alone asks for no factor, but the field still counts as changed.
  return ValueChanged(state.PolicyTexts.RetroDate, retro_date, basis || years);
}

bool ChangeOptionalItems(Session& session) {
  GlSharedState& state = session.State;
  const gl::PolicyFactorIntegers& factors = state.PolicyFactorIntegers;
  const auto results = [&] { return std::pair(factors.PremisesFactor, factors.ProductsFactor); };
  const auto results_before = results();
  const FlagWord items_before = state.PolicyIntegers.Exclusions;
  OptionalItemsDialogue(session);
  const bool items =
      Recompute(state, {Factor::RateDeduction}, ValueChanged(state.PolicyIntegers.Exclusions, items_before));
  // Recompute stands left of the `||` so that it runs even when `items` is already true; the other
  // way round the request for the subline factor would be lost.
  return Recompute(state, {Factor::SublineFactor}, ValueChanged(results(), results_before)) || items;
}

bool RecalculateCoverage(Session& session) {
  GlSharedState& state = session.State;
  if (!RequestRecalculation(session, state.ControlIntegers.GlobalRecompute)) return false;
  // Reached only after the confirmation. The positive 1 replaces a package factor that the
  // operator had typed, which is held negative.
  state.PremiumSummary.PackageFactor = 1;
  DropDeductiblesWithoutTable(state);
  RefreshOptionFactors(state);
  return true;
}

// A negative sign marks the operator's own factor, and the question shows it without the sign.
// With -1.25 stored, leaving 1.25 keeps -1.25, and typing 1.1 stores -1.1; a positive 1.25 left
// alone stays positive.
bool ChangeRatingModification(Session& session) {
  float& stored = session.State.PremiumSummary.PackageFactor;
  float value = std::abs(stored);
  Ask(session, Field::RatingModification, value, {.LowerLimit = 0.0001F, .UpperLimit = 10});
  const bool changed = ValueChanged(value, std::abs(stored));
  if (changed) stored = -value;
  return Recompute(session.State, {Factor::Package}, changed);
}

// Nothing when the operator gives up.
std::optional<float> AskTargetFactor(Session& session) {
  const gl::PremiumTotals& premium = session.State.PremiumSummary.Annual;
  const float factor_now = session.State.RmfFactors[gl::rmf::Target];
  while (true) {
    float target = 0;
    SetInserts(session, MoneyText(premium.Total), NumberText(factor_now));
    Ask(session, Field::TargetPremium, target,
        {.KeyLabel2 = Field::Done, .LowerLimit = 1, .UpperLimit = 999'000'000.0F});
    if (session.Screen.Back() || session.Screen.Done()) return std::nullopt;

    // The target has to exceed the miscellaneous premium: with 500 of it, 500 is refused and asked
    // again, while 501 goes on to TargetFactor.
    if (target <= premium.Miscellaneous) {
      SetInserts(session, MoneyText(premium.Miscellaneous));
      Tell(session, Field::TargetTooSmall);
      continue;
    }
    const float factor = TargetFactor(premium, factor_now, target);
    if (factor >= LowestTargetFactor && factor <= HighestTargetFactor) return factor;
    SetInserts(session, factor > HighestTargetFactor ? "high" : "low ");
    Tell(session, Field::TargetOutOfReach);
  }
}

// The premium must be up to date before the question, and is worked out again after it; each time the field reopens.
void SeekTargetPremium(Session& session) {
  GlSharedState& state = session.State;
  // With changes still waiting the annual premium is out of date, so the question is skipped and
  // the rating runs first. Giving up the question leaves without a rating.
  if (state.ControlIntegers.ChangeMask.None()) {
    const std::optional<float> factor = AskTargetFactor(session);
    if (!factor) return;
    state.RmfFactors[gl::rmf::Target] = *factor;
    FactorProducts(state);
  }
  state.ControlIntegers.PresetField = static_cast<std::int16_t>(CoverageField::TargetPremium);
  // Marked here because ChangeField reports false for this field, and before the hand-over so that
  // the request is in place when the rating starts.
  MarkFieldChanged(state, CoverageField::TargetPremium, Recompute(state, {Factor::Modification}, true));
  HandOverToRating(session);
}

bool ChangeField(Session& session, CoverageField field) {
  switch (field) {
    case CoverageField::RatingOption:
      return ChangeRatingOption(session);
    case CoverageField::ModificationFactors:
      return ChangeModificationFactors(session);
    case CoverageField::PolicyForm:
      return ChangePolicyForm(session);
    case CoverageField::CoverageForm:
      return ChangeCoverageForm(session);
    case CoverageField::OptionalItems:
      return ChangeOptionalItems(session);
    case CoverageField::Limits:
      return ChangeLimits(session);
    case CoverageField::Recalculate:
      return RecalculateCoverage(session);
    case CoverageField::RatingModification:
      return ChangeRatingModification(session);
    case CoverageField::TargetPremium:
      SeekTargetPremium(session);
      return false;
    case CoverageField::ListLines:
      ListLines(session, std::nullopt);
      return false;
    case CoverageField::Rate:
      session.State.ControlIntegers.RateAll = true;
      HandOverToRating(session);
    // RunCoverageField handles this field itself and does not pass it on; the label keeps the
    // switch complete.
    case CoverageField::Sublines:
      break;
  }
  return false;
}

}  // namespace

bool RunCoverageField(Session& session, CoverageField field) {
  std::optional<Subline> to_edit;
  session.Attempt(StepNumber(Step::CoverageFields, field), [&] {
    if (field == CoverageField::Sublines) {
      to_edit = SublineListDialogue(session, SublineListUse::CoverageScreen);
    } else {
      MarkFieldChanged(session.State, field, ChangeField(session, field));
    }
  });
  // The choice is stored counting from 1, so the subline numbered 0 becomes 1.
  if (to_edit) session.State.ControlIntegers.SublineChoice = static_cast<std::int16_t>(static_cast<int>(*to_edit) + 1);
  return to_edit.has_value();
}

// Without the confirming key nothing is touched. With it the whole word is set at once, replacing
// whatever was waiting in it.
bool RequestRecalculation(Session& session, gl::RecomputeWord& word) {
  session.AskAfresh(Field::AreYouSure, {}, {.KeyLabel3 = Field::ConfirmHint});
  if (!session.Screen.Other()) return false;
  session.State.ForceRecompute = true;
  word = gl::RecomputeWord::All();
  return true;
}

}  // namespace qv::glentry
