#pragma once

namespace qv::shell {

struct Shell;

// Reads the installation and the hand-off file, takes the locks, and reads the policy back if one is open. False, with
// the exit flag set, when this shell may not run; where its desk is in use, it has ended already.
bool StartUpSequence(Shell& shell);

}  // namespace qv::shell
