/*
 * Asks for a subline's deductible in steps: its kind, its basis, its amount and then its factors.
 * The dialogues work on a copy of the stored record, and the place of the amount in the list tells
 * AskFactors whether to take listed figures. StoreDeductible puts the copy back and passes on
 * whether the terms differ; after F1 it is not reached, so the stored record stays as it was.
 */
#include "glentry/deductibles.h"

#include <tuple>
#include <utility>

#include "glentry/amount_list.h"
#include "glentry/asking.h"
#include "glentry/changes.h"
#include "glentry/factor_form.h"
#include "glentry/limit_rules.h"
#include "glentry/rules.h"
#include "screen/steps.h"

namespace qv::glentry {
namespace {

using gl::Deductible;
using gl::DeductibleKind;

Deductible LoadDeductibleToCurrent(const GlSharedState& state, Subline subline) { return state.LimitTables[subline]; }

// Afterwards the work copy holds what it replaced.
void SwapDeductibleWithCurrent(GlSharedState& state, Subline subline, Deductible& current) {
  std::swap(state.LimitTables[subline], current);
}

// Status, Column and Listed are left out, so a change in them alone is stored but does not count
// as a change. The result refers to its argument, which has to outlive it.
auto Terms(const Deductible& deductible) {
  return std::tie(deductible.Kind, deductible.Basis, deductible.AmountInTens, deductible.Code, deductible.Factors);
}

bool StoreDeductible(GlSharedState& state, Subline subline, Deductible current) {
  // After the swap `current` is the old record, and the comparison below runs new against old.
  SwapDeductibleWithCurrent(state, subline, current);
  const bool changed = ValueChanged(Terms(state.LimitTables[subline]), Terms(current));
  SetRecomputeBit(state.ControlIntegers.SublineRecompute[subline], Factor::Deductible, changed);
  return changed;
}

// Owners and contractors has no table of deductibles.
LimitsList AmountsOnOffer(const GlSharedState& state, Subline subline, DeductibleKind kind) {
  if (subline == Subline::OwnersContractors) return {};
  return {gl::DeductibleAmounts(state.Steps, gl::DeductibleTable(subline, kind)), DeductibleUnit};
}

void NameDeductible(Session& session, DeductibleKind kind) {
  SetInserts(session, session.Screen.Tables.MarkupText(DeductibleName(kind)));
}

void AskKind(Session& session, Deductible& current) {
  const GlSharedState& state = session.State;
  if (!AsksMinimumChoice(state.FreshRatesSwitch, current.Status)) return;
  // Lets the question start from no deductible rather than from an unset kind.
  if (current.Kind == DeductibleKind::NotChosen) current.Kind = DeductibleKind::None;
  if (Ask(session, Field::DeductibleKind, current.Kind)) {
    current.Status = ChosenDeductibleStatus(state, current.Status, current.Kind);
  }
}

void AskAmount(Session& session, Subline subline, Deductible& current) {
  const LimitsList list = AmountsOnOffer(session.State, subline, current.Kind);
  // Stands when the list is empty: the amount then counts as unlisted, and is typed on the form
  // instead.
  gl::LimitColumn place{.Listed = Lookup::Missing};
  if (!list.Amounts.empty() &&
      !ChooseFromLimitsList(session, Field::DeductibleList, list, current.AmountInTens, place)) {
    return;
  }
  current.Column = place.Position;
  current.Listed = place.Listed;
}

std::vector<FormEntry> FormEntries(Subline subline, DeductibleForm& form) {
  // At most 320,000 dollars is 32,000 tens, which a 16-bit amount can still hold. The entries
  // point into `form`, which must live as long as they do.
  const FormEntry amount{Field::DeductibleAmount, &form.Dollars, DeductibleUnit, 320'000};
  const auto factor = [&](Field field, int level) { return FormEntry{field, &form.Factors[level], 0.001F, 1}; };
  if (subline == Subline::OwnersContractors) return {amount, factor(Field::DeductibleFactor1, 1)};
  return {amount, factor(Field::DeductibleFactor1, 1), factor(Field::DeductibleFactor2, 2),
          factor(Field::DeductibleFactor3, 3), FormEntry{Field::DeductibleCode, &form.Code, 0, 99}};
}

void AskFactors(Session& session, Subline subline, Deductible& current) {
  const GlSharedState& state = session.State;
  // Comes before the form is filled, so that the form shows the listed figures.
  if (current.Listed == Lookup::Found) gl::TakeListedDeductible(state.Steps, subline, current, state.ForceRecompute);

  DeductibleForm form = DeductibleFormOf(current);
  NameLimitLevels(session, subline);
  // Replaces the name just set by NameLimitLevels, since the one factor serves all three levels.
  if (subline == Subline::OwnersContractors) session.Screen.Tables.MarkupText(Insert::FirstLevel) = "1-3";
  if (FactorForm(session, Field::DeductibleHeading, FormEntries(subline, form)))
    TakeDeductibleForm(form, subline, current);
}

void AskTerms(Session& session, Subline subline, Deductible& current) {
  if (current.Kind <= DeductibleKind::None) return;
  NameDeductible(session, current.Kind);
  RunSteps(session.Screen,
           {[&] { Ask(session, Field::DeductibleBasis, current.Basis); }, [&] { AskAmount(session, subline, current); },
            [&] { AskFactors(session, subline, current); }});
}

}  // namespace

void NewSublineSettingsDialogue(Session& session, Subline subline) {
  const auto ask_if_new = [&](Subline which) {
    // When premises are added to a coverage that already has products, the products step passes
    // without a question.
    if (!IsLineEmpty(session.State.PolicyIntegers.SublineStatus[which])) return;
    SetSublineTitle(session, which);
    SublineSettingsDialogue(session, which);
  };
  Steps steps{[&] { ask_if_new(subline); }};
  if (subline == Subline::Premises) steps.emplace_back([&] { ask_if_new(Subline::Products); });
  RunSteps(session.Screen, steps);
}

bool SublineSettingsDialogue(Session& session, Subline subline) {
  Deductible current = LoadDeductibleToCurrent(session.State, subline);
  return RunSteps(session.Screen, {[&] { AskKind(session, current); }, [&] { AskTerms(session, subline, current); }}) &&
         StoreDeductible(session.State, subline, current);
}

bool ChangeDeductibleFactors(Session& session, Subline subline) {
  Deductible current = LoadDeductibleToCurrent(session.State, subline);
  if (current.Kind <= DeductibleKind::None) return false;
  // The amount is not asked here, so its place in the list is looked up afresh; AskFactors relies
  // on Listed.
  const gl::LimitColumn place =
      FindInLimitsList(AmountsOnOffer(session.State, subline, current.Kind), current.AmountInTens);
  current.Column = place.Position;
  current.Listed = place.Listed;

  NameDeductible(session, current.Kind);
  AskFactors(session, subline, current);
  // AskFactors returns nothing, so F1 shows only in the answer.
  return !session.Screen.Back() && StoreDeductible(session.State, subline, current);
}

}  // namespace qv::glentry
