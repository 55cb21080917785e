// The installer's steps for office.txt and producers.txt.
#pragma once

#include <string>

#include "common/installation.h"
#include "standins/install_plan.h"
#include "standins/table.h"

namespace qv::standins {

// The installation as all desks see it, but for their own drives and names.
Installation ReadOffice(const Tables& tables);

// The drives, the installation record, the path file and each desk's work file. The storage-ID counter, the
// catalog, its index and the desks' hand-off files are written only where they are missing.
void PlanOffice(const Tables& tables, const Installation& office, InstallPlan& plan);

void PlanProducers(const Tables& tables, const Installation& office, InstallPlan& plan);

}  // namespace qv::standins
