// Rating a coverage takes two passes over its lines. The first works out each line's premium and minimum premium and
// adds them up by subline. Then each subline's premium is chosen, and the second pass charges it to the lines.
#pragma once

#include "glrating/factors.h"

namespace qv::gl {

void ClearSublinePremiums(PremiumSummary& summary);

// The first pass. `partner` is as for RecomputeFactors.
void RateLine(const Rating& rating, ClassLine& line, ClassLine* partner = nullptr);

// Between the passes: the sum of the lines or the minimum premium, for each subline.
void ChooseSublinePremiums(GlSharedState& state);

// The second pass: the line's final premium, and its return or additional premium.
void SettleLine(GlSharedState& state, ClassLine& line);

// A line that the transaction had left alone, or only reinstated, counts as changed from now on.
void MarkRated(GlSharedState& state, const ClassLine& line);

}  // namespace qv::gl
