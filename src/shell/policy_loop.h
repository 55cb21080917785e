// The operator's way through one open policy: the policy menu, the steps of each action, and leaving the policy.
#pragma once

namespace qv::shell {

struct Shell;

enum class PolicyEntry {
  New,          // Nothing is open yet.
  Pulled,       // At the policy menu.
  Revalidated,  // The same, once the codes that had to be asked again are saved.
  Resumed,      // Where the action code says.
};

// Comes back when no policy is open any more.
void PolicyLoop(Shell& shell, PolicyEntry entry);

// Takes the policy that is no longer open out of the hand-off, in memory and on disk.
void ForgetPolicy(Shell& shell);

}  // namespace qv::shell
