#include "policystore/desk_leavings.h"

#include "policystore/unfinished_copy.h"

namespace qv {

void ClearDeskLeavings(const Machine& machine, const Installation& installation, const HandOff& /*hand_off*/) {
  // A copy cut off before its catalog entry would leave a file that no list shows.
  ClearUnfinishedCopy(machine, installation);
}

}  // namespace qv
