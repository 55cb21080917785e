// MORDAK31, the multi-state property coordinator.
#pragma once

#include "platform/machine.h"

namespace qv::property {

// One run: reads the files, does what the action code says, and starts the next program. After an error it ends.
[[noreturn]] void MultiStateMain(Machine& machine);

}  // namespace qv::property
