/*
 * Works out names, statuses and signs for a subline's limits and deductible without asking
 * anything. DeductibleFormOf and TakeDeductibleForm are a pair: the first strips the signs for
 * display, the second compares the form with the signed values still in the record, so the record
 * must not be altered in between.
 */
#include "glentry/limit_rules.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/checked.h"
#include "glentry/changes.h"

namespace qv::glentry {

bool LacksLimitFactors(const gl::LimitGroup& group) {
  constexpr std::array HighestSecond{4, 6, 7, 9};
  if (group.First.Listed == Lookup::Missing || group.Second.Listed == Lookup::Missing) return true;
  const int row = group.First.Position - 1;
  // With the first amount at place 2, a second amount up to place 6 has factors and one at place 7
  // has none. From the fifth first amount on there is no such bound.
  return InTable(HighestSecond, row) && group.Second.Position > At(HighestSecond, row);
}

Insert LimitGroupName(gl::LimitForm form, int number) {
  if (form != gl::LimitForm::Split) return Insert::CombinedSingle;
  return number == 0 ? Insert::BodilyInjury : Insert::PropertyDamage;
}

gl::SublineLimits SharedLimits(gl::SublineLimits limits, gl::LimitForm form) {
  if (form != gl::LimitForm::Split) limits[1].First = 0;
  return limits;
}

void ShareListPlaces(gl::ByStoredSubline<std::array<gl::LimitGroup, 2>>& groups, Subline subline) {
  for (auto& others : groups) {
    for (const int number : {0, 1}) {
      const gl::LimitGroup& chosen = At(groups[subline], number);
      gl::LimitGroup& group = At(others, number);
      // Zero means no place yet; a place already set is kept. The subline's own turn changes
      // nothing.
      if (group.First.Position == 0) group.First.Position = chosen.First.Position;
      if (group.Second.Position == 0) group.Second.Position = chosen.Second.Position;
    }
  }
}

Insert DeductibleName(gl::DeductibleKind kind) {
  using enum gl::DeductibleKind;
  return kind == Both             ? Insert::BothDeductibles
         : kind == PropertyDamage ? Insert::PropertyDamage
                                  : Insert::BodilyInjury;
}

LineStatus ChosenDeductibleStatus(const GlSharedState& state, LineStatus status, gl::DeductibleKind kind) {
  const bool chosen = kind != gl::DeductibleKind::None;
  if (state.HasFreshRates()) return chosen ? LineStatus::FullTerm : LineStatus::None;
  const gl::StatusTransitionTable& transitions = state.StatusTransitionTable;
  return (chosen ? transitions.WhenChosen : transitions.WhenDeleted)[status];
}

DeductibleForm DeductibleFormOf(const gl::Deductible& deductible) {
  DeductibleForm form{.Dollars = static_cast<float>(deductible.AmountInTens * DeductibleUnit),
                      .Factors = deductible.Factors,
                      .Code = std::abs(static_cast<float>(deductible.Code))};
  for (float& factor : form.Factors) {
    // On such a basis a positive factor is not the operator's and shows as 0, while a negative one
    // is an override. So 0.85 becomes 0, and -0.9 shows as 0.9.
    factor = deductible.Basis == gl::BasisWithoutTable && factor > 0 ? 0 : std::abs(factor);
  }
  return form;
}

void TakeDeductibleForm(const DeductibleForm& form, Subline subline, gl::Deductible& deductible) {
  deductible.AmountInTens = ToInt16(form.Dollars / DeductibleUnit);
  if (subline == Subline::OwnersContractors) {
    // Level 1 is the only factor on this subline's form, and its value goes to all levels as
    // typed.
    std::ranges::fill(deductible.Factors, form.Factors[1]);
    return;
  }
  for (const int level : {1, 2, 3}) {
    deductible.Factors[level] = OverrideSign(form.Factors[level], deductible.Factors[level]);
  }
  deductible.Code = ToInt16(OverrideSign(form.Code, deductible.Code));
}

}  // namespace qv::glentry
