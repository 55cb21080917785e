// The factors of a line's premium chains: where each comes from, and which chains it goes into.
#pragma once

#include "glrating/library/shared_state.h"
#include "glrating/rate_book.h"
#include "glrating/rating_build.h"

namespace qv::gl {

// What lines are rated with.
struct Rating {
  GlSharedState& State;
  const RatingBuild& Build;
  RateBook& Rates;
  bool BackedOut = false;  // the operator left the entry screen with F1, and no class is looked up again
};

// Recomputes the factors that the line's dirty word names, and empties the word. `partner` is the products line of a
// paired premises line, which shares its loss costs.
void RecomputeFactors(const Rating& rating, ClassLine& line, ClassLine* partner = nullptr);

// A loss cost or an increased limits factor times its multiplier, rounded as a rate.
float Multiplied(const MultipliedValue& pair);

// Takes half of one per cent off a line's rate where the revision says so, and never twice. `is_stored_rate` says that
// the rate is the line's own from its last rating.
float ReduceRate(const GlSharedState& state, ClassLine& line, float rate, bool is_stored_rate = false);

// An amount of the tables on the latest premium base.
float OnLatestBase(const Rating& rating, const LineIntegers& line, float amount);

// Whether the line has an exposure above its class's threshold, rated in the second chain.
bool HasSecondPremium(const GlSharedState& state, const ClassLine& line);

// Whether it is of a class that has such a threshold.
bool CanHaveSecondPremium(const GlSharedState& state, const ClassLine& line);

// The basis factor of a subline, whichever chains it goes into.
float BasisFactorValue(const RatingTables& tables, RatingBasis basis, Subline subline);

// What holds the ratio of new exposure to old within the transition bounds.
float BoundFactor(float ratio, float lower_bound, float upper_bound);

}  // namespace qv::gl
