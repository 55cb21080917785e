#pragma once

#include "platform/machine.h"

namespace qv::standins {

// In place of the programs that the coordinator runs after the states of a line. It shows nothing. It adds up the
// states' building blankets, and pro rates general liability when the policy is cancelled or reinstated.
void RunFollowUp(Machine& machine);

}  // namespace qv::standins
