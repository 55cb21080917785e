#pragma once

#include "experience/session.h"

namespace qv::experience {

// Carries out the chosen action on the chosen line. The last answer tells the main menu how the line was left.
void RunLineMenu(Session& session);

}  // namespace qv::experience
