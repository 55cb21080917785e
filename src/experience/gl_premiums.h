#pragma once

#include "experience/experience_line.h"
#include "policystore/gl_coverage.h"
#include "policystore/gl_line.h"

namespace qv::experience {

// What a line file's header says about the premiums of all its lines.
struct GlPremiumTerms {
  float OptionFactor = 0;
  BySubline<std::array<float, 3>> LimitFactors{};  // By limit level; 0 where there is none.
  BySubline<float> DeductibleScale{{1, 1}};
};

// Takes the policy's type and deductibles from the header. `deductible_factor` is the rating plan's, and scales the
// credit of each subline that has a deductible.
GlPremiumTerms TakeGlHeader(const gl::GlCoverage& header, float deductible_factor, Stage& current);

// A classification line's premium at the plan's limits and without modifications; 0 when the line has no premium.
float SubjectPremium(const gl::ClassLine& line, Subline subline, const GlPremiumTerms& terms);

}  // namespace qv::experience
