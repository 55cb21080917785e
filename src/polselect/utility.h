// GALPER01: selects stored policies by criteria, and lists, copies, moves or deletes them.
#pragma once

#include "platform/machine.h"

namespace qv::polselect {

void RunSelectionUtility(Machine& machine);

}  // namespace qv::polselect
