// Running a line state by state. Each state's program starts the coordinator again, so a run is spread over as many
// runs of this program as it has states.
//
// Where the operator chooses the lines, these return once the run is finished, unless they have started a program. In
// any other action they go on to the next pending line and at last to the shell.
#pragma once

#include "property/coordinator.h"

namespace qv::property {

void StartStateRun(Coordinator& coordinator, const StateRunList& states);

// A state's program has come back: takes in its results and goes on with the next state.
void ResumeAfterState(Coordinator& coordinator);

// A program that works on all states together has come back.
void ResumeAfterFollowUp(Coordinator& coordinator);

// Totals the line, runs its follow-up program and prints what was asked for.
void FinishRun(Coordinator& coordinator);

// Runs every line that the shell marked, in every state that has it.
[[noreturn]] void RunWholePolicy(Coordinator& coordinator);

}  // namespace qv::property
