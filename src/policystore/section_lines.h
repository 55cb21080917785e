// The body of the policy print: the premiums by package section, coverage and sub-line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "policystore/policy.h"

namespace qv {

// "   $1234.50": how the policy print and the premium screens show every amount.
std::string PremiumText(float amount);

// "I" to "IX"; empty for any other number.
std::string_view SectionNumeral(int section);

// The lines for the policy as a whole. Sums the manually rated coverages and the totals of all sections
// into their slots on the way.
std::vector<std::string> PolicySectionLines(Policy& policy);

// The lines for one state, given as the policy with that state's amounts and description. They leave out what belongs
// to the policy as a whole: minimum premiums and manually rated coverages.
std::vector<std::string> StateSectionLines(const Policy& state);

}  // namespace qv
