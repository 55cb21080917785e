#pragma once

#include "experience/session.h"
#include "experience/state_list.h"

namespace qv::experience {

// Prints the chosen line's worksheets as often as the operator likes, until F2. A printer error loses only that report.
void PrintMenu(Session& session, const PolicyStateList& states);

}  // namespace qv::experience
