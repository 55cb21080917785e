#pragma once

namespace qv::shell {

struct Shell;

// Asks what to do with the open policy, and sets that action's flag. Utilities and function programs are started from
// here. F1 or F2 means that the operator is done with the policy.
void PolicyMenu(Shell& shell);

// Sets the scope that goes with the chosen action, and no run mode yet.
void SetCoverageScope(Shell& shell);

}  // namespace qv::shell
