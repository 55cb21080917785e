#pragma once

namespace qv::shell {

struct Shell;

// Reads the installation and the hand-off file, takes the locks, and reads the policy back if one is open. Sets the
// exit flag when this shell may not run.
void StartUpSequence(Shell& shell);

}  // namespace qv::shell
