// The shell never calls another program: it writes down where it stands, and lets the other take its place. These
// steps come back only when nothing was started.
#pragma once

namespace qv::shell {

struct Shell;

// Starts what the action code names: a coverage's program, a function program or the chosen utility. When the
// revisions do not allow it, the launch is marked as failed. The lock of a function that does not start is freed.
void LaunchCoverageProgram(Shell& shell);

// Saves the policy and hands it to the multi-state property coordinator.
void LaunchMultiStateProgram(Shell& shell);

}  // namespace qv::shell
