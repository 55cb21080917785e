#pragma once

#include "platform/machine.h"

namespace qv::standins {

// In place of a state's rating program for a line. It rates nothing: the premium is what the operator types or, in an
// unattended run, what is stored.
void RunStateProgram(Machine& machine);

}  // namespace qv::standins
