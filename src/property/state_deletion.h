#pragma once

#include "property/coordinator.h"

namespace qv::property {

// Takes the current line off a state, with its premiums and its line file. The totals are still to be made afresh.
void DeleteStateLine(Coordinator& coordinator, int state);

}  // namespace qv::property
