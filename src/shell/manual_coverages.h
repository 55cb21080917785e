#pragma once

#include "policystore/policy.h"
#include "screen/driver.h"

namespace qv::shell {

// The editor of the ten manually rated coverages. It ends with F1 or F2, and leaves the policy's totals up to date.
void EditManualCoverages(Screen& screen, Policy& policy);

}  // namespace qv::shell
