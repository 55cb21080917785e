// Opening a saved policy for work.
#pragma once

#include "services/locks.h"
#include "shell/saved_policy_flow.h"

namespace qv::shell {

// Pulls the policy that the hand-off names, whose area is the policy work drive, and asks again for any of its codes
// that the installation no longer offers. The lock is kept for as long as the policy stays open.
// With no policy open the answer is F1 when this one could not be read, and F2 when the operator is done with the list.
PullOutcome PullChosenPolicy(Shell& shell, LockGuard& lock);

}  // namespace qv::shell
