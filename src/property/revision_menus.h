// The operator's own choice of a state's revisions.
#pragma once

#include "property/coordinator.h"

namespace qv::property {

// Asks for the revision of one row of a state. False when none was chosen.
bool AskStateRevision(Coordinator& coordinator, int state, Coverage row);

// These two ask for one of the line's states first.
void ChangeStateRevision(Coordinator& coordinator, Coverage row);
void ChangeLossCostRevision(Coordinator& coordinator);

}  // namespace qv::property
