// The entry program: the operator's half of general liability. It keeps nothing between runs but the shared block.
#pragma once

#include "platform/machine.h"

namespace qv::glentry {

// Ends by starting the rating program, or whatever follows the coverage.
[[noreturn]] void GlEntryStart(Machine& machine);

}  // namespace qv::glentry
