#pragma once

namespace qv::shell {

struct Shell;

// Asks the policy's state among those that have revisions; the only one is taken without asking. A multi-state policy
// becomes a single state's only when it has no coverages and no other state.
void AskRatingState(Shell& shell);

}  // namespace qv::shell
