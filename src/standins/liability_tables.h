// The installer's steps for the folder liability/ and for the general liability rows of multipliers.txt.
#pragma once

#include "standins/install_plan.h"
#include "standins/table.h"

namespace qv::standins {

// The manual, the class table and the rate files of every edition that revisions.txt names.
void PlanLiabilityEditions(const Tables& tables, InstallPlan& plan);

// After PlanLossCostRevisions, which makes their directory.
void PlanLiabilityMultipliers(const Tables& tables, InstallPlan& plan);

}  // namespace qv::standins
