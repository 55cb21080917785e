#pragma once

#include "property/coordinator.h"

namespace qv::property {

// The Select States menu of the current line. Gives true when it has led to a run that is now finished, and false when
// the operator is done with the line or the line cannot be rated.
bool SelectStates(Coordinator& coordinator);

// Prints the current line in these states.
void StartPrintRun(Coordinator& coordinator, const StateRunList& states);

}  // namespace qv::property
