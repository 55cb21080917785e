// The entry program's own arithmetic and look-ups.
#pragma once

#include <cstdint>
#include <string_view>

#include "glentry/vocabulary.h"

namespace qv::glentry {

// Whether a subline's minimum-premium choice is asked, by the fresh rates switch and the status of its settings: with
// the switch at 3 a rated subline keeps its choice.
bool AsksMinimumChoice(std::int8_t fresh_rates_switch, LineStatus settings);

// When the whole coverage is recalculated, a deductible on that basis has nothing to be worked out from, and goes.
void DropDeductiblesWithoutTable(GlSharedState& state);

// The status of a line that the transaction adds: ABS(NOT switch) + 1, NOT turning every bit of the stored integer.
// Full term for the set-up program's true, added for 0.
LineStatus NewLineStatus(std::int8_t fresh_rates_switch);

// Of a city territory; empty for one that lies in none.
std::string_view BoroughName(int territory);

// The form code of a class: that of the first range that holds it, or else miscellaneous.
gl::FormCode CodeRangeIndex(float class_code, const gl::Table<gl::CodeRange, gl::FormCodeCount>& ranges);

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
