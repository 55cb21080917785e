// Copy, move and delete: passes over the selection that find and test each policy again before they touch it.
#pragma once

#include "polselect/session.h"

namespace qv::polselect {

void CopySelection(Session& session);
// A copy, and then a delete of just those policies that the copy left safe at the destination.
void MoveSelection(Session& session);
void DeleteSelection(Session& session);

}  // namespace qv::polselect
