#pragma once

#include "policystore/property_line_file.h"
#include "property/coordinator.h"

namespace qv::property {

// Asks how the states' blankets are to be combined, where two states have the same, and stores the answers. Gives
// whether there is anything to combine.
bool SelectBlanketMethods(Coordinator& coordinator);

PropertyLine ReadStatePropertyLine(const Coordinator& coordinator, int state);

}  // namespace qv::property
