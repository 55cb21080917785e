#pragma once

namespace qv::shell {

struct Shell;

// The coverage menu, for the actions that work on one coverage. It ends with F1, with F2, or with a coverage that is
// marked pending and named in the hand-off, for the launcher.
void SelectCoverage(Shell& shell);

}  // namespace qv::shell
