#pragma once

#include "platform/machine.h"

namespace qv::standins {

// Stands in for every product that is not part of the suite: says that it is not installed, and returns.
[[noreturn]] void RunPlaceholder(Machine& machine);

}  // namespace qv::standins
