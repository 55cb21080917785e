// Sets the chosen line's current premiums to their sums over the states' line files, and its current date to the
// policy's inception. A line file that is empty is deleted.
#pragma once

#include "experience/session.h"
#include "experience/state_list.h"

namespace qv::experience {

// Only New York's lines can be taken in: any other state's file ends the intake. A state without lines leaves the list.
void ReadGlLinePremiums(Session& session, PolicyStateList& states);

void ReadAutoLinePremiums(Session& session, PolicyStateList& states);
void ReadGarageLinePremiums(Session& session, PolicyStateList& states);

}  // namespace qv::experience
