#pragma once

#include "policystore/report_pager.h"
#include "property/coordinator.h"

namespace qv::property {

// Each blanketed state's share, and then the blankets over all states.
void PrintBlanketSummary(const Coordinator& coordinator, ReportPager& report);

}  // namespace qv::property
