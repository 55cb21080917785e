#pragma once

#include "platform/machine.h"

namespace qv::experience {

// The whole run, which ends by starting the program that the hand-off file names. Ctrl-C at an error report ends it
// there instead.
[[noreturn]] void ExpRateMain(Machine& machine);

}  // namespace qv::experience
