#pragma once

#include "property/coordinator.h"

namespace qv::property {

// The current line's premiums over all states and, where it is asked for, the blanket summary. A printer error abandons
// the report.
void PrintCoverageTotals(Coordinator& coordinator);

}  // namespace qv::property
