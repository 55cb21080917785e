#pragma once

#include "platform/machine.h"

namespace qv::experience {

// The whole run, which ends by starting the program that the hand-off file names. It returns only when the operator
// answers an error report with Ctrl-C.
void ExpRateMain(Machine& machine);

}  // namespace qv::experience
