#pragma once

#include "experience/session.h"

namespace qv::experience {

// Line, action and procedure, over and over, until the operator leaves the list of lines.
void MainMenu(Session& session);

}  // namespace qv::experience
