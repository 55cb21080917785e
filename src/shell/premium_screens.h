// The screens that show premiums, each with the minimum premium adjustments in it.
#pragma once

#include "policystore/policy.h"
#include "screen/driver.h"

namespace qv::shell {

struct Shell;

// Fills the premium columns beside five lines of the coverage menu, from `first` on.
void ShowCoveragePremiumLines(Screen& screen, const Policy& policy, Coverage first);

// Runs only for List Policies to Screen, and answers F1.
void ShowPolicySummary(Shell& shell);

}  // namespace qv::shell
