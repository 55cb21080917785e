// The installer's steps for revisions.txt, for the records that programs.txt adds to the revision list, and for the
// filings of multipliers.txt.
#pragma once

#include "standins/install_plan.h"
#include "standins/table.h"

namespace qv::standins {

void PlanRevisionList(const Tables& tables, InstallPlan& plan);
void PlanSectionMinimums(const Tables& tables, InstallPlan& plan);
void PlanLossCostRevisions(const Tables& tables, InstallPlan& plan);

}  // namespace qv::standins
