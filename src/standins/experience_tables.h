// The installer's step for experience.txt.
#pragma once

#include "standins/install_plan.h"
#include "standins/table.h"

namespace qv::standins {

// The plan index and the plan file, under the names in the EX-1 row of programs.txt. Without that row, nothing.
void PlanExperiencePlans(const Tables& tables, InstallPlan& plan);

}  // namespace qv::standins
