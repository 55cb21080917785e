#pragma once

#include "property/coordinator.h"

namespace qv::property {

// The operator's choice of lines and states. Goes straight to the states of a line that has just been run. Returns when
// a run has been finished without starting a program; leaving the line menu returns to the shell.
void ChooseLinesAndStates(Coordinator& coordinator);

}  // namespace qv::property
