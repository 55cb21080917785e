// The entry program's own arithmetic and look-ups.
#pragma once

#include <cstdint>
#include <string_view>

#include "glentry/vocabulary.h"

namespace qv::glentry {

// Of a city territory; empty for one that lies in none.
std::string_view BoroughName(int territory);

// The form code of a class: the first range that holds it, or else 1.
std::int16_t CodeRangeIndex(float class_code, const gl::Table<gl::CodeRange, gl::FormCodeCount>& ranges);

// The position, from 1, of the pattern in the text, small letters matching capitals; 0 when it is not there.
int SearchNoCase(std::string_view text, std::string_view pattern);

// The exposure of a special class that is rated in the first chain; the rest goes into the second.
float ExposureThreshold(float class_code);

// Takes the option factor and the deviation from their tables again, overrides aside, and then the FactorProducts.
void RefreshOptionFactors(GlSharedState& state);

// The policy's RMF, and those for lines without a published rate and for minimum premiums.
void FactorProducts(GlSharedState& state);

// The optional items with a factor come first; the two medical payments exclusions follow.
bool HasFactor(int item);
// Drops the item that cannot stand beside this one.
void ChooseOptionalItem(FlagWord& items, int item);
// What the chosen items make of the premises and the products rates.
void MultiplyOptionalItems(FlagWord items, gl::PolicyFactorIntegers& factors);

// The target factor that would bring the annual premium to `target`.
float TargetFactor(const gl::PremiumTotals& premium, float factor_now, float target);

}  // namespace qv::glentry
