// The screens that show premiums, each with the minimum premium adjustments in it.
#pragma once

#include <span>

#include "policystore/policy.h"
#include "screen/driver.h"

namespace qv::shell {

struct Shell;

inline constexpr int FirstCoverageMenuRow = 11;

// Fills the premium columns beside the coverages of one page of the coverage menu.
void ShowCoveragePremiumLines(const Screen& screen, const Policy& policy, std::span<const Coverage> coverages);

// Runs only for List Policies to Screen, and answers F1.
void ShowPolicySummary(Shell& shell);

}  // namespace qv::shell
