// Ending this run by starting another program, or by asking the outside host to.
#pragma once

#include "property/coordinator.h"

namespace qv::property {

// Both return only when the start is given up. The program that is started comes back with the action code.

// A state's program for the current line, which finds that state in the policy file.
void StartProgram(Coordinator& coordinator, int state);
// The current line's program for all states together: its follow-up, the workers' compensation interface or
// experience rating.
void StartProgram(Coordinator& coordinator, ActionCode comes_back_with);

// Puts the totals into the policy file and returns to the shell.
[[noreturn]] void ExitToShell(Coordinator& coordinator);

// Returns to the shell with everything as it was found.
[[noreturn]] void EndRun(Coordinator& coordinator);

}  // namespace qv::property
