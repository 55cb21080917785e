// The arithmetic of a subline's limits and deductible, apart from the dialogues that ask for them.
#pragma once

#include <array>

#include "glentry/vocabulary.h"

namespace qv::glentry {

// Deductibles are held in tens of dollars.
inline constexpr int DeductibleUnit = 10;

// The tables have no factors for a typed amount, nor for a low first amount with a second far above it.
bool LacksLimitFactors(const gl::LimitGroup& group);

// What names a group of limits, 0 or 1: a single limit is combined, a split one bodily injury and property damage.
Insert LimitGroupName(gl::LimitForm form, int number);

// The limits that the first subline of a coverage settles for the others. A single limit has no second group.
gl::SublineLimits SharedLimits(gl::SublineLimits limits, gl::LimitForm form);

// Gives every subline the places in the lists of this one's limits where it has none of its own.
void ShareListPlaces(gl::ByStoredSubline<std::array<gl::LimitGroup, 2>>& groups, Subline subline);

Insert DeductibleName(gl::DeductibleKind kind);

// The status of a subline's deductible settings once their kind is chosen: with fresh rates, full term or none;
// otherwise as the transition table moves them on.
LineStatus ChosenDeductibleStatus(const GlSharedState& state, LineStatus status, gl::DeductibleKind kind);

// What the deductible form shows, all positive. On a basis without table factors only the operator's stand.
struct DeductibleForm {
  float Dollars = 0;
  gl::ByLimitLevel<float> Factors{};
  float Code = 0;
};
DeductibleForm DeductibleFormOf(const gl::Deductible& deductible);

// Takes the form back. What the operator changed is marked as an override; owners and contractors has one factor for
// all levels, and keeps its code.
void TakeDeductibleForm(const DeductibleForm& form, Subline subline, gl::Deductible& deductible);

}  // namespace qv::glentry
