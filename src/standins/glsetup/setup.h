// Stands in for the states' general liability set-up programs.
#pragma once

#include "platform/machine.h"

namespace qv::standins {

// Fills the shared block, opens the line file and the multiplier file, starts the transaction and hands over: to the
// entry program, or for an unattended run to the rating program. When any of that fails, it says why and goes back to
// the program that started it, with the coverage as it was and no longer pending.
[[noreturn]] void RunLiabilitySetUp(Machine& machine);

}  // namespace qv::standins
