// How a field records what it changed, so that the rating program recomputes no more than it must.
#pragma once

#include "glentry/vocabulary.h"

namespace qv::glentry {

template <class Value>
bool ValueChanged(const Value& now, const Value& before, bool changed = false) {
  return changed || !(now == before);
}

// An operator's override is stored negative.
constexpr float OverrideSign(float value, float computed) { return value == computed ? value : -value; }

inline void SetRecomputeBit(gl::RecomputeWord& word, Factor factor, bool changed = true) {
  if (changed) word.Set(factor);
}

// The bit of a field of any of the three screens in the change mask.
constexpr int ChangeBit(auto field) { return static_cast<int>(field) - 1; }

void MarkFieldChanged(GlSharedState& state, auto field, bool changed = true) {
  if (changed) state.ControlIntegers.ChangeMask.Set(ChangeBit(field));
}

}  // namespace qv::glentry
